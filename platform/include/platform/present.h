// Presenters: what shows the virtual screen to a person. With an X display, one X window shows the screen
// at 1:1 and feeds the X pointer and keyboard into the platform's input stream. Without one, a tour
// recorder writes numbered pictures of the screen and a transcript of what happened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace platform::present {

// Whether an X display can be opened: `displayName`, or $DISPLAY when null.
bool DisplayAvailable(const char* displayName = nullptr);

class X11Presenter {
  public:
    enum class End {
        WindowClosed,  // the user closed the X window
        DisplayLost,   // the connection to the X server broke
        Stopped,       // Stop() was called
    };

    // Opens the display and maps a window of the screen's size; null when the display cannot be opened.
    static std::unique_ptr<X11Presenter> Open(const char* displayName = nullptr);
    virtual ~X11Presenter() = default;

    // Shows the screen and feeds input until the window is closed, the display goes away or Stop is called.
    virtual End Run() = 0;
    // Ends Run from any thread.
    virtual void Stop() = 0;
    // The X window's id, for tests that talk to it from another connection.
    virtual unsigned long WindowId() const = 0;
    // Whether the window is mapped and Run has drawn the screen into it at least once.
    virtual bool Shown() const = 0;
    // How many times Run has composed the screen: while nothing happens in the window system, none.
    virtual std::uint64_t Composes() const = 0;
};

// Writes a numbered picture of the composed screen per step, and a transcript, into one folder.
class TourRecorder {
  public:
    // Creates the folder; Ready() is false when it cannot be made or the transcript cannot be written.
    explicit TourRecorder(std::filesystem::path folder);

    bool Ready() const { return transcript_.good(); }
    const std::filesystem::path& Folder() const { return folder_; }
    int FramesWritten() const { return frames_; }

    // A line of the transcript without a picture.
    void Note(std::string_view text);
    // The screen as it is now, as "NNN.png", with `caption` in the transcript; false when not written.
    bool Frame(std::string_view caption);

  private:
    std::filesystem::path folder_;
    std::ofstream transcript_;
    int frames_ = 0;
};

}  // namespace platform::present
