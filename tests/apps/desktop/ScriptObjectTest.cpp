// The desktop's "Run REXX script" object: its popup menu offers the item, and the item (like a double click)
// runs the script inside this process.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "ScriptObject.h"
#include "platform/win.h"
#include "platform/win_menus.h"
#include "platform/wps_desktop.h"

using host::ScriptObject;
using host::ScriptRunner;

namespace {

// Each test gets its own script object, whose script writes "ran" into a mark file. That file is
// the only evidence of a run, so both the tests that expect one and the test that expects none end
// in Ran().
class ScriptObjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A mark file left by an earlier run would make Ran() true without any script having run.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The stream is a temporary, so the script is written out and closed at the end of this
        // statement, before the object is given its path.
        std::ofstream(script_) << "/* leaves a mark */\ncall lineout '" << mark_.string()
                               << "', 'ran'\nexit 0\n";
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        platform::wps::StartObjectDesktop();
        object_ = ScriptObject::Create(runner_, script_.string());
    }
    void TearDown() override {
        // The runner is joined before anything its script may depend on goes away; the rest is
        // undone in the reverse order of SetUp. After a test that called Ran() this is a second
        // Join.
        runner_.Join();
        wpDelete(object_);
        platform::wps::StopObjectDesktop();
        WinDestroyMsgQueue(hmq_);
        WinTerminate(hab_);
    }

    bool Ran() {
        runner_.Join();
        std::ifstream in(mark_);
        std::string line;
        // If the script never ran, the file does not exist, getline fails and the result is false.
        return std::getline(in, line) && line == "ran";
    }

    // CTest may run these tests at the same time: a folder for each.
    const std::filesystem::path folder_ = std::filesystem::path(RUNS_FOLDER) / "script-object" /
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Members are initialised in the order of declaration, so folder_ has to stay above the two
    // paths built from it.
    const std::filesystem::path script_ = folder_ / "mark.rexx";
    const std::filesystem::path mark_ = folder_ / "mark.txt";
    ScriptRunner runner_{MODULE_FOLDER};
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    WPObject* object_ = nullptr;
};

}  // namespace

TEST_F(ScriptObjectTest, ItsPopupMenuOffersTheItem) {
    ASSERT_NE(object_, nullptr);
    const HWND menu = WinCreateWindow(HWND_OBJECT, WC_MENU, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_BOTTOM, 0,
                                      nullptr, nullptr);
    EXPECT_TRUE(wpModifyPopupMenu(object_, menu, platform::wps::ObjectDesktopWindow(), ULONG(MIT_END)));
    // Zeroed, so an item that is not found leaves an empty string and the comparison fails.
    std::array<char, 64> text{};
    WinSendMsg(menu, MM_QUERYITEMTEXT,
               MPFROM2SHORT(USHORT(ScriptObject::kRunScriptItem), USHORT(text.size())), MPFROMP(text.data()));
    EXPECT_STREQ(text.data(), "~Run REXX script");
    WinDestroyWindow(menu);
}

TEST_F(ScriptObjectTest, TheItemRunsTheScriptInThisProcess) {
    EXPECT_TRUE(wpMenuItemSelected(object_, NULLHANDLE, ScriptObject::kRunScriptItem));
    EXPECT_TRUE(Ran());
}

TEST_F(ScriptObjectTest, OpeningItRunsTheScriptToo) {
    wpOpen(object_, platform::wps::ObjectDesktopWindow(), OPEN_DEFAULT, 0);
    EXPECT_TRUE(Ran());
}

TEST_F(ScriptObjectTest, OtherItemsGoToTheParentClass) {
    EXPECT_FALSE(wpMenuItemSelected(object_, NULLHANDLE, ScriptObject::kRunScriptItem + 1));
    EXPECT_FALSE(Ran());
}
