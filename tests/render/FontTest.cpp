// The faces text is drawn with: the Simplified Chinese face of Noto Sans CJK, and the
// fallback per code point to the symbol and emoji faces.

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "RenderFixture.h"
#include "render/TextLayout.h"
#include "support/CaseName.h"

using render::Face;
using render::FontLibrary;

namespace {

using test::PrintTo;

// Adds nothing of its own; it names the suite and gives the parameterised tests below a base. The
// fonts and glyphs come from the fixture.
class FontTest : public RenderFixture {};

TEST_F(FontTest, TextFaceIsTheSimplifiedChineseFaceOfItsCollection)
{
    ASSERT_TRUE(fonts->has(Face::Text));
    EXPECT_EQ(fonts->face(Face::Text).family, "Noto Sans CJK SC");
    TTF_Font* f = fonts->Font(Face::Text, 32);
    // Stops here when the font did not open, before the pointer is handed to SDL_ttf.
    ASSERT_NE(f, nullptr);
    // The collection's first face is the Japanese one; the opened face must be SC itself.
    EXPECT_STREQ(TTF_FontFaceFamilyName(f), "Noto Sans CJK SC");
    EXPECT_TRUE(fonts->has(Face::Emoji));
    EXPECT_TRUE(fonts->has(Face::TextBold));
}

struct FaceCase {
    char32_t cp;
    Face face;
    // At least four hex digits, so 'A' gives U0041 and '💰' gives U1F4B0. Only letters and digits
    // appear, as gtest requires of test names. The cast is there because fmt does not format
    // char32_t as a number.
    std::string Name() const { return fmt::format("U{:04X}", static_cast<std::uint32_t>(cp)); }
};

class FaceForCodePoint : public FontTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceForCodePoint, PicksTheFirstFaceThatHasIt)
{
    const char32_t cp = GetParam().cp;
    // The emoji preference is derived from the code point itself: '💰' goes to the emoji face,
    // while '⚠' and '★' stay with the text face and '✖' falls through to the symbol face.
    EXPECT_EQ(fonts->FaceFor(cp, false, FontLibrary::DefaultEmoji(cp)), GetParam().face) << static_cast<unsigned>(cp);
}

INSTANTIATE_TEST_SUITE_P(TheGamesTexts, FaceForCodePoint,
                         ::testing::Values(FaceCase{U'直', Face::Text}, FaceCase{U'，', Face::Text},
                                           FaceCase{U'）', Face::Text}, FaceCase{U'A', Face::Text},
                                           FaceCase{U'💰', Face::Emoji}, FaceCase{U'⏰', Face::Emoji},
                                           FaceCase{U'🔄', Face::Emoji}, FaceCase{U'✖', Face::Symbol},
                                           FaceCase{U'★', Face::Text}, FaceCase{U'⚠', Face::Text}),
                         CaseName{});

TEST_F(FontTest, EmojiKeepTheirColoursAndTheTextSize)
{
    const render::Glyph& money = glyphs->Get(U'💰', 32, false, true);
    ASSERT_NE(money.surface, nullptr);
    EXPECT_TRUE(money.colored);
    EXPECT_NEAR(money.surface->h, 37, 2);  // about the text's height, not the bitmap's 128
    const render::Glyph& zi = glyphs->Get(U'字', 32, false, false);
    EXPECT_FALSE(zi.colored);
    // A Chinese character takes a full square, so its advance equals the pixel size.
    EXPECT_EQ(zi.advance, 32);
}

// Doubling the size must double the layout, give or take rounding. The box of 2000 pixels keeps
// the four characters on one line at both sizes, about 224 pixels at 56.
TEST_F(FontTest, TextIsSetAtTheRealPixelSize)
{
    render::TextStyle style;
    style.boxWidth = 2000;
    style.pixelSize = 28;
    const auto small = render::TextLayout::Lay(*glyphs, "新人策划", style);
    style.pixelSize = 56;
    const auto big = render::TextLayout::Lay(*glyphs, "新人策划", style);
    EXPECT_NEAR(big.height, 2 * small.height, 2);
    ASSERT_EQ(small.glyphs.size(), 4u);
    EXPECT_NEAR(big.glyphs[3].x, 2 * small.glyphs[3].x, 1);
}

// Tags take no room and produce no glyphs, so index 2 is the "+" right after the two characters of
// "体力".
TEST_F(FontTest, RichTextColoursTheirGlyphsAndWrapsAtTheBox)
{
    render::TextStyle style;
    style.pixelSize = 20;
    style.boxWidth = 100;  // five characters a line
    style.color = engine::widgets::Color::Black();
    const auto block = render::TextLayout::Lay(*glyphs, "体力<color=#F5A623>+10</color>，今天的工作完成了。", style);
    EXPECT_EQ(block.lines, 3);
    // The two extra pixels allow for a glyph's image reaching slightly past its advance.
    for (const auto& g : block.glyphs) EXPECT_LE(g.x + g.glyph->surface->w, 100 + 2);
    ASSERT_GE(block.glyphs.size(), 5u);
    EXPECT_EQ(block.glyphs[2].tint.r, 0xF5);  // "+"
    EXPECT_EQ(block.glyphs[0].tint.r, 0x00);
}

// Ten characters at 40 pixels need 400, twice the box. With wrapping off the size has to give way:
// 200 / 10 = 20, which is above the minimum of 10, so the box decides and not the limit.
TEST_F(FontTest, ShrinksToFitWhenTheLabelAllows)
{
    render::TextStyle style;
    style.pixelSize = 40;
    style.minPixelSize = 10;
    style.wrap = false;
    style.boxWidth = 200;
    style.boxHeight = 60;
    const auto block = render::TextLayout::Lay(*glyphs, "一二三四五六七八九十", style);
    EXPECT_LE(block.width, 200);
    EXPECT_EQ(block.pixelSize, 20);
}

}  // namespace
