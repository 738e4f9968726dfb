// The message-box policy used when no one can see the screen (tests, scripted runs): every box is recorded,
// written to standard error, and answered without waiting. And the switch to real message-box windows.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::sim {

struct MessageBoxRecord {
    std::string caption;
    std::string text;
    ULONG style;
    HWND parent;
    HWND owner;
    ULONG id;
};

// Every box shown since the process started or since the last ClearMessageBoxes, oldest first.
std::vector<MessageBoxRecord> MessageBoxes();
void ClearMessageBoxes();

// The answers given to the next boxes, in order. When none is queued, a box is answered with its default
// button (the first button unless MB_DEFBUTTON2 or MB_DEFBUTTON3 says otherwise).
void QueueMessageBoxAnswer(ULONG mbid);

// Whether boxes are also written to standard error (on by default).
void EchoMessageBoxes(bool on);

// Whether someone sees the screen (a presenter shows it). Then WinMessageBox shows a real modal window and
// waits for the user's answer; otherwise (the default) the policy above records and answers each box.
void SetScreenShown(bool shown);
bool ScreenShown();

}  // namespace platform::sim
