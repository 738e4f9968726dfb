// Switch-list notices from DRAVHOOK: while the bar is hidden they rebuild nothing; while it is shown an
// addition, a removal, an entry that becomes ignored and WM_USER+5 rebuild the buttons. An ignored title
// never rebuilds and never reaches the cycle window; everything else is sent on to it. And the task
// buttons' menu state (WM_USER+1).
#include <cstring>

#include "BarTest.h"
#include "bar/BarMessages.h"
#include "bar/CycleWindow.h"

namespace bartest {
namespace {

// Written to the profile together with its terminating zero, which sizeof includes.
constexpr char kIgnoredTitle[] = "Ignored program";

enum class Action {
    AddPlain,
    AddIgnored,
    RetitlePlain,
    RetitleToIgnored,
    Remove,
    Refresh,
    HotKeyStep,
    HotKeyEnd
};

// One notice in one state of the bar. `rebuilds` is checked only while the bar is shown; for a
// hidden bar the test requires that no task list exists at all.
struct NoticeCase {
    const char* name;
    Action action;
    bool shown;
    bool rebuilds;
    bool forwarded;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name << (c.shown ? " while shown" : " while hidden");
}

class Notices : public BarTest, public ::testing::WithParamInterface<NoticeCase> {
  protected:
    // Changes the world as the notice says and returns the message DRAVHOOK would post, with its mp1.
    std::pair<ULONG, ULONG> Perform(Action action) {
        switch (action) {
            case Action::AddPlain:
                return {BM_SWITCH_ADDED, AddProgram("New program")};
            case Action::AddIgnored:
                return {BM_SWITCH_ADDED, AddProgram(kIgnoredTitle)};
            case Action::RetitlePlain:
                return {BM_SWITCH_CHANGED, Retitle("Renamed program")};
            case Action::RetitleToIgnored:
                return {BM_SWITCH_CHANGED, Retitle(kIgnoredTitle)};
            case Action::Remove:
                // The handle is returned after its program has gone, so the bar gets a notice
                // about an entry it can no longer look up.
                RemoveProgram(first);
                return {BM_SWITCH_REMOVED, first};
            case Action::Refresh:
                return {BM_REFRESH, 0};
            case Action::HotKeyStep:
                return {BM_HOTKEY_STEP, 1};
            case Action::HotKeyEnd:
                return {BM_HOTKEY_END, 0};
        }
        return {0, 0};
    }

    // Reads the whole entry, replaces only the title and writes it back, so its other fields stay
    // as they were. The copy stops one byte short of the array, and strncpy fills up with zeros,
    // so no tail of a longer old title follows the new one.
    HSWITCH Retitle(const char* title) {
        SWCNTRL entry{};
        WinQuerySwitchEntry(first, &entry);
        std::strncpy(entry.szSwtitle, title, sizeof entry.szSwtitle - 1);
        WinChangeSwitchEntry(first, &entry);
        return first;
    }

    // Set by the test before Perform, which retitles or removes this program.
    HSWITCH first = NULLHANDLE;
};

TEST_P(Notices, RebuildOnlyWhileShownAndForwardWhatIsNotIgnored) {
    const NoticeCase& c = GetParam();
    // The ignore list has to be in the profile before MakeBar, as the bar takes its settings from
    // there.
    WriteProfile("IgnoreList", kIgnoredTitle, sizeof kIgnoredTitle);
    first = AddProgram("First program");
    AddProgram("Second program");
    BarWindow& b = MakeBar();
    if (c.shown) PostToBar(BM_SHOW_HIDE, 1);
    // A rebuild makes new button windows, so a different handle at index 0 afterwards is the sign
    // that one took place.
    const HWND buttonBefore = b.TaskButton(0);
    // Recording starts after the bar has been built and shown, which keeps the messages of the
    // setup out of the log.
    Record(b.Cycle()->Window());
    const auto [msg, mp1] = Perform(c.action);
    PostToBar(msg, mp1);
    EXPECT_EQ(b.IsShown(), c.shown);
    if (c.shown) {
        EXPECT_EQ(b.TaskButton(0) != buttonBefore, c.rebuilds);
    } else {
        EXPECT_EQ(b.Tasks(), nullptr) << "nothing is built while hidden";
    }
    const auto logged = TakeLog();
    // Sent on means exactly one message in the log, with the number and mp1 unchanged.
    const bool forwarded = logged.size() == 1 && logged[0].msg == msg && LONGFROMMP(logged[0].mp1) == mp1;
    EXPECT_EQ(forwarded, c.forwarded) << logged.size() << " messages reached the cycle window";
    EXPECT_TRUE(hook.fInputHook) << "edge activation is resumed after a rebuild";
}

// A title that becomes ignored differs from an ignored addition: the program was listed until
// then, so its button has to go and the cycle window is told as well. An ignored addition was
// never listed and causes neither. The hot-key messages are only passed on.
const NoticeCase kNotices[] = {
    {"an addition", Action::AddPlain, true, true, true},
    {"an addition", Action::AddPlain, false, false, true},
    {"an ignored addition", Action::AddIgnored, true, false, false},
    {"an ignored addition", Action::AddIgnored, false, false, false},
    {"a new title", Action::RetitlePlain, true, false, true},
    {"a title that is now ignored", Action::RetitleToIgnored, true, true, true},
    {"a title that is now ignored", Action::RetitleToIgnored, false, false, true},
    {"a removal", Action::Remove, true, true, true},
    {"a removal", Action::Remove, false, false, true},
    {"a refresh", Action::Refresh, true, true, true},
    {"a refresh", Action::Refresh, false, false, true},
    {"a hot-key step", Action::HotKeyStep, true, false, true},
    {"the end of a cycle", Action::HotKeyEnd, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Bar, Notices, ::testing::ValuesIn(kNotices));

// Nine notices, three kinds with three handles that belong to no program. Even where one causes a
// rebuild, the buttons come from the real switch list, so the count stays at 2.
TEST_F(BarTest, NoticesForUnknownSwitchHandlesChangeNothing) {
    AddPrograms(2);
    BarWindow& b = MakeBar();
    PostToBar(BM_SHOW_HIDE, 1);
    for (ULONG msg : {BM_SWITCH_ADDED, BM_SWITCH_CHANGED, BM_SWITCH_REMOVED})
        for (ULONG hswitch : {0u, 0xFFFFFFFFu, 12345u}) PostToBar(msg, hswitch);
    EXPECT_TRUE(b.IsShown());
    EXPECT_EQ(b.TaskCount(), 2u);
}

// While a task button's menu is open, DRAVHOOK neither shows nor hides the bar.
TEST_F(BarTest, AButtonMenuPausesDravhook) {
    // The bar has no tasks and was never shown, so the pause depends on the message alone. mp1 of
    // 1 reports the menu opened and 0 that it closed, and being sent, each has taken effect when
    // the call returns.
    BarWindow& b = MakeBar();
    WinSendMsg(b.Window(), BM_BUTTON_MENU, MPFROMLONG(1), nullptr);
    EXPECT_TRUE(b.IsMenuOpen());
    EXPECT_FALSE(hook.fInputHook);
    WinSendMsg(b.Window(), BM_BUTTON_MENU, MPFROMLONG(0), nullptr);
    EXPECT_FALSE(b.IsMenuOpen());
    EXPECT_TRUE(hook.fInputHook);
}

}  // namespace
}  // namespace bartest
