// Fixture of the settings controls' tests: a RecordingTest with a top-level recorder window that is the
// parent and owner of the control under test, so the recorder's log holds what the owner receives. Input is
// injected through sim and run until idle.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueueTest.h"
#include "SurfacePixels.h"
#include "TestPictures.h"
#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace settingstest {

using namespace testsupport;

// The id of every control under test.
inline constexpr ULONG kId = 77;

class SettingsControlTest : public RecordingTest<> {
  protected:
    void SetUp() override {
        RecordingTest::SetUp();
        owner = CreateRecorder(HWND_DESKTOP, 1, 10, 10, 400, 300);
    }
    void TearDown() override {
        WinDestroyWindow(owner);
        RecordingTest::TearDown();
    }

    HWND Create(const char* cls, ULONG style, LONG x, LONG y, LONG cx, LONG cy, void* ctlData = nullptr,
                const char* text = "") {
        HWND hwnd = WinCreateWindow(owner, cls, text, style | WS_VISIBLE, x, y, cx, cy, owner, HWND_TOP, kId,
                                    ctlData, nullptr);
        platform::sim::RunUntilIdle();
        log.Clear();
        return hwnd;
    }

    // Button 1 clicked at (x, y) in `hwnd`'s coordinates.
    void ClickAt(HWND hwnd, LONG x, LONG y) {
        POINTL pt{x, y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &pt, 1);
        platform::sim::MovePointer(pt.x, pt.y);
        platform::sim::Click(1);
        platform::sim::RunUntilIdle();
    }
    void DragTo(HWND hwnd, LONG x, LONG y) {
        POINTL pt{x, y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &pt, 1);
        platform::sim::MovePointer(pt.x, pt.y);
        platform::sim::RunUntilIdle();
    }
    void PressAt(HWND hwnd, LONG x, LONG y) {
        DragTo(hwnd, x, y);
        platform::sim::PressButton(1);
        platform::sim::RunUntilIdle();
    }
    void Release() {
        platform::sim::ReleaseButton(1);
        platform::sim::RunUntilIdle();
    }

    // A virtual key pressed and released while `hwnd` has the focus.
    void Key(HWND hwnd, USHORT vk, USHORT ch = 0) {
        WinSetFocus(HWND_DESKTOP, hwnd);
        platform::sim::RunUntilIdle();
        log.Clear();
        platform::sim::PressKey(0x40, vk, ch);
        platform::sim::ReleaseKey(0x40, vk, ch);
        platform::sim::RunUntilIdle();
    }

    // The notifications (WM_CONTROL) the owner received.
    std::vector<LoggedMessage> Notifications() {
        std::vector<LoggedMessage> kept;
        for (const LoggedMessage& m : log.Take()) {
            if (m.msg == WM_CONTROL) kept.push_back(m);
        }
        return kept;
    }

    // The owner window drawn, written to a PNG named after the test; returns the pixel at (x, y) of
    // `hwnd`'s coordinates as 0xRRGGBB.
    ULONG Snapshot(HWND hwnd, LONG x, LONG y) {
        WinInvalidateRect(owner, nullptr, TRUE);
        platform::sim::RunUntilIdle();
        cairo_surface_t* surface = platform::QueryWindowSurface(owner);
        EXPECT_NE(surface, nullptr);
        if (surface == nullptr) return 0;
        const std::string path = CurrentTestPicturePath();
        EXPECT_TRUE(platform::WriteSurfacePng(surface, path.c_str()));
        POINTL pt{x, y};
        WinMapWindowPoints(hwnd, owner, &pt, 1);
        const ULONG pixel = static_cast<ULONG>(SurfacePixel(surface, pt.x, pt.y));
        cairo_surface_destroy(surface);
        return pixel;
    }

    HWND owner = NULLHANDLE;
};

// WM_CONTROL from the control under test with `code`, checking both parameters.
inline Expected Control(USHORT code, MPARAM mp2) {
    return Expected{WM_CONTROL, kMp1 | kMp2, MPFROM2SHORT(kId, code), mp2};
}
// WM_CONTROL with `code`, mp2 not checked.
inline Expected Control(USHORT code) {
    return Expected{WM_CONTROL, kMp1, MPFROM2SHORT(kId, code)};
}

}  // namespace settingstest
