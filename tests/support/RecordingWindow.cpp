#include "RecordingWindow.h"

#include <map>
#include <mutex>

namespace testsupport {
namespace {

MessageLog* activeLog = nullptr;
std::mutex handlersMutex;
std::map<HWND, MessageHandler> handlers;

MRESULT RecorderProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (activeLog != nullptr) activeLog->Add(hwnd, msg, mp1, mp2);
    MessageHandler handler;
    {
        std::lock_guard lock(handlersMutex);
        const auto it = handlers.find(hwnd);
        if (it != handlers.end()) handler = it->second;
    }
    if (handler) return handler(hwnd, msg, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void RegisterRecorder(HAB hab, MessageLog& log) {
    activeLog = &log;
    WinRegisterClass(hab, kRecorderClass, RecorderProc, CS_MOVENOTIFY, 8);
}

MessageLog& RecorderLog() {
    return *activeLog;
}

void SetHandler(HWND hwnd, MessageHandler handler) {
    std::lock_guard lock(handlersMutex);
    if (handler) {
        handlers[hwnd] = std::move(handler);
    } else {
        handlers.erase(hwnd);
    }
}

HWND CreateRecorder(HWND parent, ULONG id, LONG x, LONG y, LONG cx, LONG cy, ULONG style, HWND owner) {
    return WinCreateWindow(parent, kRecorderClass, "", style, x, y, cx, cy, owner, HWND_TOP, id, nullptr,
                           nullptr);
}

}  // namespace testsupport
