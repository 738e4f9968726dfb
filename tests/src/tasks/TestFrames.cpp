#include "TestFrames.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "RecordingWindow.h"

namespace taskstest {
namespace {

constexpr char kFrameClass[] = "TasksTestFrame";
constexpr char kMenuClass[] = "TasksTestMenu";
constexpr char kTitleBarClass[] = "TasksTestTitleBar";

std::mutex lock;
std::map<HWND, FrameShape> shapes;  // by frame, and by each of its controls

FrameShape ShapeOf(HWND hwnd) {
    std::lock_guard guard(lock);
    auto found = shapes.find(hwnd);
    return found == shapes.end() ? FrameShape{} : found->second;
}

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_QUERYFRAMEINFO:
            return MRFROMLONG(ShapeOf(hwnd).isFrame ? FI_FRAME : 0);
        case WM_QUERYICON:
            return MRFROMLONG(ShapeOf(hwnd).icon);
        case kQueryFrameObject:
            return MRFROMLONG(ShapeOf(hwnd).frameObjectReply);
        case WM_SYSCOMMAND:
            testsupport::LogCall(testsupport::RecorderLog(), hwnd, msg, mp1, mp2);
            return MRFROMLONG(0);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != MM_ISITEMVALID) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const FrameShape shape = ShapeOf(hwnd);
    const bool listed = std::find(shape.validMenuItems.begin(), shape.validMenuItems.end(),
                                  SHORT1FROMMP(mp1)) != shape.validMenuItems.end();
    return MRFROMLONG(listed && SHORT2FROMMP(mp1) == 1);
}

MRESULT TitleBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == kQueryDocumentAtom) return MRFROMLONG(ShapeOf(hwnd).documentAtom);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND CreateControl(HWND frame, const char* cls, ULONG id, const FrameShape& shape) {
    const HWND hwnd =
        WinCreateWindow(frame, cls, "", WS_VISIBLE, 0, 0, 10, 10, frame, HWND_TOP, id, nullptr, nullptr);
    std::lock_guard guard(lock);
    shapes[hwnd] = shape;
    return hwnd;
}

}  // namespace

void RegisterTestFrameClasses(HAB hab) {
    WinRegisterClass(hab, kFrameClass, FrameProc, 0, sizeof(void*));
    WinRegisterClass(hab, kMenuClass, MenuProc, 0, 0);
    WinRegisterClass(hab, kTitleBarClass, TitleBarProc, 0, 0);
}

HWND CreateFrame(const FrameShape& shape) {
    const HWND frame = WinCreateWindow(HWND_DESKTOP, kFrameClass, shape.text, shape.style, 10, 10, 200, 100,
                                       NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    {
        std::lock_guard guard(lock);
        shapes[frame] = shape;
    }
    if (shape.sysMenu) CreateControl(frame, kMenuClass, FID_SYSMENU, shape);
    if (shape.titleBar) CreateControl(frame, kTitleBarClass, FID_TITLEBAR, shape);
    if (shape.clientClass) {
        WinRegisterClass(WinQueryAnchorBlock(frame), shape.clientClass, WinDefWindowProc, 0, sizeof(void*));
        CreateControl(frame, shape.clientClass, FID_CLIENT, shape);
    }
    return frame;
}

HSWITCH AddSwitchEntry(HWND hwnd, const char* title, ULONG visibility, ULONG jump, ULONG progType,
                       HPOINTER icon) {
    SWCNTRL entry{};
    entry.hwnd = hwnd;
    entry.hwndIcon = icon;
    entry.uchVisibility = visibility;
    entry.fbJump = jump;
    entry.bProgType = progType;
    std::strncpy(entry.szSwtitle, title, sizeof entry.szSwtitle - 1);
    return WinAddSwitchEntry(&entry);
}

void ForgetFrames() {
    std::lock_guard guard(lock);
    shapes.clear();
}

}  // namespace taskstest
