/*
 * Checks how marked-up text is split into runs of one colour and weight, and how the same markup
 * is stripped to plain text. Each table row gives a source text and the exact runs expected from
 * it, so a change in splitting, order or styling shows up under that row's name.
 */
#include "engine/widgets/RichText.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

using engine::widgets::Color;
using engine::widgets::RichText;
using engine::widgets::TextRun;

namespace {

using test::PrintTo;

// The parse result is dereferenced unchecked, so these literals must be colours that ParseHtml
// accepts.
const Color ORANGE = *Color::ParseHtml("#F5A623");
const Color RED = *Color::ParseHtml("#FF0000");

struct Case {
    const char* name;
    const char* text;
    // Runs stand in text order, each with its text, its colour (empty when no tag sets one) and
    // whether it is bold. Empty text gives no run at all, not one empty run.
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesRuns)
{
    EXPECT_EQ(RichText::Parse(GetParam().text), GetParam().runs) << GetParam().text;
}

// Closing a tag brings back the style around it: in ColourInsideBold, c is bold again without the
// red. In CrossedTags the bold tag is never closed, so it stays as text and x is red but not bold.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        Case{"Empty", "", {}}, Case{"PlainText", "平常的一天", {{"平常的一天", {}, false}}},
        Case{"ColourRun",
             "体力<color=#F5A623>+10</color>点",
             {{"体力", {}, false}, {"+10", ORANGE, false}, {"点", {}, false}}},
        Case{"BoldRun", "<b>粗</b>细", {{"粗", {}, true}, {"细", {}, false}}},
        // Nested both ways round.
        Case{"ColourInsideBold",
             "<b>a<color=#FF0000>b</color>c</b>",
             {{"a", {}, true}, {"b", RED, true}, {"c", {}, true}}},
        Case{"BoldInsideColour", "<color=#FF0000>a<b>b</b></color>", {{"a", RED, false}, {"b", RED, true}}},
        Case{"ColourInsideColour",
             "<color=#F5A623><color=#FF0000>x</color>y</color>",
             {{"x", RED, false}, {"y", ORANGE, false}}},
        // Quoted and named colours are colours too.
        Case{"QuotedColour", "<color=\"#F5A623\">q</color>", {{"q", ORANGE, false}}},
        Case{"NamedColour", "<color=red>r</color>", {{"r", RED, false}}},
        // Broken tags stay as the text they are.
        Case{"UnclosedBold", "<b>没有关上", {{"<b>没有关上", {}, false}}},
        Case{"StrayClosingTag", "多余的</color>", {{"多余的</color>", {}, false}}},
        Case{"BadColour", "<color=#GG0000>坏颜色</color>", {{"<color=#GG0000>坏颜色</color>", {}, false}}},
        Case{"AngleBracketsInText", "1 < 2 > 0", {{"1 < 2 > 0", {}, false}}},
        Case{"UnknownTag", "<i>斜</i>", {{"<i>斜</i>", {}, false}}},
        // Crossed tags: the closing tag that does not match the innermost open one is text.
        Case{"CrossedTags", "<b><color=#FF0000>x</b></color>", {{"<b>", {}, false}, {"x</b>", RED, false}}},
        Case{"ColourAfterArrow", "12→15<color=#F5A623>(+3)</color>", {{"12→15", {}, false}, {"(+3)", ORANGE, false}}}),
    CaseName{});

TEST(RichText, PlainTextDropsOnlyRealTags)
{
    // The last tag has no partner, so it is kept along with the space before it.
    EXPECT_EQ(RichText::PlainText("<b>卓越</b><color=#C8564C>-5</color> <b>"), "卓越-5 <b>");
}

}  // namespace
