#include "gpi/TextLayouts.h"

#include <cmath>
#include <cstdlib>
#include <list>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "gpi/PangoHandles.h"

namespace platform::gpi {
namespace {

// Enough for every title, button and menu text that a screen shows at once, and the prefixes that word
// breaking measures.
constexpr std::size_t kCapacity = 512;

LONG Pixels(int pangoUnits) {
    return static_cast<LONG>(std::lround(static_cast<double>(pangoUnits) / PANGO_SCALE));
}

FontDescriptionPtr Describe(const std::string& family, int pixels, bool bold, bool italic) {
    FontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), family.c_str());
    pango_font_description_set_absolute_size(description.get(), pixels * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// FreeType rounds a hinted advance to 1/64 pixel before cairo rounds it to a whole pixel; HarfBuzz's
// advance is rounded once, and so is now and then a pixel narrower. Each glyph takes its font's own hinted
// advance where the two differ by that rounding only (marks that shaping gave no advance keep none), so
// that a text is as wide as the font's metrics and glyph extents say.
void UseHintedAdvances(PangoLayoutLine* line) {
    for (GSList* r = line->runs; r; r = r->next) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        cairo_scaled_font_t* scaled =
            pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
        if (!scaled) continue;
        for (PangoGlyphInfo& info : std::span(run->glyphs->glyphs, run->glyphs->num_glyphs)) {
            if (info.geometry.width == 0 || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) continue;
            cairo_glyph_t glyph{info.glyph, 0, 0};
            cairo_text_extents_t extents;
            cairo_scaled_font_glyph_extents(scaled, &glyph, 1, &extents);
            int hinted = static_cast<int>(std::lround(extents.x_advance * PANGO_SCALE));
            if (std::abs(hinted - info.geometry.width) <= PANGO_SCALE) info.geometry.width = hinted;
        }
    }
}

// The fonts, one Pango context and the most recently used layouts. Pango's objects are not thread-safe:
// every use runs under the lock.
class TextLayouts {
  public:
    static TextLayouts& Instance() {
        static TextLayouts layouts;
        return layouts;
    }

    LayoutFontId AddFont(FontDescriptionPtr description) {
        std::lock_guard lock(mutex_);
        fonts_.push_back(std::move(description));
        return static_cast<LayoutFontId>(fonts_.size() - 1);
    }

    // Calls `use` with the laid-out text, under the lock.
    template <typename Use>
    auto With(LayoutFontId font, std::string_view utf8, Use use) {
        std::lock_guard lock(mutex_);
        return use(Layout(font, utf8));
    }

  private:
    TextLayouts();

    struct Entry {
        std::string key;
        LayoutPtr layout;
    };

    PangoLayout* Layout(LayoutFontId font, std::string_view utf8);
    LayoutPtr Lay(LayoutFontId font, std::string_view utf8) const;

    std::mutex mutex_;
    FontMapPtr fontMap_;
    PangoContextPtr context_;
    AttrListPtr attributes_;
    std::vector<FontDescriptionPtr> fonts_;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

// Hinted metrics give whole-pixel advances, as the platform's font metrics do; the other options (hinting,
// antialiasing) are fontconfig's, as for every font the platform loads.
TextLayouts::TextLayouts()
    : fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_.get())),
      attributes_(pango_attr_list_new()) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    pango_attr_list_insert(attributes_.get(), pango_attr_font_features_new("kern 0, liga 0, clig 0"));
}

LayoutPtr TextLayouts::Lay(LayoutFontId font, std::string_view utf8) const {
    LayoutPtr layout(pango_layout_new(context_.get()));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    pango_layout_set_font_description(layout.get(), fonts_[font].get());
    pango_layout_set_attributes(layout.get(), attributes_.get());
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    UseHintedAdvances(pango_layout_get_line_readonly(layout.get(), 0));
    return layout;
}

PangoLayout* TextLayouts::Layout(LayoutFontId font, std::string_view utf8) {
    std::string key(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(utf8);
    if (auto known = index_.find(key); known != index_.end()) {
        recent_.splice(recent_.begin(), recent_, known->second);
        return recent_.front().layout.get();
    }
    if (recent_.size() == kCapacity) {
        index_.erase(recent_.back().key);
        recent_.pop_back();
    }
    LayoutPtr layout = Lay(font, utf8);
    recent_.push_front(Entry{std::move(key), std::move(layout)});
    index_.emplace(recent_.front().key, recent_.begin());
    return recent_.front().layout.get();
}

}  // namespace

LayoutFontId AddLayoutFont(const std::string& family, int pixels, bool bold, bool italic) {
    return TextLayouts::Instance().AddFont(Describe(family, pixels, bold, italic));
}

// The sum of the glyphs' advances: the line's own extents were counted before UseHintedAdvances.
LONG LayoutWidth(LayoutFontId font, std::string_view utf8) {
    if (utf8.empty()) return 0;
    return TextLayouts::Instance().With(font, utf8, [](PangoLayout* layout) {
        int width = 0;
        for (GSList* r = pango_layout_get_line_readonly(layout, 0)->runs; r; r = r->next) {
            width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(r->data)->glyphs);
        }
        return Pixels(width);
    });
}

CharSpan LayoutCharSpan(LayoutFontId font, std::string_view utf8, std::size_t index) {
    return TextLayouts::Instance().With(font, utf8, [index](PangoLayout* layout) {
        PangoRectangle position;
        pango_layout_index_to_pos(layout, static_cast<int>(index), &position);
        if (position.width < 0) {  // a right-to-left character runs from x leftwards
            position.x += position.width;
            position.width = -position.width;
        }
        return CharSpan{Pixels(position.x), Pixels(position.width)};
    });
}

void DrawLayout(cairo_t* cr, double x, double y, LayoutFontId font, std::string_view utf8, bool outline) {
    if (utf8.empty()) return;
    TextLayouts::Instance().With(font, utf8, [&](PangoLayout* layout) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        cairo_move_to(cr, x, y);
        if (outline) {
            pango_cairo_layout_line_path(cr, line);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        } else {
            pango_cairo_show_layout_line(cr, line);
        }
    });
}

}  // namespace platform::gpi
