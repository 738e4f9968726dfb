// The Dravlen class and its metaclass: exports, versions, parents, the class methods and the styles.
#include <cstring>
#include <string>

#include "DravlenFixture.h"
#include "wps/DravlenClass.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"

namespace {

using DravlenClassTest = DravlenFixture;

SOMClass* ClassNamed(PCSZ name) {
    return somFindClass(somIdFromString(name));
}

TEST_F(DravlenClassTest, ClassIsBuiltOnceAndRefusesNewerVersions) {
    SOMClass* cls = DravlenNewClass(0, 0);
    EXPECT_EQ(DravlenNewClass(1, 2), cls);
    EXPECT_EQ(DravlenClassData.classObject, cls);
    EXPECT_EQ(DravlenNewClass(1, 3), nullptr);
    EXPECT_EQ(DravlenNewClass(2, 0), nullptr);
    EXPECT_EQ(M_DravlenNewClass(1, 3), nullptr);
}

TEST_F(DravlenClassTest, ParentsAndMetaclass) {
    SOMClass* cls = DravlenClassData.classObject;
    EXPECT_EQ(cls, ClassNamed("Dravlen"));
    EXPECT_EQ(somGetParent(cls), ClassNamed("WPAbstract"));
    EXPECT_EQ(somGetClass(cls), ClassNamed("M_Dravlen"));
    EXPECT_EQ(somGetParent(somGetClass(cls)), ClassNamed("M_WPAbstract"));
    EXPECT_EQ(DravlenCClassData.parentClass, ClassNamed("WPAbstract"));
    EXPECT_EQ(somGetClass(object), cls);
}

TEST_F(DravlenClassTest, ClassMethods) {
    SOMClass* cls = DravlenClassData.classObject;
    EXPECT_EQ(wpclsQueryDefaultView(cls), OPEN_DRAVLEN);
    ULONG panel = 0;
    char library[CCHMAXPATH];
    std::memset(library, 'x', sizeof library);
    EXPECT_TRUE(wpclsQueryDefaultHelp(cls, &panel, library));
    EXPECT_EQ(panel, 256u);
    EXPECT_STREQ(library, "dravlen.hlp");
    EXPECT_TRUE(wpclsQueryDefaultHelp(cls, nullptr, nullptr));
}

TEST_F(DravlenClassTest, IconDataNamesResourceOneOfTheModule) {
    SOMClass* cls = DravlenClassData.classObject;
    EXPECT_EQ(wpclsQueryIconData(cls, nullptr), sizeof(ICONINFO));
    ICONINFO info{};
    EXPECT_EQ(wpclsQueryIconData(cls, &info), sizeof(ICONINFO));
    EXPECT_EQ(info.fFormat, ICON_RESOURCE);
    EXPECT_EQ(info.hmod, hmodDravlen);
    EXPECT_EQ(info.resid, 1u);
    EXPECT_NE(wpQueryIcon(object), NULLHANDLE);
}

// No drop (0x1000; on Warp no drop-on, 0x2000), no settings 0x400, no print 0x80, no copy 0x08.
#if DRAVLEN_BUILD_2X
constexpr ULONG kProtected = 0x1488;
constexpr ULONG kClassBits = 0x498;
#else
constexpr ULONG kProtected = 0x2488;
constexpr ULONG kClassBits = 0x12488;
#endif

TEST_F(DravlenClassTest, StyleNeverTemplateAndAlwaysProtected) {
    struct Case {
        ULONG requested;
        ULONG expected;
    };
    const Case cases[] = {
        {0, kProtected},
        {OBJSTYLE_TEMPLATE, kProtected},
        {OBJSTYLE_TEMPLATE | 0x1, kProtected | 0x1},
        {kProtected, kProtected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_TRUE(wpSetStyle(object, c.requested));
        EXPECT_EQ(wpQueryStyle(object), c.expected);
    }
}

TEST_F(DravlenClassTest, ClassStyleAddsItsBitsToTheParents) {
    EXPECT_EQ(wpclsQueryStyle(DravlenClassData.classObject),
              wpclsQueryStyle(ClassNamed("WPAbstract")) | kClassBits);
}

}  // namespace
