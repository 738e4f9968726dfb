// The object desktop seam: identifiers, class lookup, method lookup by name and the system version.
#include <gtest/gtest.h>

#include "platform/dos_system.h"
#include "platform/wps.h"

namespace {

class WpsSeamTest : public ::testing::Test {
  protected:
    // The system version is shared by the whole process and one test changes it, so each test puts
    // 20.40 back for the next.
    void TearDown() override { platform::SetSystemVersion(20, 40); }
    SOMClass* Desktop() { return somFindClass(somIdFromString("WPDesktop")); }
    somId ObjectFromFrame() { return somIdFromString("wpclsQueryObjectFromFrame"); }
};

TEST_F(WpsSeamTest, SameNameGivesSameIdentifier) {
    // The std::string holds the same text at another address, so equal identifiers show that the
    // characters decide and not the pointer.
    EXPECT_EQ(somIdFromString("WPDesktop"), somIdFromString(std::string("WPDesktop").c_str()));
    EXPECT_NE(somIdFromString("WPDesktop"), somIdFromString("WPdesktop"));
    EXPECT_STREQ(somStringFromId(somIdFromString("wpQueryIcon")), "wpQueryIcon");
    EXPECT_EQ(somIdFromString(nullptr), nullptr);
}

TEST_F(WpsSeamTest, ClassManagerFindsTheDesktopClassAndItsMetaclass) {
    SOMClass* desktop = Desktop();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(somFindClass(somIdFromString("WPNoSuchClass")), nullptr);
    EXPECT_EQ(somFindClass(nullptr), nullptr);
    EXPECT_EQ(somGetClass(desktop), somFindClass(somIdFromString("M_WPDesktop")));
    EXPECT_EQ(somGetClass(nullptr), nullptr);
}

TEST_F(WpsSeamTest, ClassMethodIsOfferedFromTheWarpLevelOn) {
    struct Case {
        ULONG major, minor;
        bool offered;
    };
    // 21.0 has a smaller minor number than 20.30 but still offers the method, so the major number
    // must be compared first.
    for (const Case& c : {Case{20, 10, false}, Case{20, 30, true}, Case{20, 40, true}, Case{21, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.major << "." << c.minor);
        platform::SetSystemVersion(c.major, c.minor);
        EXPECT_EQ(somRespondsTo(Desktop(), ObjectFromFrame()), c.offered ? TRUE : FALSE);
        somMethodPtr method = nullptr;
        // A class method is called on the class object, so it is looked up in that object's own
        // class, the metaclass.
        EXPECT_EQ(somFindMethod(somGetClass(Desktop()), ObjectFromFrame(), &method),
                  c.offered ? TRUE : FALSE);
        // When the lookup fails, the pointer must be null.
        EXPECT_EQ(method, c.offered ? PFN(&wpclsQueryObjectFromFrame) : nullptr);
    }
}

TEST_F(WpsSeamTest, InstanceMethodsAreNotClassMethods) {
    // somRespondsTo asks what the class object itself answers to. wpQueryIcon is for instances, so
    // only somFindMethod on the class finds it.
    EXPECT_FALSE(somRespondsTo(Desktop(), somIdFromString("wpQueryIcon")));
    somMethodPtr method = nullptr;
    EXPECT_TRUE(somFindMethod(Desktop(), somIdFromString("wpQueryIcon"), &method));
    EXPECT_EQ(method, PFN(&wpQueryIcon));
    EXPECT_FALSE(somFindMethod(Desktop(), somIdFromString("wpNoSuchMethod"), &method));
}

TEST_F(WpsSeamTest, NoObjectOwnsAFrameYet) {
    EXPECT_EQ(wpclsQueryObjectFromFrame(Desktop(), 0x1234), nullptr);
    EXPECT_EQ(wpQueryIcon(nullptr), NULLHANDLE);
}

}  // namespace
