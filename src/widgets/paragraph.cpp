#include "widgets/paragraph.h"

namespace talvero {

GTextField& paragraph(Scope& ui, std::string_view text, const Rect& box, TextFormat format, TextAlign align) {
    constexpr int kSmallestType = 14;
    GTextField& field = ui.label(text, format).wrapped(box.w, align);
    while (field.textSize().h > box.h && format.size > kSmallestType) {
        --format.size;
        field.setFormat(format);
    }
    return field.anchoredAt({0, 0.5}, {box.x, box.y + box.h / 2});
}

}  // namespace talvero
