// The object model: a class built with overrides that reach their parent, class methods through the
// metaclass, the refusals of somBuildClass, use lists, memory and errors, and registration from modules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win.h"
#include "platform/wps.h"

namespace {

// Builds a small class WPThing under WPAbstract, with a metaclass of its own, and checks how calls
// travel through overrides, parents and class methods. The overrides write to `calls`, which is
// emptied before each test, so the order of the calls can be compared. Both classes are built once
// and live for the whole run, while each test gets a new object that is deleted afterwards. The
// other tests look at refusals, at the records hung on an object's use list, at its memory and at
// registration.
std::vector<std::string> calls;

// Gives null for a name under which no class is built, which the test of refused classes relies
// on.
SOMClass* Named(PCSZ name) {
    return somFindClass(somIdFromString(name));
}

// Declared ahead because the override needs the class to find its parent method, while building
// the class needs the override.
SOMClass* ThingClass();

HWND Thing_wpOpen(WPObject* somSelf, HWND hwndCnr, ULONG ulView, ULONG param) {
    calls.push_back("wpOpen " + std::to_string(ulView));
    // The parent is looked up from ThingClass(), not from the class of somSelf. With the latter,
    // an object of a derived class would find this same override again and recurse without end.
    auto parent = reinterpret_cast<PFN_wpOpen>(somParentResolve(ThingClass(), somIdFromString("wpOpen")));
    return parent(somSelf, hwndCnr, ulView, param);
}

ULONG M_Thing_wpclsQueryDefaultView(SOMClass*) {
    calls.push_back("wpclsQueryDefaultView");
    // An unusual number, so that it can be recognised when it comes back as the view in the second
    // wpOpen call.
    return 4242;
}

SOMClass* ThingClass() {
    static SOMClass* cls = [] {
        const SOMOVERRIDE classMethods[] = {{"wpclsQueryDefaultView", PFN(&M_Thing_wpclsQueryDefaultView)}};
        // The metaclass is built first, since somBuildClass takes it as an argument for the class
        // itself. Its parent is the metaclass of WPAbstract, which supplies the class methods not
        // overridden here.
        const SOMCLASSINFO meta{"M_WPThing", Named("M_WPAbstract"), nullptr, 1, 0, 0, classMethods, 1};
        const SOMOVERRIDE methods[] = {{"wpOpen", PFN(&Thing_wpOpen)}};
        const SOMCLASSINFO info{"WPThing", Named("WPAbstract"), somBuildClass(&meta), 1, 0, 0, methods, 1};
        return somBuildClass(&info);
    }();
    return cls;
}

class ObjectModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        object = wpclsNew(ThingClass(), "Thing");
    }
    void TearDown() override { wpDelete(object); }
    WPObject* object = nullptr;
};

TEST_F(ObjectModelTest, DefaultViewGoesThroughTheMetaclassAndTheOverrideReachesItsParent) {
    ASSERT_NE(ThingClass(), nullptr);
    EXPECT_EQ(somGetParent(somGetClass(ThingClass())), Named("M_WPAbstract"));
    EXPECT_EQ(wpOpen(object, NULLHANDLE, OPEN_DEFAULT, 0), NULLHANDLE);
    // OPEN_DEFAULT is 0 and reaches the override first. The parent method then asks the class for
    // its default view, gets 4242 and calls wpOpen on the object again, so the override runs a
    // second time.
    EXPECT_EQ(calls, (std::vector<std::string>{"wpOpen 0", "wpclsQueryDefaultView", "wpOpen 4242"}));
}

TEST_F(ObjectModelTest, InheritedDefaults) {
    EXPECT_STREQ(wpQueryTitle(object), "Thing");
    EXPECT_TRUE(wpSetTitle(object, "Other"));
    EXPECT_STREQ(wpQueryTitle(object), "Other");
    EXPECT_TRUE(wpModifyPopupMenu(object, NULLHANDLE, NULLHANDLE, 0));
    EXPECT_FALSE(wpMenuItemSelected(object, NULLHANDLE, 77));
    EXPECT_EQ(wpclsQueryStyle(ThingClass()), 0u);
    EXPECT_EQ(wpclsQueryIconData(ThingClass(), nullptr), 0u);
    EXPECT_EQ(wpQueryIcon(object), NULLHANDLE);
    // Preset to 7 to show that a failed query leaves the caller's variable untouched.
    ULONG panel = 7;
    EXPECT_FALSE(wpclsQueryDefaultHelp(ThingClass(), &panel, nullptr));
    EXPECT_EQ(panel, 7u);
    EXPECT_TRUE(wpSetStyle(object, OBJSTYLE_TEMPLATE));
    EXPECT_EQ(wpQueryStyle(object), OBJSTYLE_TEMPLATE);
    // Nothing is on the use list, so there is no view to close.
    EXPECT_FALSE(wpClose(object));
}

TEST_F(ObjectModelTest, BuildRefusesWhatItCannotMake) {
    const SOMOVERRIDE unknown[] = {{"wpNoSuchMethod", PFN(&Thing_wpOpen)}};
    const SOMOVERRIDE fixed[] = {{"wpQueryTitle", PFN(&Thing_wpOpen)}};
    struct Case {
        const char* why;
        SOMCLASSINFO info;
    };
    // The first case relies on SetUp, which has already built WPThing. The last one names a method
    // that exists but may not be overridden, unlike the unknown one before it.
    const Case cases[] = {
        {"name taken", {"WPThing", Named("WPAbstract"), nullptr, 1, 0, 0, nullptr, 0}},
        {"no parent", {"WPOrphan", nullptr, nullptr, 1, 0, 0, nullptr, 0}},
        {"unknown method", {"WPUnknown", Named("WPAbstract"), nullptr, 1, 0, 0, unknown, 1}},
        {"method not overridable", {"WPFixed", Named("WPAbstract"), nullptr, 1, 0, 0, fixed, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(somBuildClass(&c.info), nullptr);
    }
    // A refused class must not remain findable by its name.
    EXPECT_EQ(Named("WPOrphan"), nullptr);
}

TEST_F(ObjectModelTest, UseListAddsOnceAndDeletesWhatIsOnIt) {
    // The view data must directly follow the USEITEM, because only the address of the latter is
    // handed over. The list links these very records, so they have to outlive their time on it.
    struct View {
        USEITEM use{USAGE_OPENVIEW, nullptr};
        VIEWITEM view{1, 0x1234, 0, 0, nullptr};
    } first, second;
    EXPECT_TRUE(wpAddToObjUseList(object, &first.use));
    EXPECT_FALSE(wpAddToObjUseList(object, &first.use));
    EXPECT_EQ(wpQueryError(object), WPERR_ALREADY_ON_LIST);
    EXPECT_TRUE(wpAddToObjUseList(object, &second.use));
    // The search runs from the newest entry to the oldest: null starts it at `second`, and passing
    // an entry continues behind it.
    EXPECT_EQ(wpFindUseItem(object, USAGE_OPENVIEW, nullptr), &second.use);
    EXPECT_EQ(wpFindUseItem(object, USAGE_OPENVIEW, &second.use), &first.use);
    EXPECT_EQ(wpFindUseItem(object, USAGE_MEMORY, nullptr), nullptr);
    EXPECT_EQ(wpclsQueryObjectFromFrame(Named("WPDesktop"), 0x1234), object);

    EXPECT_TRUE(wpDeleteFromObjUseList(object, &first.use));
    EXPECT_FALSE(wpDeleteFromObjUseList(object, &first.use));
    EXPECT_EQ(wpQueryError(object), WPERR_NOT_ON_LIST);
    EXPECT_TRUE(wpDeleteFromObjUseList(object, &second.use));
    // Both records carried the handle 0x1234, so the object can no longer be found by it once the
    // second is removed as well.
    EXPECT_EQ(wpclsQueryObjectFromFrame(Named("WPDesktop"), 0x1234), nullptr);
    EXPECT_FALSE(wpAddToObjUseList(object, nullptr));
}

TEST_F(ObjectModelTest, MemoryIsTheObjectsOwn) {
    ULONG rc = 0;
    PBYTE block = wpAllocMem(object, 44, &rc);
    ASSERT_NE(block, nullptr);
    // Touches the last of the 44 bytes, to show that the whole block is usable.
    block[43] = 1;
    WPObject* other = wpclsNew(ThingClass(), "Other");
    // A block can be freed only through the object that allocated it, and only once.
    EXPECT_FALSE(wpFreeMem(other, block));
    EXPECT_EQ(wpQueryError(other), WPERR_INVALID_POINTER);
    EXPECT_TRUE(wpFreeMem(object, block));
    EXPECT_FALSE(wpFreeMem(object, block));
    // A request for 0 bytes fails, and the reason is returned in rc.
    EXPECT_EQ(wpAllocMem(object, 0, &rc), nullptr);
    EXPECT_NE(rc, 0u);
    EXPECT_NE(wpAllocMem(other, 8, &rc), nullptr);  // freed with its object
    EXPECT_TRUE(wpDelete(other));
    // The pointer of a deleted object is recognised and refused: the second delete fails and the
    // title is null.
    EXPECT_FALSE(wpDelete(other));
    EXPECT_EQ(wpQueryTitle(other), nullptr);
}

TEST_F(ObjectModelTest, CloseSendsWmCloseToEachOpenViewsFrame) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    // Static because the window procedure cannot capture it, and emptied by hand because it
    // outlives a single run of the test.
    static std::vector<HWND> closed;
    closed.clear();
    WinRegisterClass(
        hab, "WPTestView",
        [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (msg == WM_CLOSE) closed.push_back(hwnd);
            // WM_CLOSE is answered without default processing, so the frame remains until the test
            // destroys it.
            return msg == WM_CLOSE ? nullptr : WinDefWindowProc(hwnd, msg, mp1, mp2);
        },
        0, 0);
    const HWND frame = WinCreateWindow(HWND_DESKTOP, "WPTestView", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1,
                                       nullptr, nullptr);
    struct {
        USEITEM use{USAGE_OPENVIEW, nullptr};
        VIEWITEM view{};
    } record;
    record.view.handle = frame;
    wpAddToObjUseList(object, &record.use);
    EXPECT_TRUE(wpClose(object));
    EXPECT_EQ(closed, std::vector<HWND>{frame});
    // The record is a local variable and must leave the list before it goes out of scope, since
    // the object is deleted only later, in TearDown.
    wpDeleteFromObjUseList(object, &record.use);
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
}

TEST_F(ObjectModelTest, RegistrationNeedsAModuleWithTheClassCreationExport) {
    EXPECT_FALSE(WinRegisterObjectClass("WPNothing", "nosuchmodule"));
    EXPECT_FALSE(WinRegisterObjectClass("WPNothing", "dostestmod"));
    // The module name is the same one that failed above, so success here shows that a built class
    // needs no module.
    EXPECT_TRUE(WinRegisterObjectClass("WPThing", "nosuchmodule")) << "a class already built is registered";
}

}  // namespace
