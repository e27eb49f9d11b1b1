/*
 * Pins the numbers of the widget layout, the slider and the motions, with trees built in memory. A
 * layout test adds widgets under the root, runs UpdateLayout() and then reads rect(), whose y
 * grows downwards. A motion test starts a sequence on a runner and hands the result to the tree
 * with Track(), so that moving() counts it and SettleMotions() can finish it. Time passes only
 * when RisingCard::Frame() is called, so each step is exact.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetTree.h"

#include <gtest/gtest.h>

using namespace engine::widgets;

namespace {

// With both anchors on one point the box keeps its own size, and pos is the way from that point to
// the box's pivot. For the corner case below the anchor is (500, 800), the pivot lands on (490,
// 790), and taking off the 50x20 box gives (440, 770).
RectLayout Fixed(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size)
{
    RectLayout l;
    l.anchorMin = l.anchorMax = anchor;
    l.pivot = pivot;
    l.position = pos;
    l.size = size;
    return l;
}

TEST(RectLayout, FixedAndStretchingAxes)
{
    const Rect parent{100, 200, 400, 600};
    // Bottom-right corner, pivot at the box's own bottom-right: 10 in from both edges.
    EXPECT_EQ(Fixed({1, 1}, {1, 1}, {-10, -10}, {50, 20}).Resolve(parent), (Rect{440, 770, 50, 20}));
    // Centred box.
    EXPECT_EQ(Fixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}).Resolve(parent), (Rect{250, 480, 100, 40}));
    // Full width strip at the top, inset 16 left and right.
    RectLayout strip;
    // The anchors differ in x only, so the width comes from the parent less the offsets, 400 - 16
    // - 16 = 368, while the height is taken from size. Offsets run left, top, right, bottom.
    strip.anchorMin = {0, 0};
    strip.anchorMax = {1, 0};
    strip.size = {0, 80};
    strip.offsets = {16, 0, 16, 0};
    EXPECT_EQ(strip.Resolve(parent), (Rect{116, 200, 368, 80}));
    EXPECT_EQ(RectLayout::Fill({10, 20, 30, 40}).Resolve(parent), (Rect{110, 220, 360, 540}));
}

TEST(ContainerLayout, ListsSkipHiddenChildrenAndStretchAcross)
{
    WidgetTree tree;
    auto& list = tree.root().AddChild<Container>("list");
    list.SetLayout(RectLayout::At({20, 100}, {300, 1000}));
    list.SetArrangement(ContainerLayout::Vertical);
    // The padding leaves 300 - 20 = 280 across, starting at x = 30, so the 100 wide panel is
    // centred at 30 + 90 = 120.
    list.SetPadding({10, 5, 10, 5});
    list.SetSpacing({0, 8});
    list.SetCrossAlign(CrossAlign::Center);
    auto& a = list.AddChild<Panel>("a");
    a.SetLayout(RectLayout::At({0, 0}, {100, 40}));
    auto& hidden = list.AddChild<Panel>("hidden");
    hidden.SetLayout(RectLayout::At({0, 0}, {100, 500}));
    // A hidden child takes neither its height nor a gap, so the content length below counts one
    // gap of 8, not two.
    hidden.SetActive(false);
    auto& b = list.AddChild<Panel>("b");
    RectLayout stretch;
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 0};
    stretch.size = {0, 60};
    b.SetLayout(stretch);
    tree.UpdateLayout();

    EXPECT_EQ(a.rect(), (Rect{120, 105, 100, 40}));    // centred across 280
    EXPECT_EQ(b.rect(), (Rect{30, 153, 280, 60}));     // 105 + 40 + 8, full inner width
    EXPECT_FLOAT_EQ(list.contentLength(), 5 + 40 + 8 + 60 + 5);

    hidden.SetActive(true);
    tree.UpdateLayout();
    EXPECT_FLOAT_EQ(b.rect().y, 105 + 40 + 8 + 500 + 8);
}

TEST(ContainerLayout, GridFillsRowsAndScrollStaysInsideContent)
{
    WidgetTree tree;
    auto& grid = tree.root().AddChild<Container>("grid");
    grid.SetLayout(RectLayout::At({0, 0}, {330, 200}));
    grid.SetArrangement(ContainerLayout::Grid);
    // Three columns need 3 * 100 + 2 * 10 = 320, and a fourth would need 430. Child 4 is therefore
    // in the second row and column, child 6 starts the third row, and three rows make a content
    // length of 320.
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetScrollable(true);
    for (int i = 0; i < 7; ++i) grid.AddChild<Panel>("cell" + std::to_string(i));
    tree.UpdateLayout();
    // 330 wide fits three columns of 100 with gaps of 10.
    EXPECT_EQ(grid.child(4)->rect(), (Rect{110, 110, 100, 100}));
    EXPECT_EQ(grid.child(6)->rect(), (Rect{0, 220, 100, 100}));
    EXPECT_FLOAT_EQ(grid.contentLength(), 320);

    grid.ScrollBy(1000);
    tree.UpdateLayout();
    EXPECT_FLOAT_EQ(grid.scrollOffset(), 120);  // 320 of content in a 200 high view
    EXPECT_FLOAT_EQ(grid.child(0)->rect().y, -120);
    // The offset is read without another layout pass, so ScrollBy() has to apply the limit itself.
    grid.ScrollBy(-5000);
    EXPECT_FLOAT_EQ(grid.scrollOffset(), 0);
}

TEST(WidgetTree, RevisionMovesOnlyOnRealChanges)
{
    WidgetTree tree;
    auto& label = tree.root().AddChild<Label>("l");
    label.SetText("早上好");
    tree.UpdateLayout();
    // Taken after the layout pass, so that the first text and the pass itself are already counted.
    const auto before = tree.revision();
    label.SetText("早上好");
    label.SetActive(true);
    label.SetOpacity(1.0f);
    EXPECT_EQ(tree.revision(), before);
    label.SetAlpha(0.5f);
    EXPECT_GT(tree.revision(), before);
}

TEST(WidgetTree, TheTextScaleSetsEveryLabelLargerButLetsItShrinkAsFarAsBefore)
{
    WidgetTree tree;
    auto& title = tree.root().AddChild<Label>("title");
    // Only the title has a minimum of its own. At 1.3 it grows from 36 to 46.8 and may still
    // shrink to 26, while the caption grows from 22 to 28.6 and gets 22 as its minimum.
    title.SetFontSize(36);
    title.SetMinFontSize(26);
    auto& caption = tree.root().AddChild<Label>("caption");
    caption.SetFontSize(22);
    const auto before = tree.revision();
    tree.SetPresentation({.textScale = 1.3f});
    EXPECT_GT(tree.revision(), before) << "every text is laid out again";
    EXPECT_FLOAT_EQ(title.shownFontSize(), 46.8f);
    EXPECT_FLOAT_EQ(title.shownMinFontSize(), 26.0f);
    EXPECT_FLOAT_EQ(caption.shownFontSize(), 28.6f);
    EXPECT_FLOAT_EQ(caption.shownMinFontSize(), 22.0f) << "a label that never shrinks may go back to its own size";
    EXPECT_FLOAT_EQ(caption.fontSize(), 22.0f) << "the scene's own size is kept for the next change";
    tree.SetPresentation({});
    EXPECT_FLOAT_EQ(caption.shownMinFontSize(), 0.0f) << "at the scene's own size it never shrinks";
}

TEST(Slider, KeepsValueInsideRange)
{
    Slider s("s");
    s.SetMaxValue(100);
    s.SetValue(150);
    EXPECT_FLOAT_EQ(s.value(), 100);
    s.SetValue(-5);
    EXPECT_FLOAT_EQ(s.value(), 0);
    s.SetWholeNumbers(true);
    s.SetValue(42.6f);
    EXPECT_FLOAT_EQ(s.value(), 43);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.43f);
    s.SetMaxValue(20);  // the value follows the range
    EXPECT_FLOAT_EQ(s.value(), 20);
    // A minimum of 50 lifts the maximum from 20 to 50, which leaves a range of no width. The
    // normalized value is then 0, where a plain division would be 0 by 0.
    s.SetMinValue(50);  // and the maximum follows the minimum
    EXPECT_FLOAT_EQ(s.maxValue(), 50);
    EXPECT_FLOAT_EQ(s.value(), 50);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0);
}

TEST(Graphic, InSubtreeFindsHiddenPartsToo)
{
    Panel root("root");
    auto& hidden = root.AddChild<Container>("box");
    hidden.SetActive(false);
    auto& label = hidden.AddChild<Label>("text");
    root.AddChild<Container>("empty");
    // The root itself is part of the result and comes before its descendants. The two containers
    // are left out, but the search still goes through the hidden one to its label.
    const auto parts = Graphic::InSubtree(root);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], &root);
    EXPECT_EQ(parts[1], &label);
}

}  // namespace

namespace {

// A card rising into place, frame by frame as the scene runs sequences.
struct RisingCard {
    RisingCard()
    {
        card.SetLayout(RectLayout::At({24, 344}, {672, 892}));
        // A frame is begun here, so a sequence that a test starts before its first Frame() already
        // has a current one.
        runner.BeginFrame(++frame);
    }
    void Frame(float dt)
    {
        runner.BeginFrame(++frame);
        runner.Tick(dt);
    }
    WidgetTree tree;
    Panel& card = tree.root().AddChild<Panel>("eventPanel");
    engine::SequenceRunner runner;
    std::uint64_t frame = 0;
};

}  // namespace

TEST(Motion, ACardRisesAndFadesInThenRestsInItsPlaceAndTheTreeKnowsWhileItMoves)
{
    struct Case {
        const char* what;
        bool reduceMotion;
        float lowestY;  // where the card starts
    } const cases[] = {{"motion", false, 344 + APPEAR_RISE}, {"reduced motion: a fade only", true, 344}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RisingCard s;
        s.tree.SetPresentation({.reduceMotion = c.reduceMotion});
        s.tree.Track(s.runner.Start(RiseIn(s.card)));
        EXPECT_EQ(s.tree.moving(), 1);
        // No frame has run yet: starting the sequence already puts the card at its first position,
        // so it can't be seen at rest before it rises.
        EXPECT_FLOAT_EQ(s.card.opacity(), 0.0f);
        EXPECT_FLOAT_EQ(s.card.layout().position.y, c.lowestY);
        s.Frame(APPEAR_SECONDS / 2);
        EXPECT_GT(s.card.opacity(), 0.5f) << "it eases out: more than half there at half time";
        // The two steps add up to one and a half times the length, so this also checks that the
        // motion stops at its end and doesn't overshoot.
        s.Frame(APPEAR_SECONDS);
        EXPECT_FLOAT_EQ(s.card.opacity(), 1.0f);
        EXPECT_FLOAT_EQ(s.card.layout().position.y, 344.0f);
        EXPECT_EQ(s.tree.moving(), 0);
    }
}

TEST(Motion, AMotionSettledHalfWayLeavesTheCardInItsPlace)
{
    RisingCard s;
    s.tree.Track(s.runner.Start(RiseIn(s.card)));
    s.Frame(APPEAR_SECONDS / 3);
    s.tree.SettleMotions();
    EXPECT_FLOAT_EQ(s.card.opacity(), 1.0f);
    EXPECT_FLOAT_EQ(s.card.layout().position.y, 344.0f);
    EXPECT_EQ(s.tree.moving(), 0);
}

TEST(Motion, RowsFadeInOneAfterAnotherAndASettledRevealShowsThemAll)
{
    RisingCard s;
    std::vector<Widget*> rows;
    for (const char* name : {"row0", "row1", "row2"}) rows.push_back(&s.card.AddChild<Label>(name));
    s.tree.Track(s.runner.Start(RevealInTurn(rows)));
    auto opacities = [&] {
        std::vector<float> o;
        for (const Widget* r : rows) o.push_back(r->opacity());
        return o;
    };
    EXPECT_EQ(opacities(), (std::vector<float>{0, 0, 0}));
    s.Frame(REVEAL_SECONDS / 2);
    // Exactly half at half time: rows fade in evenly, unlike the card, which eases out.
    EXPECT_EQ(opacities(), (std::vector<float>{0.5f, 0, 0}));
    s.Frame(REVEAL_SECONDS / 2);
    EXPECT_EQ(opacities(), (std::vector<float>{1, 0, 0})) << "the next begins as the one before is in";
    s.Frame(REVEAL_SECONDS / 2);
    EXPECT_EQ(opacities(), (std::vector<float>{1, 0.5f, 0}));
    // Settling finishes the row that is half way and also the one that has not begun.
    s.tree.SettleMotions();
    EXPECT_EQ(opacities(), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(s.tree.moving(), 0u);
}

TEST(Motion, ATappedButtonDipsAndComesBackUpUnlessMotionIsReduced)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        RisingCard s;
        s.tree.SetPresentation({.reduceMotion = reduced});
        const Widget& button = s.card.AddChild<Button>("btnYes");
        // The button is passed as const, so the dip is kept in the tree, as pressed() and
        // pressDepth(), and the button's own layout is not changed.
        s.tree.Track(s.runner.Start(PressDown(s.tree, button)));
        s.Frame(PRESS_SECONDS / 2);
        EXPECT_EQ(s.tree.pressed(), reduced ? nullptr : &button);
        EXPECT_FLOAT_EQ(s.tree.pressDepth(), reduced ? 0.0f : 1.0f) << "deepest half way";
        s.Frame(PRESS_SECONDS / 2);
        EXPECT_EQ(s.tree.pressed(), nullptr);
        EXPECT_EQ(s.tree.moving(), 0u);
    }
}
