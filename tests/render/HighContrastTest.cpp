// The high-contrast look, colour by colour: what turns white, what turns ink, what keeps its
// colour because it already means something.

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Color.h"
#include "render/HighContrast.h"

namespace {

using engine::widgets::Color;

Color Hex(const char* html) { return *Color::ParseHtml(html); }

TEST(HighContrast, GreyTextTurnsInkOrWhiteByItsSurfaceColouredTextKeepsItsColour)
{
    struct Case {
        const char* text;
        bool onLight;
        const char* shown;
    } const cases[] = {
        {"#6B7380", true, "#2F3A4A"},   // secondary ink on a white card
        {"#6B7380", false, "#FFFFFF"},  // the same on the ink strip
        {"#B8B8B8", true, "#2F3A4A"},   // the disabled grey as text
        {"#2F3A4A", true, "#2F3A4A"},   // ink is already ink
        {"#2F3A4A", false, "#FFFFFF"},  // but not on a dark disabled button
        {"#FFFFFF", true, "#2F3A4A"},   // nor white on paper
        {"#FFFFFF", false, "#FFFFFF"},  // white on ink stays
        {"#C8564C", true, "#C8564C"},   // the low value's red keeps its meaning
        {"#7EBF6D", false, "#7EBF6D"},  // and so does the rise green
        {"#4A90D9", true, "#4A90D9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::contrast::Text(Hex(c.text), c.onLight).ToHtml(), Color::ParseHtml(c.shown)->ToHtml())
            << c.text << (c.onLight ? " on light" : " on dark");
    }
}

TEST(HighContrast, PaperTurnsWhiteAndADisabledButtonDarkEnoughForItsLabel)
{
    EXPECT_EQ(render::contrast::Surface(Hex("#F4F1EA")).ToHtml(), Color::White().ToHtml());
    EXPECT_EQ(render::contrast::Surface(Hex("#FFF8E8")).ToHtml(), Color::White().ToHtml());
    // Borders and the secondary button keep their tone, or they would vanish into the card.
    EXPECT_EQ(render::contrast::Surface(Hex("#E3DED3")).ToHtml(), Hex("#E3DED3").ToHtml());
    EXPECT_EQ(render::contrast::Surface(Hex("#E9E4DA")).ToHtml(), Hex("#E9E4DA").ToHtml());
    EXPECT_EQ(render::contrast::Surface(Hex("#2F3A4A")).ToHtml(), Hex("#2F3A4A").ToHtml());
    EXPECT_FALSE(render::contrast::IsLight(Hex("#4A90D9"))) << "the primary button keeps its white label";
    const Color disabled = render::contrast::DisabledButton(Hex("#B8B8B8"));
    EXPECT_FALSE(render::contrast::IsLight(disabled)) << disabled.ToHtml();
}

}  // namespace
