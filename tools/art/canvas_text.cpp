/*
 * Draws strings as outlined, shaded letter paths and emoji as stamped bitmaps. Both start from one
 * helper that builds a layout at a pixel size. Text is then measured by its ink, set about the
 * given point and painted from the outline inwards, while an emoji is scaled once into a group
 * that serves as a mask for its edge and then as the picture itself. The layout context and the
 * bitmap cache belong to a thread, so painting threads share neither.
 */
#include <map>
#include <memory>
#include <string>

#include <pango/pangocairo.h>

#include "art/canvas.h"

namespace talvero::art {
namespace {

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The emoji font holds bitmaps of this size.
constexpr double kEmojiFontSize = 109;
constexpr Size kEmojiBitmap{136, 128};

Layout layOut(std::string_view text, const char* face, double size) {
    thread_local PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    Layout layout(pango_layout_new(context), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(face);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    // The length goes along because a string_view need not end in a null.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

// Measures the ink and not the line height, so text is centred by what the eye sees. The box may
// start away from the layout's origin.
Box inkedBox(const Layout& layout) {
    PangoRectangle inked;
    pango_layout_get_pixel_extents(layout.get(), &inked, nullptr);
    return Box(inked.x, inked.y, inked.width, inked.height);
}

cairo_surface_t* emojiBitmap(std::string_view glyph) {
    thread_local std::map<std::string, cairo_surface_t*> cache;
    // A new glyph gets a null slot, which is filled through this reference. The cache keeps
    // ownership, so callers must not destroy the surface.
    cairo_surface_t*& bitmap = cache[std::string(glyph)];
    if (bitmap) return bitmap;
    bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kEmojiBitmap.w, kEmojiBitmap.h);
    cairo_t* context = cairo_create(bitmap);
    pango_cairo_show_layout(context, layOut(glyph, "Noto Color Emoji", kEmojiFontSize).get());
    cairo_destroy(context);
    return bitmap;
}

}  // namespace

void Canvas::text(std::string_view text, Point at, const Lettering& style) {
    if (text.empty()) return;
    const Layout layout = layOut(text, "LXGW WenKai Bold", style.size);
    const Box inked = inkedBox(layout);
    // Only ever shrinks: ink 200 wide with a maxWidth of 150 gives 0.75, and a maxWidth of 0 sets
    // no limit.
    const double scale = style.maxWidth > 0 && inked.w > style.maxWidth ? style.maxWidth / inked.w : 1;
    // Takes the ink's own offset back out. Ink at x 3 and 40 wide, centred on 100, puts the origin
    // at 77, so the ink covers 80 to 120.
    const Point corner = at - inked.at(style.align == Align::kLeft ? 0 : 0.5, 0.5);
    const Box place = inked.moved(corner.x, corner.y);
    // cairo_stroke uses up the path, so each pass has to trace it again.
    const auto traceAt = [&](Point origin) {
        cairo_new_path(context_);
        cairo_move_to(context_, origin.x, origin.y);
        pango_cairo_layout_path(context_, layout.get());
    };
    turned(at, 0, {scale, scale}, [&](Canvas&) {
        cairo_set_fill_rule(context_, CAIRO_FILL_RULE_WINDING);
        if (style.outline.a > 0) {
            cairo_set_line_width(context_, 2 + style.size / 10);
            dip(style.outline);
            // The lowered copy comes first and thickens the outline below: 2 pixels at size 48.
            // The letters painted afterwards cover the inner half of the stroke.
            for (const double drop : {style.size / 24, 0.0}) {
                traceAt(corner + Point(0, drop));
                cairo_stroke(context_);
            }
        }
        traceAt(corner);
        dip(style.foot.a > 0 ? vertical(place, {style.color, style.foot}) : Ink(style.color));
        cairo_fill_preserve(context_);
        cairo_set_line_width(context_, style.size / 60);  // the face is slender; large captions want more body
        cairo_stroke(context_);
    });
}

void Canvas::emoji(std::string_view glyph, Point centre, double size, Color edge) {
    if (glyph.empty() || size < 1) return;
    // Scaled once, then stamped: scaling is by far the dearer step.
    const double scale = size / kEmojiBitmap.h, reach = std::fmax(1, size / 70);
    cairo_save(context_);
    // Room for the bitmap, which is 136/128 = 1.06 times as wide as high, and for the edge stamps
    // around it. Clipping before the push also keeps the group's surface small.
    trace(around(centre, size * 1.1 + 4 * reach, size + 6 * reach));
    cairo_clip(context_);
    cairo_push_group(context_);
    cairo_translate(context_, centre.x, centre.y);
    cairo_scale(context_, scale, scale);
    cairo_set_source_surface(context_, emojiBitmap(glyph), -kEmojiBitmap.w / 2.0, -kEmojiBitmap.h / 2.0);
    cairo_paint(context_);
    // Popping also undoes the translation and scale set since the push, so the stamps below move
    // in canvas pixels.
    cairo_pattern_t* scaled = cairo_pop_group(context_);
    if (edge.a > 0) {
        dip(edge);
        // The double step down makes the edge heavier at the foot. The mask takes only the
        // bitmap's opacity, and the colour comes from the ink dipped above.
        for (const Point step : {Point(-1, 0), Point(1, 0), Point(0, -1), Point(0, 2)}) {
            cairo_save(context_);
            cairo_translate(context_, std::round(step.x * reach), std::round(step.y * reach));
            cairo_mask(context_, scaled);
            cairo_restore(context_);
        }
    }
    cairo_set_source(context_, scaled);
    cairo_paint(context_);
    cairo_pattern_destroy(scaled);
    cairo_restore(context_);
}

}  // namespace talvero::art
