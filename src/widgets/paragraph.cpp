/*
 * Fits wrapped text to a box by measuring it and lowering the type size.
 */
#include "widgets/paragraph.h"

namespace talvero {

void shrinkToHeight(TextField& field, double height) {
    constexpr int kSmallestType = 14;
    TextFormat format = field.format();
    // Measures again after each single step. At size 14 it stops even if the text is still too
    // tall, and smaller type is left as it is.
    while (field.textSize().h > height && format.size > kSmallestType) {
        --format.size;
        field.setFormat(format);
    }
}

GTextField& paragraph(Scope& ui, std::string_view text, const Rect& box, TextFormat format, TextAlign align) {
    GTextField& field = ui.label(text, format).wrapped(box.w, align);
    shrinkToHeight(field, box.h);
    return field.anchoredAt({0, 0.5}, {box.x, box.y + box.h / 2});
}

}  // namespace talvero
