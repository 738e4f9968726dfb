// Resource tables: lookups through module handles, WinLoadPointer, missing ids and damaged entries.
#include <cstdint>

#include "SurfaceFixture.h"
#include "platform/dos_module.h"
#include "platform/resources.h"
#include "platform/win_constants.h"

namespace {

using GpiResource = SurfaceFixture;

std::uint32_t ArgbAt(cairo_surface_t* image, int x, int yFromTop) {
    cairo_surface_flush(image);
    const unsigned char* row =
        cairo_image_surface_get_data(image) + yFromTop * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

HMODULE Load(const char* name) {
    HMODULE hmod = NULLHANDLE;
    char failed[64] = "";
    EXPECT_EQ(DosLoadModule(failed, sizeof failed, name, &hmod), NO_ERROR) << failed;
    return hmod;
}

TEST_F(GpiResource, PointerFromTheProgramsOwnTableHasBothPictures) {
    HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 1);
    ASSERT_NE(hptr, NULLHANDLE);
    POINTERINFO info{};
    ASSERT_TRUE(WinQueryPointerInfo(hptr, &info));
    EXPECT_TRUE(info.fPointer);
    EXPECT_EQ(info.xHotspot, 3);
    EXPECT_EQ(info.yHotspot, 28);
    cairo_surface_t* image = platform::QueryPointerImage(hptr, false);
    EXPECT_EQ(ArgbAt(image, 1, 1), 0xFF00FF00u);                                    // green corner
    EXPECT_EQ(ArgbAt(image, 16, 16), 0xFFFF0000u);                                  // red middle
    EXPECT_EQ(ArgbAt(image, 5, 16), 0u);                                            // transparent
    EXPECT_EQ(ArgbAt(platform::QueryPointerImage(hptr, true), 8, 8), 0xFF0000FFu);  // its own blue mini
    EXPECT_TRUE(WinDestroyPointer(hptr));
}

TEST_F(GpiResource, MiniPictureIsTheBigOneScaledWhenThereIsNone) {
    HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 2);
    ASSERT_NE(hptr, NULLHANDLE);
    EXPECT_EQ(ArgbAt(platform::QueryPointerImage(hptr, true), 8, 8), 0xFFFF0000u);
    ASSERT_TRUE(WinDrawPointer(hps_, 10, 10, hptr, DP_NORMAL));
    EXPECT_EQ(InkBox(), (RECTL{10, 18, 34, 42}));  // red square 8..24 and green corner 0..4 from the top
    EXPECT_EQ(PixelAt(10 + 16, 10 + 16), RGB_RED);
    EXPECT_EQ(PixelAt(10 + 1, 10 + 30), RGB_GREEN);  // the corner that is top-left in the image
    WinDestroyPointer(hptr);
}

TEST_F(GpiResource, MissingIdGivesZeroWithError) {
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 99), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(platform::FindDialogResource(NULLHANDLE, 99), nullptr);
    EXPECT_EQ(platform::FindMenuResource(NULLHANDLE, 99), nullptr);
    EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
}

TEST_F(GpiResource, DamagedPointerEntriesGiveZeroWithError) {
    for (ULONG id : {3u, 4u, 5u}) {
        EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, NULLHANDLE, id), NULLHANDLE) << "id " << id;
        EXPECT_EQ(LastError(), PMERR_INV_RESOURCE_FORMAT) << "id " << id;
    }
}

TEST_F(GpiResource, DialogTemplateKeepsItsItemsInDialogUnits) {
    const DIALOGRESOURCE* dialog = platform::FindDialogResource(NULLHANDLE, 100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog.pszText, "Cycle");
    EXPECT_EQ(dialog->dialog.cx, 248);
    ASSERT_EQ(dialog->dialog.children.size(), 3u);
    const DLGITEMTEMPLATE& title = dialog->dialog.children[0];
    EXPECT_EQ(title.id, 1000);
    ASSERT_EQ(title.presParams.size(), 1u);
    EXPECT_EQ(title.presParams[0].text, "8.Helv");
    EXPECT_EQ(dialog->dialog.children[1].pszText, "#14");
    EXPECT_EQ(dialog->dialog.children[2].cbCtlData, 6u);
}

TEST_F(GpiResource, MenuTemplateHasSeparatorsAndSubmenus) {
    const MENURESOURCE* menu = platform::FindMenuResource(NULLHANDLE, 100);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 3u);
    EXPECT_EQ(menu->items[0].pszText, "~Close");
    EXPECT_TRUE(menu->items[1].pszText.empty());
    ASSERT_EQ(menu->items[2].submenu.size(), 2u);
    EXPECT_EQ(menu->items[2].submenu[1].id, 1002);
    EXPECT_EQ(menu->items[2].submenu[1].afAttribute, 0x4000);
}

TEST_F(GpiResource, PointerOfALoadedModuleIsFoundThroughItsHandle) {
    HMODULE hmod = Load("GpiTestResources");
    ASSERT_NE(hmod, NULLHANDLE);
    HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, hmod, 7);
    ASSERT_NE(hptr, NULLHANDLE);
    EXPECT_EQ(ArgbAt(platform::QueryPointerImage(hptr, false), 16, 16), 0xFF0000FFu);
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, hmod, 1), NULLHANDLE);  // the program's, not the module's
    EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
    WinDestroyPointer(hptr);
    DosFreeModule(hmod);
}

TEST_F(GpiResource, TableOfAnUnknownVersionIsDamaged) {
    HMODULE hmod = Load("GpiDamagedResources");
    ASSERT_NE(hmod, NULLHANDLE);
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, hmod, 7), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INV_RESOURCE_FORMAT);
    DosFreeModule(hmod);
}

TEST_F(GpiResource, ModuleWithoutTableOrBadHandleIsRejected) {
    HMODULE hmod = Load("platform_dos");
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, hmod, 1), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INVALID_MODULE);
    DosFreeModule(hmod);
    EXPECT_EQ(platform::QueryResourceTable(0xDEAD), nullptr);
    EXPECT_EQ(LastError(), PMERR_INVALID_MODULE);
}

}  // namespace
