// Keys a settings control does not use go on to its owner, so that a dialog holding it still moves the
// focus with Tab and answers Enter and Esc.
#include <string>

#include "SettingsControlFixture.h"
#include "platform/win_input.h"
#include "platform/win_listbox.h"
#include "platform/win_notebook.h"
#include "platform/win_slider.h"
#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"

namespace settingstest {
namespace {

struct PassCase {
    const char* name;
    const char* cls;
    USHORT vk;
};

class KeyPassing : public SettingsControlTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(KeyPassing, UnusedKeyReachesTheOwner) {
    const PassCase& c = GetParam();
    HWND control = Create(c.cls, WS_TABSTOP, 10, 10, 200, 120);
    Key(control, c.vk);
    ULONG pressed = 0;
    for (const LoggedMessage& m : log.Take()) {
        if (m.hwnd == owner && m.msg == WM_CHAR && SHORT2FROMMP(m.mp2) == c.vk &&
            !(SHORT1FROMMP(m.mp1) & KC_KEYUP))
            ++pressed;
    }
    EXPECT_EQ(pressed, 1u);
}

INSTANTIATE_TEST_SUITE_P(Controls, KeyPassing,
                         ::testing::Values(PassCase{"ListBoxTab", WC_LISTBOX, VK_TAB},
                                           PassCase{"ListBoxEsc", WC_LISTBOX, VK_ESC},
                                           PassCase{"SpinButtonTab", WC_SPINBUTTON, VK_TAB},
                                           PassCase{"SpinButtonEnter", WC_SPINBUTTON, VK_NEWLINE},
                                           PassCase{"SliderUp", WC_SLIDER, VK_UP},
                                           PassCase{"ValueSetTab", WC_VALUESET, VK_TAB},
                                           PassCase{"NotebookEsc", WC_NOTEBOOK, VK_ESC}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace settingstest
