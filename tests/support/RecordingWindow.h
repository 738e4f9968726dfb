// The "Recorder" window class: its procedure logs each message to a MessageLog and then answers it with the
// handler given for the window, or with WinDefWindowProc.
#pragma once

#include <functional>

#include "MessageLog.h"

namespace testsupport {

using MessageHandler = std::function<MRESULT(HWND, ULONG, MPARAM, MPARAM)>;

inline constexpr char kRecorderClass[] = "Recorder";

// Registers the class (once per process is enough; again is harmless) and logs into `log`.
void RegisterRecorder(HAB hab, MessageLog& log);
// The log every recorder window writes to.
MessageLog& RecorderLog();
// Logs a message that a test's own window procedure receives, with its origin (posted when WinDispatchMsg
// delivers it, sent otherwise); the recorder's procedure logs through it too.
void LogCall(MessageLog& log, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// A handler that runs after logging, for one window (null removes it).
void SetHandler(HWND hwnd, MessageHandler handler);
// A top-level (or child) recorder window, visible, with the given id and rectangle.
HWND CreateRecorder(HWND parent, ULONG id, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE,
                    HWND owner = NULLHANDLE);

}  // namespace testsupport
