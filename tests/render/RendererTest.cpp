// Drawing trees into memory: texts stay in their rectangles, pictures of both kinds show, a
// missing one is logged once, and drawing an unchanged tree again rasterises nothing.

#include <SDL_image.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/Panel.h"
#include "support/TempFolder.h"

using namespace engine::widgets;

namespace {

// The opaque ARGB form of the colour the fixture gives the tree. Change both together, or Ink
// takes the whole surface for ink.
constexpr Uint32 BACKGROUND = 0xFFF4F1EA;

// Ink is meaningful only on a target shaped like the 720×1280 reference area: on other shapes the
// black letterbox bands would count as ink too.
class RendererTest : public RenderFixture {
protected:
    RendererTest() { tree.SetBackground(*Color::ParseHtml("#F4F1EA")); }

    // Bounding box of the pixels that differ from the background.
    static SDL_Rect Ink(SDL_Surface* s)
    {
        // The box starts inside out, so the first differing pixel sets all four edges. If none
        // differs, x1 is still -1 and the result is an empty box.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                if (Pixel(s, x, y) == BACKGROUND) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        // Both edges are inclusive, hence the added one: ink from column 100 to column 399 is 300
        // wide.
        return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    WidgetTree tree;
};

TEST_F(RendererTest, LongTextStaysInsideItsRectangle)
{
    auto& label = tree.root().AddChild<Label>("l");
    label.SetLayout(RectLayout::At({100, 200}, {300, 90}));
    label.SetText("一段放不下的长文字，会被换成好几行，超出的部分不画在框外面。Overflowing words too.");
    label.SetFontSize(30);
    // At this size one layout unit is one pixel, so the rectangle's far edges, 100 + 300 and 200 +
    // 90, can be compared directly as 400 and 290.
    render::OffscreenRenderer target(*glyphs, 720, 1280);
    ASSERT_TRUE(target.ok());
    target.Draw(tree);
    const SDL_Rect ink = Ink(target.surface());
    ASSERT_GT(ink.w, 0);
    EXPECT_GE(ink.x, 100);
    EXPECT_GE(ink.y, 200);
    EXPECT_LE(ink.x + ink.w, 400);
    EXPECT_LE(ink.y + ink.h, 290);
}

TEST_F(RendererTest, AnUnchangedTreeIsRedrawnFromTheCache)
{
    // Each text carries its number, so no two labels could share a texture, and the last one ends
    // at 1140 + 50 = 1190, still within the 1280 units of height. That is why exactly 20 are
    // expected.
    for (int i = 0; i < 20; ++i) {
        auto& l = tree.root().AddChild<Label>("l" + std::to_string(i));
        l.SetLayout(RectLayout::At({20, 60.0f * static_cast<float>(i)}, {680, 50}));
        l.SetText("第" + std::to_string(i) + "行 💰+120 元");
    }
    // The same target serves all three draws, because the counter and the cached textures are
    // reached through its renderer.
    render::OffscreenRenderer target(*glyphs, 1080, 1920);
    target.Draw(tree);
    const auto first = target.renderer().text().rasterised();
    EXPECT_EQ(first, 20u);
    // A count that stays the same means every text came from the cache; any new rasterising would
    // raise it.
    target.Draw(tree);
    EXPECT_EQ(target.renderer().text().rasterised(), first);
    // A fade changes only the alpha: no new texture either.
    static_cast<Label&>(*tree.root().children()[0]).SetAlpha(0.3f);
    target.Draw(tree);
    EXPECT_EQ(target.renderer().text().rasterised(), first);
}

TEST_F(RendererTest, PngAndSvgPicturesShowAndAMissingOneIsLoggedOnce)
{
    TempFolder folder;
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, 0xFFFF0000);
    ASSERT_EQ(IMG_SavePNG(red, (folder / "red.png").c_str()), 0);
    SDL_FreeSurface(red);
    std::ofstream(folder / "blue.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                          "<rect width='10' height='10' fill='#0000FF'/></svg>";

    // The squares are 100 wide and start at 0, 200 and 400, so the points sampled below, at x 50,
    // 250 and 450 and y 150, are their centres, away from scaled edges.
    auto add = [&](const std::string& file, float x) {
        auto& i = tree.root().AddChild<Image>(file);
        i.SetLayout(RectLayout::At({x, 100}, {100, 100}));
        i.SetPicture(Picture((folder / file).string()));
    };
    add("red.png", 0);
    add("blue.svg", 200);
    add("gone.png", 400);
    // Capturing starts before the first draw and spans both, so the single warning shows that the
    // second draw does not report the missing file again.
    engine::LogCapture log;
    render::OffscreenRenderer target(*glyphs, 720, 1280);
    target.Draw(tree);
    target.Draw(tree);
    EXPECT_EQ(Pixel(target.surface(), 50, 150), 0xFFFF0000u);
    EXPECT_EQ(Pixel(target.surface(), 250, 150), 0xFF0000FFu);
    // The missing picture leaves the background as it was; no placeholder is drawn.
    EXPECT_EQ(Pixel(target.surface(), 450, 150), BACKGROUND);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsPart("gone.png"));
}

TEST_F(RendererTest, LetterboxBandsAreBlackAndHiddenPanelsDrawNothing)
{
    auto& panel = tree.root().AddChild<Panel>("p");
    panel.SetLayout(RectLayout::Fill());
    panel.SetColor(Color::White());
    auto& hidden = tree.root().AddChild<Panel>("h");
    hidden.SetLayout(RectLayout::Fill());
    hidden.SetColor(Color::Black());
    hidden.SetActive(false);
    // The reference area is scaled by 1080 / 1280 = 0.84375, which makes its 720 units 607.5
    // pixels wide. Centred, it begins at (1920 - 607.5) / 2 = 656.25, so column 656 is the first
    // inside and 655 the last of the band.
    render::OffscreenRenderer target(*glyphs, 1920, 1080);
    target.Draw(tree);
    SDL_Surface* s = target.surface();
    EXPECT_EQ(Pixel(s, 10, 540), 0xFF000000u);      // left band
    EXPECT_EQ(Pixel(s, 1910, 540), 0xFF000000u);    // right band
    EXPECT_EQ(Pixel(s, 960, 540), 0xFFFFFFFFu);     // the panel, not the hidden one over it
    EXPECT_EQ(Pixel(s, 656, 0), 0xFFFFFFFFu);       // first column of the reference area
    EXPECT_EQ(Pixel(s, 655, 0), 0xFF000000u);
}

TEST_F(RendererTest, APressedButtonDrawsLowerWithItsLabel)
{
    auto& button = tree.root().AddChild<Button>("btnYes");
    button.SetLayout(RectLayout::At({100, 100}, {200, 80}));
    button.SetColor(Color::Clear());  // the ink is the label's alone
    // The label is a child of the button and is never pressed itself, so any movement of the ink
    // has to be passed down from its parent.
    auto& caption = button.AddChild<Label>("btnYesLabel");
    caption.SetLayout(RectLayout::Fill());
    caption.SetText("是");
    caption.SetColor(Color::Black());
    render::OffscreenRenderer target(*glyphs, 720, 1280);
    target.Draw(tree);
    const SDL_Rect resting = Ink(target.surface());
    // At 1.0 the button goes down by the full PRESS_DEPTH, which at this target size is also the
    // distance in pixels.
    tree.SetPressed(&button, 1.0f);
    target.Draw(tree);
    const SDL_Rect pressed = Ink(target.surface());
    EXPECT_GT(resting.h, 0);
    EXPECT_EQ(pressed.y, resting.y + static_cast<int>(PRESS_DEPTH)) << "the label goes down with its button";
    EXPECT_EQ(pressed.x, resting.x);
    // An equal height shows that the label was moved as a whole, neither squeezed nor cut off.
    EXPECT_EQ(pressed.h, resting.h);
    // Releasing has to bring the label back to its resting row, so the offset cannot build up over
    // repeated presses.
    tree.SetPressed(nullptr, 0.0f);
    target.Draw(tree);
    EXPECT_EQ(Ink(target.surface()).y, resting.y);
}

}  // namespace
