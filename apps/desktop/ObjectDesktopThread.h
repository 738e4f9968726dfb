// The object desktop's thread (the Workplace thread of the original system): its anchor block and queue,
// the desktop's window with the Dravlen object, the script object and the colour and font palette objects,
// and the message loop in which the objects' methods run. The Dravlen object is opened on this thread as a
// double click would open it, and closed here at the end, so that the bar's agent window and its wait live
// where they belong.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "DravlenObject.h"
#include "ScriptRunner.h"
#include "platform/wps_desktop.h"

namespace host {

class ObjectDesktopThread {
  public:
    ObjectDesktopThread(Build build, ScriptRunner& scripts, std::string scriptPath);
    ~ObjectDesktopThread();
    ObjectDesktopThread(const ObjectDesktopThread&) = delete;
    ObjectDesktopThread& operator=(const ObjectDesktopThread&) = delete;

    // Starts the thread and waits until the Dravlen object was opened (true) or could not be (false, with
    // the reason); the desktop runs in both cases, its window shown or not as `view` says.
    bool Start(platform::wps::DesktopWindowView view, std::string& whyNot);
    // Runs `ended` on the desktop's thread when the bar's view closes by itself (the bar's "Sh~utdown
    // dravlen", or the close after a failure report), not by Stop. Call before Start.
    void WhenEndedByItself(std::function<void()> ended) { endedByItself_ = std::move(ended); }
    // Closes the Dravlen object's open view and opens it again, on the desktop's thread, from any thread:
    // the bar writes its settings, reads them back and lays itself out on the screen as it is now.
    void ReopenView();
    // Closes the Dravlen object's view (the bar ends and writes its settings), removes the desktop window
    // and ends the thread.
    void Stop();
    const char* ModuleName() const { return dravlen_.ModuleName(); }

  private:
    void Run(platform::wps::DesktopWindowView view, std::promise<std::string>& opened);
    void Reopen();

    DravlenObject dravlen_;
    ScriptRunner& scripts_;
    std::string scriptPath_;
    std::function<void()> endedByItself_;
    HWND desktop_ = NULLHANDLE;
    std::atomic<HMQ> queue_{NULLHANDLE};  // posted to from other threads
    std::thread thread_;
};

}  // namespace host
