// The bar's settings: defaults of an empty profile, damaged values, what DRAVHOOK is handed and in which
// order, and what is written back when the bar is deleted.
#include <cstring>

#include "BarTest.h"
#include "platform/dos_system.h"
#include "tasks/Ini.h"

namespace bartest {
namespace {

using BarSettingsTest = BarTest;

TEST_F(BarSettingsTest, EmptyProfileGivesTheDefaults) {
    const BarSettings& s = MakeBar().settings;
    EXPECT_EQ(s.taskListLocation, 2u);
    EXPECT_EQ(s.useMiniIcon, 0u);
    EXPECT_EQ(s.fLaunchpad, 1u);
    EXPECT_EQ(s.ZOrder, 1u);
    EXPECT_EQ(s.delayTime, 0u);
    EXPECT_EQ(s.fReversed, 0u);
    EXPECT_EQ(s.fGCPMsg, 1u);
    EXPECT_EQ(s.fGCPIndex, 1u);
    const HotKeysRecord& k = s.HotKeys;
    EXPECT_EQ(k.fEnabled, 1u);
    EXPECT_EQ(k.fsShift, 0x30u);
    EXPECT_EQ(k.fwdKind, 0u);
    EXPECT_EQ(k.fwdCode, '>');
    EXPECT_EQ(k.fwdScan, 0x34);
    EXPECT_EQ(k.revKind, 0u);
    EXPECT_EQ(k.revCode, '<');
    EXPECT_EQ(k.revScan, 0x33);
}

// HookInstall resets the hot keys and the delay; they reach DRAVHOOK only if handed over after it.
TEST_F(BarSettingsTest, DravhookGetsTheStoredKeysAndDelayAfterInstalling) {
    HotKeysRecord keys{};
    SetDefaultHotKeys(keys);
    keys.fsShift = 0x18;
    keys.fwdScan = 0x10;
    keys.revScan = 0x11;
    keys.fEnabled = 0;
    WriteProfile("HotKeys", &keys, sizeof keys);
    WriteProfileLong("delayTime", 300);
    WriteProfileLong("taskListLocation", 7);
    const BarWindow& b = MakeBar();
    EXPECT_EQ(hook.hwndBar, b.Window());
    EXPECT_EQ(hook.location, 7u);
    EXPECT_EQ(hook.hotKeyFlags, 0x18u);
    EXPECT_EQ(hook.hotKeyScan1, 0x10);
    EXPECT_EQ(hook.hotKeyScan2, 0x11);
    EXPECT_EQ(hook.fHotKeys, 0);
    EXPECT_EQ(hook.delay, 300u);
}

TEST_F(BarSettingsTest, SettersReachDravhookAtOnce) {
    BarWindow& b = MakeBar();
    b.SetLocation(9);
    b.SetDelay(250);
    HotKeysRecord keys = b.settings.HotKeys;
    keys.fwdScan = 0x20;
    keys.revScan = 0x21;
    keys.fsShift = 0x08;
    b.SetHotKeys(keys);
    EXPECT_EQ(hook.location, 9u);
    EXPECT_EQ(hook.delay, 250u);
    EXPECT_EQ(hook.hotKeyFlags, 0x08u);
    EXPECT_EQ(hook.hotKeyScan1, 0x20);
    EXPECT_EQ(hook.hotKeyScan2, 0x21);
    EXPECT_EQ(hook.fHotKeys, 1);
    EXPECT_EQ(b.settings.taskListLocation, 9u);
    EXPECT_EQ(b.settings.delayTime, 250u);
}

TEST_F(BarSettingsTest, SettingsAreWrittenWhenTheBarIsDeletedAndNotBefore) {
    BarWindow& b = MakeBar();
    b.SetLocation(11);
    b.settings.fReversed = 1;
    b.settings.ZOrder = 0;
    EXPECT_EQ(IniQuerySize("fReversed"), 0u) << "nothing is written while the bar lives";
    DeleteBar();
    EXPECT_EQ(ReadProfileLong("taskListLocation"), 11u);
    EXPECT_EQ(ReadProfileLong("fReversed"), 1u);
    EXPECT_EQ(ReadProfileLong("ZOrder"), 0u);
    EXPECT_EQ(ReadProfileLong("fGCPMsg"), 1u);
    HotKeysRecord keys{};
    ASSERT_TRUE(IniRead("HotKeys", &keys, sizeof keys));
    EXPECT_EQ(keys.fwdScan, 0x34);
    EXPECT_EQ(IniQuerySize("HotKeys"), 24u);
    EXPECT_FALSE(hook.fInputHookSet) << "the hooks are removed";
}

struct DamagedValue {
    const char* key;
    std::vector<BYTE> bytes;
    ULONG BarSettings::*field;
    ULONG expected;
};

void PrintTo(const DamagedValue& v, std::ostream* os) {
    *os << v.key << " of " << v.bytes.size() << " bytes";
}

class DamagedProfile : public BarTest, public ::testing::WithParamInterface<DamagedValue> {};

TEST_P(DamagedProfile, GivesASaneValue) {
    const DamagedValue& v = GetParam();
    WriteProfile(v.key, v.bytes.data(), static_cast<ULONG>(v.bytes.size()));
    EXPECT_EQ(MakeBar().settings.*v.field, v.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bar, DamagedProfile,
    ::testing::Values(DamagedValue{"taskListLocation", {13, 0, 0, 0}, &BarSettings::taskListLocation, 2},
                      DamagedValue{
                          "taskListLocation", {0xFF, 0xFF, 0xFF, 0xFF}, &BarSettings::taskListLocation, 2},
                      DamagedValue{"taskListLocation", {12, 0, 0, 0}, &BarSettings::taskListLocation, 12},
                      DamagedValue{"taskListLocation", {3, 0}, &BarSettings::taskListLocation, 2},
                      DamagedValue{"useMiniIcon", {7, 0, 0, 0}, &BarSettings::useMiniIcon, 0},
                      DamagedValue{"ZOrder", {0, 0, 0, 0, 0, 0, 0, 0}, &BarSettings::ZOrder, 1},
                      DamagedValue{"delayTime", {}, &BarSettings::delayTime, 0},
                      DamagedValue{"delayTime", {0xFF, 0xFF, 0xFF, 0xFF}, &BarSettings::delayTime, 0},
                      DamagedValue{"delayTime", {0x60, 0xEA, 0, 0}, &BarSettings::delayTime, 0},
                      DamagedValue{"delayTime", {0xEC, 0x13, 0, 0}, &BarSettings::delayTime, 0},
                      DamagedValue{"delayTime", {0xEB, 0x13, 0, 0}, &BarSettings::delayTime, 5099},
                      DamagedValue{"fGCPIndex", {0}, &BarSettings::fGCPIndex, 1}));

TEST_F(BarSettingsTest, HotKeysOfAnotherSizeTakeTheDefaultRecord) {
    const std::vector<BYTE> shortRecord(10, 0x77);
    WriteProfile("HotKeys", shortRecord.data(), static_cast<ULONG>(shortRecord.size()));
    const HotKeysRecord& k = MakeBar().settings.HotKeys;
    EXPECT_EQ(k.fsShift, 0x30u);
    EXPECT_EQ(k.fwdScan, 0x34);
    EXPECT_EQ(k.revScan, 0x33);
}

// Without shift flags every press of the plain key would be a hot key in any program.
TEST_F(BarSettingsTest, HotKeysWithoutShiftFlagsTakeTheDefaultRecord) {
    HotKeysRecord stored{};
    SetDefaultHotKeys(stored);
    stored.fsShift = 0;
    stored.fwdScan = 0x10;
    WriteProfile("HotKeys", &stored, sizeof stored);
    const BarWindow& b = MakeBar();
    EXPECT_EQ(b.settings.HotKeys.fsShift, 0x30u);
    EXPECT_EQ(b.settings.HotKeys.fwdScan, 0x34);
    EXPECT_EQ(hook.hotKeyFlags, 0x30u);
    EXPECT_EQ(hook.hotKeyScan1, 0x34);
}

TEST_F(BarSettingsTest, AnOutOfRangeDelayReachesDravhookRepaired) {
    WriteProfileLong("delayTime", 60000);
    MakeBar();
    EXPECT_EQ(hook.delay, 0u);
    DeleteBar();
    EXPECT_EQ(ReadProfileLong("delayTime"), 0u) << "the repaired value is what is written back";
}

#if DRAVLEN_BUILD_2X
struct SystemCase {
    ULONG major;
    ULONG minor;
    ULONG expected;  // what is kept of a stored 1 for useMiniIcon and fLaunchpad
};

class OldSystem : public BarTest, public ::testing::WithParamInterface<SystemCase> {
  protected:
    void TearDown() override {
        BarTest::TearDown();
        platform::SetSystemVersion(20, 40);
    }
};

TEST_P(OldSystem, ForcesSmallIconsAndLaunchPadOffAndWritesThatBack) {
    platform::SetSystemVersion(GetParam().major, GetParam().minor);
    WriteProfileLong("useMiniIcon", 1);
    WriteProfileLong("fLaunchpad", 1);
    const BarWindow& b = MakeBar();
    EXPECT_EQ(b.fWarp, GetParam().expected);
    EXPECT_EQ(b.settings.useMiniIcon, GetParam().expected);
    EXPECT_EQ(b.settings.fLaunchpad, GetParam().expected);
    DeleteBar();
    EXPECT_EQ(ReadProfileLong("useMiniIcon"), GetParam().expected);
    EXPECT_EQ(ReadProfileLong("fLaunchpad"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Bar, OldSystem,
                         ::testing::Values(SystemCase{20, 10, 0}, SystemCase{20, 21, 0},
                                           SystemCase{20, 30, 1}, SystemCase{20, 40, 1},
                                           SystemCase{21, 0, 1}));
#endif

}  // namespace
}  // namespace bartest
