#include "TestFrames.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace taskstest {
namespace {

constexpr char kFrameClass[] = "TasksTestFrame";
constexpr char kMenuClass[] = "TasksTestMenu";
constexpr char kTitleBarClass[] = "TasksTestTitleBar";

std::mutex lock;
std::map<HWND, FrameSpec> specs;  // by frame, and by each of its controls
std::vector<SysCommand> sysCommands;

FrameSpec SpecOf(HWND hwnd) {
    std::lock_guard guard(lock);
    auto found = specs.find(hwnd);
    return found == specs.end() ? FrameSpec{} : found->second;
}

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_QUERYFRAMEINFO:
        return MRFROMLONG(SpecOf(hwnd).isFrame ? FI_FRAME : 0);
    case WM_QUERYICON:
        return MRFROMLONG(SpecOf(hwnd).icon);
    case kQueryFrameObject:
        return MRFROMLONG(SpecOf(hwnd).frameObjectReply);
    case WM_SYSCOMMAND: {
        std::lock_guard guard(lock);
        sysCommands.push_back({hwnd, LONGFROMMP(mp1), LONGFROMMP(mp2)});
        return MRFROMLONG(0);
    }
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != kMenuIsItemValid) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const FrameSpec spec = SpecOf(hwnd);
    const bool listed = std::find(spec.validMenuItems.begin(), spec.validMenuItems.end(), SHORT1FROMMP(mp1)) !=
                        spec.validMenuItems.end();
    return MRFROMLONG(listed && SHORT2FROMMP(mp1) == 1);
}

MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == kQueryDocumentAtom) return MRFROMLONG(SpecOf(hwnd).documentAtom);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND CreateControl(HWND frame, const char* cls, ULONG id, const FrameSpec& spec) {
    const HWND hwnd = WinCreateWindow(frame, cls, "", WS_VISIBLE, 0, 0, 10, 10, frame, HWND_TOP, id, nullptr, nullptr);
    std::lock_guard guard(lock);
    specs[hwnd] = spec;
    return hwnd;
}

}  // namespace

void RegisterTestFrameClasses(HAB hab) {
    WinRegisterClass(hab, kFrameClass, FrameProc, 0, sizeof(void*));
    WinRegisterClass(hab, kMenuClass, MenuProc, 0, 0);
    WinRegisterClass(hab, kTitleBarClass, TitleBarProc, 0, 0);
}

HWND CreateFrame(const FrameSpec& spec) {
    const HWND frame = WinCreateWindow(HWND_DESKTOP, kFrameClass, spec.text, spec.style, 10, 10, 200, 100, NULLHANDLE,
                                       HWND_TOP, 1, nullptr, nullptr);
    {
        std::lock_guard guard(lock);
        specs[frame] = spec;
    }
    if (spec.sysMenu) CreateControl(frame, kMenuClass, FID_SYSMENU, spec);
    if (spec.titleBar) CreateControl(frame, kTitleBarClass, FID_TITLEBAR, spec);
    if (spec.clientClass) {
        WinRegisterClass(WinQueryAnchorBlock(frame), spec.clientClass, WinDefWindowProc, 0, sizeof(void*));
        CreateControl(frame, spec.clientClass, FID_CLIENT, spec);
    }
    return frame;
}

std::vector<SysCommand> TakeSysCommands() {
    std::lock_guard guard(lock);
    return std::exchange(sysCommands, {});
}

void ForgetFrames() {
    std::lock_guard guard(lock);
    specs.clear();
    sysCommands.clear();
}

}  // namespace taskstest
