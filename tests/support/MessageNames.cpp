#include "MessageNames.h"

#include <cstdio>
#include <string_view>

namespace testsupport {
namespace {

struct Name {
    ULONG msg;
    std::string_view name;
};

constexpr Name kNames[] = {
    {WM_NULL, "WM_NULL"},
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_ENABLE, "WM_ENABLE"},
    {WM_SHOW, "WM_SHOW"},
    {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},
    {WM_SETWINDOWPARAMS, "WM_SETWINDOWPARAMS"},
    {WM_QUERYWINDOWPARAMS, "WM_QUERYWINDOWPARAMS"},
    {WM_ACTIVATE, "WM_ACTIVATE"},
    {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_PAINT, "WM_PAINT"},
    {WM_TIMER, "WM_TIMER"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_QUIT, "WM_QUIT"},
    {WM_CONTROL, "WM_CONTROL"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    {WM_BUTTON1DOWN, "WM_BUTTON1DOWN"},
    {WM_BUTTON1UP, "WM_BUTTON1UP"},
    {WM_BUTTON1DBLCLK, "WM_BUTTON1DBLCLK"},
    {WM_BUTTON2DOWN, "WM_BUTTON2DOWN"},
    {WM_BUTTON2UP, "WM_BUTTON2UP"},
    {WM_BUTTON2DBLCLK, "WM_BUTTON2DBLCLK"},
    {WM_BUTTON3DOWN, "WM_BUTTON3DOWN"},
    {WM_BUTTON3UP, "WM_BUTTON3UP"},
    {WM_BUTTON3DBLCLK, "WM_BUTTON3DBLCLK"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SWITCHLISTNOTIFY, "WM_SWITCHLISTNOTIFY"},
    {WM_CHORD, "WM_CHORD"},
    {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
};

}  // namespace

std::string MessageName(ULONG msg) {
    for (const auto& n : kNames) {
        if (n.msg == msg) return std::string(n.name);
    }
    if (msg >= WM_USER && msg < WM_USER + 0x1000) return "WM_USER+" + std::to_string(msg - WM_USER);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04lx", static_cast<unsigned long>(msg));
    return hex;
}

}  // namespace testsupport
