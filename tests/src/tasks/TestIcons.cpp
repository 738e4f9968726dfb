#include "TestIcons.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/gpi_surface.h"

namespace taskstest {

IconFolder::IconFolder() {
    folder_ = ::testing::TempDir() + "tasks_icons_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder_);
}

IconFolder::~IconFolder() {
    std::filesystem::remove_all(folder_);
}

std::string IconFolder::ProgramWithIcon(const std::string& name) const {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(platform::WriteSurfacePng(image, (folder_ + name + ".png").c_str()));
    cairo_surface_destroy(image);
    return folder_ + name;
}

}  // namespace taskstest
