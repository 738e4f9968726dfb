// Owning handles for Pango objects.
#pragma once

#include <pango/pangocairo.h>

#include <memory>

namespace platform::gpi {

struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct FontDescriptionRelease {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct AttrListRelease {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};

using FontMapPtr = std::unique_ptr<PangoFontMap, GObjectRelease>;
using PangoContextPtr = std::unique_ptr<PangoContext, GObjectRelease>;
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectRelease>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;
using AttrListPtr = std::unique_ptr<PangoAttrList, AttrListRelease>;

}  // namespace platform::gpi
