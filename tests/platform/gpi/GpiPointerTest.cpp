// System pointers, pointer information and bitmaps, drawing pointers, file icons.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SurfaceFixture.h"
#include "platform/win_constants.h"

namespace {

using GpiPointer = SurfaceFixture;

bool Inside(const RECTL& inner, const RECTL& outer) {
    return inner.xLeft >= outer.xLeft && inner.yBottom >= outer.yBottom && inner.xRight <= outer.xRight &&
           inner.yTop <= outer.yTop && inner.xRight > inner.xLeft;
}

BITMAPINFOHEADER2 HeaderOf(HBITMAP hbm) {
    BITMAPINFOHEADER2 header{};
    header.cbFix = 16;
    EXPECT_TRUE(GpiQueryBitmapInfoHeader(hbm, &header));
    return header;
}

TEST_F(GpiPointer, SystemPointerWithoutCopyIsSharedAndOutlivesDestroy) {
    HPOINTER first = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE);
    ASSERT_NE(first, NULLHANDLE);
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE), first);
    EXPECT_FALSE(WinDestroyPointer(first));
    EXPECT_EQ(LastError(), PMERR_INVALID_HPTR);
    POINTERINFO info{};
    EXPECT_TRUE(WinQueryPointerInfo(first, &info));
}

TEST_F(GpiPointer, SystemPointerCopyIsPrivateAndDestroyable) {
    HPOINTER shared = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE);
    HPOINTER copy = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, TRUE);
    ASSERT_NE(copy, NULLHANDLE);
    EXPECT_NE(copy, shared);
    POINTERINFO sharedInfo{}, copyInfo{};
    ASSERT_TRUE(WinQueryPointerInfo(shared, &sharedInfo));
    ASSERT_TRUE(WinQueryPointerInfo(copy, &copyInfo));
    EXPECT_NE(copyInfo.hbmColor, sharedInfo.hbmColor);

    EXPECT_TRUE(WinDestroyPointer(copy));
    EXPECT_FALSE(WinQueryPointerInfo(copy, &copyInfo));
    BITMAPINFOHEADER2 header{};
    header.cbFix = 16;
    EXPECT_FALSE(GpiQueryBitmapInfoHeader(copyInfo.hbmColor, &header));  // its bitmaps went with it
    EXPECT_TRUE(WinQueryPointerInfo(shared, &sharedInfo));
}

TEST_F(GpiPointer, PointerInfoNamesFourBitmapsOfTheTwoSizes) {
    POINTERINFO info{};
    ASSERT_TRUE(WinQueryPointerInfo(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE), &info));
    EXPECT_TRUE(info.fPointer);
    EXPECT_EQ(info.xHotspot, 1);
    EXPECT_EQ(info.yHotspot, 30);
    struct Expected {
        HBITMAP hbm;
        ULONG cx, cy;
        USHORT bits;
    };
    for (Expected e : {Expected{info.hbmPointer, 32, 64, 1}, Expected{info.hbmColor, 32, 32, 32},
                       Expected{info.hbmMiniPointer, 16, 32, 1}, Expected{info.hbmMiniColor, 16, 16, 32}}) {
        BITMAPINFOHEADER2 header = HeaderOf(e.hbm);
        EXPECT_EQ(header.cx, e.cx);
        EXPECT_EQ(header.cy, e.cy);
        EXPECT_EQ(header.cPlanes, 1);
        EXPECT_EQ(header.cBitCount, e.bits);
    }
    POINTERINFO icon{};
    ASSERT_TRUE(WinQueryPointerInfo(WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, FALSE), &icon));
    EXPECT_FALSE(icon.fPointer);
}

TEST_F(GpiPointer, BitmapHeaderFillsOnlyWhatCbFixAsks) {
    POINTERINFO info{};
    ASSERT_TRUE(WinQueryPointerInfo(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE), &info));
    BITMAPINFOHEADER2 header{};
    header.cbFix = 16;
    header.ulCompression = 0xABCD;
    ASSERT_TRUE(GpiQueryBitmapInfoHeader(info.hbmColor, &header));
    EXPECT_EQ(header.ulCompression, 0xABCDu);
    header.cbFix = 12;
    EXPECT_FALSE(GpiQueryBitmapInfoHeader(info.hbmColor, &header));
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETERS);
}

TEST_F(GpiPointer, EverySystemPointerHasBothPictures) {
    for (LONG id : {SPTR_ARROW, SPTR_TEXT, SPTR_WAIT, SPTR_SIZE, SPTR_MOVE, SPTR_SIZENWSE, SPTR_SIZENESW,
                    SPTR_SIZEWE, SPTR_SIZENS, SPTR_APPICON, SPTR_ICONINFORMATION, SPTR_ICONQUESTION,
                    SPTR_ICONERROR, SPTR_ICONWARNING, SPTR_ILLEGAL, SPTR_PROGRAM}) {
        HPOINTER hptr = WinQuerySysPointer(HWND_DESKTOP, id, FALSE);
        ASSERT_NE(hptr, NULLHANDLE) << "id " << id;
        EXPECT_EQ(cairo_image_surface_get_width(platform::QueryPointerImage(hptr, false)), 32);
        EXPECT_EQ(cairo_image_surface_get_width(platform::QueryPointerImage(hptr, true)), 16);
        RECTL clear{0, 0, kWidth, kHeight};
        WinFillRect(hps_, &clear, CLR_BACKGROUND);
        ASSERT_TRUE(WinDrawPointer(hps_, 0, 0, hptr, DP_NORMAL));
        EXPECT_NE(InkBox(), (RECTL{0, 0, 0, 0})) << "id " << id;
    }
}

TEST_F(GpiPointer, UnknownSystemPointerIsZero) {
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 999, FALSE), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETERS);
}

TEST_F(GpiPointer, DrawPointerPutsTheImageAtItsLowerLeftCorner) {
    HPOINTER error = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, FALSE);  // a red disc
    ASSERT_TRUE(WinDrawPointer(hps_, 50, 20, error, DP_NORMAL));
    RECTL ink = InkBox();
    EXPECT_TRUE(Inside(ink, RECTL{50, 20, 82, 52}));
    EXPECT_GT(ink.xRight - ink.xLeft, 24);
    EXPECT_EQ(PixelAt(50 + 16, 20 + 16 + 8), RGB_RED);
}

TEST_F(GpiPointer, DrawPointerMiniDrawsTheSmallImage) {
    HPOINTER error = WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, FALSE);
    ASSERT_TRUE(WinDrawPointer(hps_, 50, 20, error, DP_MINI));
    RECTL ink = InkBox();
    EXPECT_TRUE(Inside(ink, RECTL{50, 20, 66, 36}));
    EXPECT_GT(ink.xRight - ink.xLeft, 12);
}

cairo_surface_t* FilledPicture(double red, double green, double blue) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
    cairo_t* cr = cairo_create(picture);
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

HPOINTER IconOf(cairo_surface_t* picture) {
    const HPOINTER icon = platform::CreatePointerFromImage(picture, POINTL{0, 0});
    cairo_surface_destroy(picture);
    return icon;
}

// Many clients carry the same icon: equal pictures live once, and each handle still lives on its own.
TEST_F(GpiPointer, IconsOfEqualPicturesShareThemAndOutliveEachOther) {
    const HPOINTER first = IconOf(FilledPicture(0, 0, 1));
    const HPOINTER second = IconOf(FilledPicture(0, 0, 1));
    const HPOINTER other = IconOf(FilledPicture(1, 0, 0));
    ASSERT_NE(first, NULLHANDLE);
    ASSERT_NE(second, NULLHANDLE);
    EXPECT_NE(first, second);
    for (bool mini : {false, true}) {
        EXPECT_EQ(platform::QueryPointerImage(first, mini), platform::QueryPointerImage(second, mini));
        EXPECT_NE(platform::QueryPointerImage(first, mini), platform::QueryPointerImage(other, mini));
    }

    EXPECT_TRUE(WinDestroyPointer(first));
    EXPECT_FALSE(WinDestroyPointer(first));
    ASSERT_TRUE(WinDrawPointer(hps_, 50, 20, second, DP_NORMAL));
    EXPECT_EQ(PixelAt(50 + 16, 20 + 16), RGB_BLUE);
    ASSERT_TRUE(WinDrawPointer(hps_, 100, 20, other, DP_MINI));
    EXPECT_EQ(PixelAt(100 + 8, 20 + 8), RGB_RED);
    EXPECT_TRUE(WinDestroyPointer(second));
    EXPECT_TRUE(WinDestroyPointer(other));
}

TEST_F(GpiPointer, HandleThatIsNotAPointerIsRejected) {
    POINTERINFO info{};
    EXPECT_FALSE(WinQueryPointerInfo(hps_, &info));
    EXPECT_EQ(LastError(), PMERR_INVALID_HPTR);
    EXPECT_FALSE(WinDrawPointer(hps_, 0, 0, 0x12345, DP_NORMAL));
    EXPECT_FALSE(WinDestroyPointer(NULLHANDLE));
    EXPECT_EQ(platform::QueryPointerImage(hps_, false), nullptr);
}

// Program files with icons beside them, in a folder of their own.
class GpiFileIcon : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "gpi_file_icons_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(folder_);
        WriteIcon(folder_ + "editor.exe.png");
        WriteIcon(folder_ + "tool.png");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static void WriteIcon(const std::string& path) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_TRUE(platform::WriteSurfacePng(image, path.c_str()));
        cairo_surface_destroy(image);
    }

    std::string folder_;
};

TEST_F(GpiFileIcon, IconBesideTheFileIsSharedUntilFreedAsOftenAsLoaded) {
    std::string program = folder_ + "editor.exe";
    HPOINTER first = WinLoadFileIcon(program.c_str(), FALSE);
    ASSERT_NE(first, NULLHANDLE);
    EXPECT_EQ(WinLoadFileIcon(program.c_str(), FALSE), first);
    POINTERINFO info{};
    EXPECT_TRUE(WinQueryPointerInfo(first, &info));
    EXPECT_FALSE(info.fPointer);
    EXPECT_TRUE(WinFreeFileIcon(first));
    EXPECT_TRUE(WinQueryPointerInfo(first, &info));
    EXPECT_TRUE(WinFreeFileIcon(first));
    EXPECT_FALSE(WinQueryPointerInfo(first, &info));
}

TEST_F(GpiFileIcon, PrivateLoadsAreDistinct) {
    std::string program = folder_ + "editor.exe";
    HPOINTER a = WinLoadFileIcon(program.c_str(), TRUE);
    HPOINTER b = WinLoadFileIcon(program.c_str(), TRUE);
    ASSERT_NE(a, NULLHANDLE);
    EXPECT_NE(a, b);
    EXPECT_TRUE(WinFreeFileIcon(a));
    EXPECT_TRUE(WinFreeFileIcon(b));
}

TEST_F(GpiFileIcon, IconNamedWithoutTheExtensionServes) {
    HPOINTER hptr = WinLoadFileIcon((folder_ + "tool.exe").c_str(), FALSE);
    ASSERT_NE(hptr, NULLHANDLE);
    cairo_surface_t* image = platform::QueryPointerImage(hptr, true);
    cairo_surface_flush(image);
    auto pixel = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    EXPECT_EQ(pixel, 0xFF00FF00u);
    WinFreeFileIcon(hptr);
}

TEST_F(GpiFileIcon, FileWithoutIconGivesZero) {
    EXPECT_EQ(WinLoadFileIcon((folder_ + "plain.exe").c_str(), FALSE), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(WinLoadFileIcon("", FALSE), NULLHANDLE);
}

}  // namespace
