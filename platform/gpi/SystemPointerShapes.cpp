/*
 * Draws each pointer and icon as vector shapes on a 32 x 32 canvas, relying on the caller to scale
 * the context. The pictures are built from a few helpers that set a path, fill it and outline it,
 * with later parts painted over earlier ones. Fills and strokes consume the path, and several
 * drawings count on starting with an empty one.
 */
#include "gpi/SystemPointerShapes.h"

#include <cmath>
#include <initializer_list>

namespace platform::gpi::shapes {
namespace {

struct Point {
    double x, y;
};

// Splits 0xRRGGBB into fractions: 0x808000 becomes about 0.5, 0.5, 0.
void Rgb(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void Polygon(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_path(cr);
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    for (Point p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// Fills the current path and outlines it in black.
void FillAndOutline(cairo_t* cr, unsigned fill) {
    Rgb(cr, fill);
    // The fill keeps the path for the stroke. The outline is centred on the edge, so 0.75 units of
    // it lie outside the shape.
    cairo_fill_preserve(cr);
    Rgb(cr, 0x000000);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Disc(cairo_t* cr, unsigned fill) {
    cairo_new_path(cr);
    // With the outline the disc spans 1.25 to 30.75, just inside the canvas.
    cairo_arc(cr, 16, 16, 14, 0, 2 * M_PI);
    FillAndOutline(cr, fill);
}

// Adds to the current path without clearing it, so whatever was drawn before must have been filled
// or stroked.
void Bar(cairo_t* cr, double x, double y, double w, double h, unsigned rgb) {
    Rgb(cr, rgb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A double-headed arrow through the centre, along the direction `angle` (radians, clockwise from east).
void DoubleArrow(cairo_t* cr, double angle) {
    cairo_save(cr);
    // Moving the origin to the centre first makes the rotation turn around (16, 16). Save and
    // restore let FourWayArrow draw twice without adding up the angles.
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, angle);
    Polygon(
        cr,
        {{-14, 0}, {-7, -7}, {-7, -2.5}, {7, -2.5}, {7, -7}, {14, 0}, {7, 7}, {7, 2.5}, {-7, 2.5}, {-7, 7}});
    FillAndOutline(cr, 0xFFFFFF);
    cairo_restore(cr);
}

// A window: a frame with a title bar, `body` inside.
void WindowPicture(cairo_t* cr, unsigned body) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 3, 5, 26, 22);
    FillAndOutline(cr, body);
    // The title bar lies one unit inside the frame, so the frame's outline stays visible.
    Bar(cr, 4, 6, 24, 5, 0x000080);
}

}  // namespace

void Arrow(cairo_t* cr) {
    // The tip at (1, 1) has to match the arrow's hot spot in the table of system pointers.
    Polygon(cr, {{1, 1}, {1, 24}, {7, 18}, {11, 27}, {14, 26}, {10, 17}, {18, 17}});
    FillAndOutline(cr, 0xFFFFFF);
}

void TextBeam(cairo_t* cr) {
    Bar(cr, 15, 5, 2, 22, 0x000000);
    Bar(cr, 11, 4, 10, 2, 0x000000);
    Bar(cr, 11, 26, 10, 2, 0x000000);
}

void Hourglass(cairo_t* cr) {
    Polygon(cr, {{7, 3}, {25, 3}, {17, 16}, {25, 29}, {7, 29}, {15, 16}});
    FillAndOutline(cr, 0xFFFFFF);
    // The sand is a triangle in the lower half, painted without an outline.
    Polygon(cr, {{11, 26}, {21, 26}, {16, 20}});
    Rgb(cr, 0x808000);
    cairo_fill(cr);
}

void FourWayArrow(cairo_t* cr) {
    DoubleArrow(cr, 0);
    DoubleArrow(cr, M_PI / 2);
}

void SizeHorizontal(cairo_t* cr) {
    DoubleArrow(cr, 0);
}
void SizeVertical(cairo_t* cr) {
    DoubleArrow(cr, M_PI / 2);
}
void SizeFalling(cairo_t* cr) {
    DoubleArrow(cr, M_PI / 4);
}
void SizeRising(cairo_t* cr) {
    DoubleArrow(cr, -M_PI / 4);
}

void Illegal(cairo_t* cr) {
    Disc(cr, 0xFFFFFF);
    Rgb(cr, 0xFF0000);
    cairo_set_line_width(cr, 4);
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16, 10, 0, 2 * M_PI);
    // The move starts a new subpath, so no line joins the ring to the slash. The slash ends about
    // 9.9 units from the centre, on the ring of radius 10.
    cairo_move_to(cr, 9, 9);
    cairo_line_to(cr, 23, 23);
    cairo_stroke(cr);
}

void ApplicationIcon(cairo_t* cr) {
    WindowPicture(cr, 0xFFFFFF);
}

void ProgramIcon(cairo_t* cr) {
    WindowPicture(cr, 0xCCCCCC);
    Bar(cr, 7, 15, 18, 9, 0x000000);
    Bar(cr, 9, 17, 4, 2, 0x00FF00);
}

void InformationIcon(cairo_t* cr) {
    Disc(cr, 0x0000FF);
    Bar(cr, 14.5, 7, 3, 3, 0xFFFFFF);
    Bar(cr, 14.5, 12, 3, 13, 0xFFFFFF);
}

void QuestionIcon(cairo_t* cr) {
    Disc(cr, 0x008000);
    Rgb(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    // The arc starts at the left, runs 252 degrees clockwise over the top and ends at the lower
    // right; cairo_line_to then leads from there down to the stem's end.
    cairo_arc(cr, 16, 12, 5, M_PI, M_PI * 2.4);
    cairo_line_to(cr, 16, 20);
    cairo_stroke(cr);
    Bar(cr, 14.5, 22, 3, 3, 0xFFFFFF);
}

void ErrorIcon(cairo_t* cr) {
    Disc(cr, 0xFF0000);
    Rgb(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 3.5);
    // Disc's final stroke has emptied the path, so only the cross is stroked here.
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 22, 22);
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 10, 22);
    cairo_stroke(cr);
}

void WarningIcon(cairo_t* cr) {
    Polygon(cr, {{16, 2}, {30, 29}, {2, 29}});
    FillAndOutline(cr, 0xFFFF00);
    // The stroke and the dot below it are 3 wide from 14.5, which centres them on x = 16.
    Bar(cr, 14.5, 10, 3, 11, 0x000000);
    Bar(cr, 14.5, 23, 3, 3, 0x000000);
}

}  // namespace platform::gpi::shapes
