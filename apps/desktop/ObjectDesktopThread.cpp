#include "ObjectDesktopThread.h"

#include "ScriptObject.h"
#include "platform/win.h"
#include "platform/wps_desktop.h"

namespace host {
namespace {

constexpr ULONG kReopenView = WM_USER;

}  // namespace

ObjectDesktopThread::ObjectDesktopThread(Build build, ScriptRunner& scripts, std::string scriptPath)
    : dravlen_(build), scripts_(scripts), scriptPath_(std::move(scriptPath)) {}

ObjectDesktopThread::~ObjectDesktopThread() {
    Stop();
}

bool ObjectDesktopThread::Start(platform::wps::DesktopWindowView view, std::string& whyNot) {
    std::promise<std::string> opened;
    std::future<std::string> reason = opened.get_future();
    thread_ = std::thread([this, view, &opened] { Run(view, opened); });
    // Blocks until Run sets the promise, which lives in this stack frame. By then desktop_ is set
    // too, so Stop can post to it.
    whyNot = reason.get();
    return whyNot.empty();
}

void ObjectDesktopThread::Run(platform::wps::DesktopWindowView view, std::promise<std::string>& opened) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    queue_ = hmq;
    desktop_ = platform::wps::StartObjectDesktop(view);
    ScriptObject::Create(scripts_, scriptPath_);
    platform::wps::CreatePaletteObjects();
    std::string whyNot;
    if (dravlen_.Create(whyNot)) dravlen_.Open(desktop_, whyNot);
    opened.set_value(whyNot);

    QMSG qmsg;
    bool viewOpen = dravlen_.ViewOpen();
    while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
        if (qmsg.hwnd == NULLHANDLE && qmsg.msg == kReopenView)
            Reopen();
        else
            WinDispatchMsg(hab, &qmsg);
        if (viewOpen && !dravlen_.ViewOpen() && endedByItself_) endedByItself_();
        viewOpen = dravlen_.ViewOpen();
    }

    dravlen_.Close();
    platform::wps::StopObjectDesktop();
    queue_ = NULLHANDLE;
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

void ObjectDesktopThread::ReopenView() {
    if (const HMQ queue = queue_.load(); queue != NULLHANDLE)
        WinPostQueueMsg(queue, kReopenView, MPVOID, MPVOID);
}

void ObjectDesktopThread::Reopen() {
    if (!dravlen_.ViewOpen()) return;
    dravlen_.Close();
    std::string whyNot;
    dravlen_.Open(desktop_, whyNot);  // a view that cannot open again ends the run as its close would
}

void ObjectDesktopThread::Stop() {
    // Makes a second call harmless, as when the destructor follows an earlier Stop.
    if (!thread_.joinable()) return;
    WinPostMsg(desktop_, WM_QUIT, MPVOID, MPVOID);
    thread_.join();
}

}  // namespace host
