#include "controls/settings/SettingsControlClasses.h"

#include "controls/settings/ListBox.h"
#include "controls/settings/Notebook.h"
#include "controls/settings/Slider.h"
#include "controls/settings/SpinButton.h"
#include "controls/settings/ValueSet.h"
#include "platform/win.h"
#include "platform/win_listbox.h"
#include "platform/win_notebook.h"
#include "platform/win_slider.h"
#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"

namespace platform::controls {
namespace {

struct ClassEntry {
    const char* name;
    PFNWP proc;
};

const ClassEntry kSettingsClasses[] = {
    {WC_LISTBOX, ListBoxProc}, {WC_SPINBUTTON, SpinButtonProc}, {WC_NOTEBOOK, NotebookProc},
    {WC_SLIDER, SliderProc},   {WC_VALUESET, ValueSetProc},
};

// Window words: QWL_USER (pointer-wide) for the program that subclasses the control.
constexpr ULONG kWindowBytes = 4;

struct LoadTimeRegistration {
    LoadTimeRegistration() { RegisterSettingsControlClasses(); }
};

const LoadTimeRegistration gRegistration;

}  // namespace

void RegisterSettingsControlClasses() {
    for (const ClassEntry& entry : kSettingsClasses) {
        WinRegisterClass(NULLHANDLE, entry.name, entry.proc, CS_PUBLIC, kWindowBytes);
    }
}

}  // namespace platform::controls
