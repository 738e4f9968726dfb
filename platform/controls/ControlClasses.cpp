// Registers the standard window classes when the library is loaded, so that any thread of the process can
// create them by name.
#include "controls/Button.h"
#include "controls/EntryField.h"
#include "controls/Frame.h"
#include "controls/Menu.h"
#include "controls/Static.h"
#include "controls/TitleBar.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

struct ClassEntry {
    const char* name;
    PFNWP proc;
    ULONG style;
};

const ClassEntry kClasses[] = {
    {WC_FRAME, FrameProc, CS_FRAME | CS_CLIPCHILDREN | CS_PUBLIC},
    {WC_TITLEBAR, TitleBarProc, CS_PUBLIC},
    {WC_BUTTON, ButtonProc, CS_PUBLIC},
    {WC_STATIC, StaticProc, CS_PUBLIC},
    {WC_ENTRYFIELD, EntryFieldProc, CS_PUBLIC},
    {WC_MENU, MenuProc, CS_PUBLIC | CS_SAVEBITS},
};

// Window words: QWL_USER (pointer-wide) for the program that subclasses the control.
constexpr ULONG kWindowBytes = 4;

struct Registration {
    Registration() {
        for (const ClassEntry& entry : kClasses)
            WinRegisterClass(NULLHANDLE, entry.name, entry.proc, entry.style, kWindowBytes);
    }
};

const Registration gRegistration;

}  // namespace
}  // namespace platform::controls
