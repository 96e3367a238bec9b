/*
 * Covers markup parsing, line breaking, the size of text fields and the editing of input. Broken
 * markup and broken UTF-8 are expected to give readable text, not an error. The widths are worked
 * out for the font F9, in which a Chinese character takes 24 units.
 */
#include "platform/unicode.h"
#include "support/bare_stage.h"
#include "widgets/input_field.h"

namespace talvero {
namespace {

using Text = BareStage;

TEST_F(Text, MarkupIsTolerant) {
    // Entities are decoded in a single pass, so an escaped ampersand does not start a new entity.
    // Each broken sequence becomes one U+FFFD: the lone \xff is one, the cut-off \xe4\xb8 another.
    const std::pair<const char*, const char*> cases[] = {
        {"<font color='#ff0000'>红<br/>字", "红\n字"},
        {"</font></font>多余", "多余"},
        {"1 < 2", "1 < 2"},
        {"<img src='x'>图<b>粗</b>", "图粗"},
        {"&lt;&amp;lt;&x", "<&lt;&x"},
        {"坏\xff\xe4\xb8字", "坏\uFFFD\uFFFD字"},
        {"一\r\n二\r三", "一\n二\n三"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(ui().markup(markup).text(), shown);
    const std::string hostile = "<font size='99'>&amp;<br>";
    EXPECT_EQ(ui().markup(escapeMarkup(hostile)).text(), hostile);
}

TEST_F(Text, FontTagsNest) {
    const StyledText text = parseMarkup("a<font color=\"#00FF00\" size=30>b<FONT size='9999'>c</font>d</font>e", F9);
    std::vector<TextFormat> formats;
    for (const StyledCharacter& c : text) formats.push_back(c.format);
    const TextFormat green{30, 0x00FF00};
    // A nested tag inherits the colour it does not set, and an end tag restores the format outside
    // it. The size 9999 is held at 127.
    EXPECT_THAT(formats, testing::ElementsAre(F9, green, TextFormat{127, 0x00FF00}, green, F9));
}

TEST_F(Text, LinesBreakWhereTypesettingAllows) {
    const auto linesOf = [](std::string_view text, double width) {
        const TextLayout layout(plainText(text, F9), F9, width, TextAlign::Left);
        std::vector<std::string> lines;
        for (const auto& line : layout.lines)
            lines.push_back(toUtf8(toCharacters(text).substr(line.begin, line.end - line.begin)));
        return lines;
    };
    // Four characters of 24 fill 96, but the comma would then start the next line, so the fourth
    // moves down with it.
    EXPECT_THAT(linesOf("一二三四，五", 96), testing::ElementsAre("一二三", "四，五")) << "no line starts with a comma";
    EXPECT_THAT(linesOf("购买 VIP12", 96), testing::ElementsAre("购买 ", "VIP12"));
    EXPECT_THAT(linesOf("一二", 5), testing::ElementsAre("一", "二"));
    EXPECT_THAT(linesOf("一\uFFFF二三", 72), testing::ElementsAre("一\uFFFF二", "三")) << "a noncharacter is no end";
}

TEST_F(Text, AFieldFollowsItsContent) {
    GTextField& field = ui().label("一二", F9).centredAt({100, 100});
    EXPECT_EQ(field.width(), 2 * 24 + 4);
    field.setText("一二三四五六");
    EXPECT_EQ(field.bounds().centre(), Point(100, 100));
    EXPECT_LE(field.fitted(100).width(), 100);
}

TEST_F(Text, EditingCountsCharacters) {
    InputField& field = ui().add<InputField>(Size{300, 40}, F9, "请输入").limitedTo(4);
    EXPECT_EQ(field.value(), "请输入");
    tap({250, 20});
    EXPECT_TRUE(device.keyboardShown);

    field.compose("lan");
    // Backspace leaves an open composition alone: its letters are still shown, but are not part of
    // the value yet.
    field.press(Key::Backspace);
    EXPECT_EQ(std::pair(field.text(), field.value()), std::pair(std::string("lan"), std::string()));
    field.insert("岚纪\n");
    field.press(Key::Left);
    // Two characters are in the field already, so the limit of four admits two more at the caret,
    // the invalid byte counting as one.
    field.insert("珀\xff多余");
    EXPECT_EQ(field.value(), "岚珀\uFFFD纪");
    field.press(Key::Backspace);
    field.press(Key::Home);
    field.press(Key::Delete);
    EXPECT_EQ(field.text(), "珀纪");
    render();

    tap({500, 500});
    EXPECT_FALSE(device.keyboardShown);
    tap({250, 20});
    EXPECT_EQ(field.value(), "珀纪") << "only the hint is cleared";
    ui().clear();
    EXPECT_FALSE(device.keyboardShown);
    EXPECT_EQ(stage().focus(), nullptr);
}

}  // namespace
}  // namespace talvero
