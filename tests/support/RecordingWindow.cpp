#include "RecordingWindow.h"

#include <map>
#include <mutex>

#include "platform/sim.h"

namespace testsupport {
namespace {

MessageLog* activeLog = nullptr;
std::mutex handlersMutex;
std::map<HWND, MessageHandler> handlers;
// How many recorders of this thread are inside their default processing.
thread_local int defaultDepth = 0;

Origin OriginOfCall(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (platform::sim::ClaimDispatched(hwnd, msg, mp1, mp2)) return Origin::kPosted;
    return defaultDepth > 0 ? Origin::kDefault : Origin::kSent;
}

MRESULT RecorderProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (activeLog != nullptr) LogCall(*activeLog, hwnd, msg, mp1, mp2);
    MessageHandler handler;
    {
        std::lock_guard lock(handlersMutex);
        const auto it = handlers.find(hwnd);
        if (it != handlers.end()) handler = it->second;
    }
    if (handler) return handler(hwnd, msg, mp1, mp2);
    ++defaultDepth;
    const MRESULT result = WinDefWindowProc(hwnd, msg, mp1, mp2);
    --defaultDepth;
    return result;
}

}  // namespace

void RegisterRecorder(HAB hab, MessageLog& log) {
    activeLog = &log;
    WinRegisterClass(hab, kRecorderClass, RecorderProc, CS_MOVENOTIFY, 8);
}

MessageLog& RecorderLog() {
    return *activeLog;
}

void LogCall(MessageLog& log, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    log.Add(hwnd, msg, mp1, mp2, OriginOfCall(hwnd, msg, mp1, mp2));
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
