// Fixture of the screen tests: a QueueTest with the "SimFilled" class
// whose windows paint themselves in one colour: the RGB value in window word 0, or their presentation
// parameters' background colour when the word holds CLR_DEFAULT. Screen pixels are read back from the PNG
// file that WriteScreenPng writes.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include "QueueTest.h"
#include "platform/gpi.h"
#include "platform/sim.h"
#include "platform/win.h"

namespace simtest {

inline constexpr char kFilledClass[] = "SimFilled";

class SimScreenTest : public testsupport::QueueTest<> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A visible top-level window (or child of `parent`) filled with `color`.
    HWND CreateFilled(LONG x, LONG y, LONG cx, LONG cy, LONG color, HWND parent = HWND_DESKTOP);
    // Writes the screen, or one window, to a PNG file and reads it back; false when nothing was written.
    bool CaptureScreen();
    bool CaptureWindow(HWND hwnd);
    // The captured image's size, and its RGB value at (x, y) with y counted upwards (-1 outside).
    SIZEL ImageSize() const;
    LONG Pixel(LONG x, LONG y) const;

  private:
    bool Capture(bool written, const char* path);

    cairo_surface_t* image_ = nullptr;
};

}  // namespace simtest
