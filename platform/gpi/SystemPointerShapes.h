// Pictures of the system pointers and icons, drawn with cairo on a 32 x 32 canvas whose origin is its
// upper-left corner (the mini variants are the same drawings at half scale).
#pragma once

#include <cairo.h>

namespace platform::gpi::shapes {

void Arrow(cairo_t* cr);
void TextBeam(cairo_t* cr);
void Hourglass(cairo_t* cr);
void FourWayArrow(cairo_t* cr);
void SizeHorizontal(cairo_t* cr);
void SizeVertical(cairo_t* cr);
void SizeFalling(cairo_t* cr);  // upper-left to lower-right
void SizeRising(cairo_t* cr);   // lower-left to upper-right
void Illegal(cairo_t* cr);
void ApplicationIcon(cairo_t* cr);
void ProgramIcon(cairo_t* cr);
void InformationIcon(cairo_t* cr);
void QuestionIcon(cairo_t* cr);
void ErrorIcon(cairo_t* cr);
void WarningIcon(cairo_t* cr);

}  // namespace platform::gpi::shapes
