// Taps and keys reaching buttons, with the reference space scaled into windows of several shapes.

#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Viewport.h"
#include "engine/widgets/WidgetInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

using namespace engine::widgets;

namespace {

using test::PrintTo;

// A card with two choices over a screen with a button of its own.
class Screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        hud = &tree.root().AddChild<Panel>("hud");
        hud->SetLayout(RectLayout::Fill());
        resign = &AddButton(*hud, "btnResign", {20, 20, 200, 80});
        // The card keeps to the bottom of the screen, whatever its height.
        card = &tree.root().AddChild<Panel>("eventPanel");
        RectLayout low = RectLayout::At({60, -280}, {600, 700});
        low.anchorMin = low.anchorMax = low.pivot = {0, 1};
        card->SetLayout(low);
        card->SetColor(Color::White());
        auto& title = card->AddChild<Label>("title");
        title.SetLayout(RectLayout::At({0, 0}, {600, 100}));
        yes = &AddButton(*card, "btnYes", {40, 500, 240, 120});
        no = &AddButton(*card, "btnNo", {320, 500, 240, 120});
        // The button's label lies over it and must not swallow the tap.
        yes->AddChild<Label>("btnYesLabel").SetLayout(RectLayout::Fill());
    }

    Button& AddButton(Widget& parent, const std::string& name, Rect r)
    {
        auto& b = parent.AddChild<Button>(name);
        b.SetLayout(RectLayout::At({r.x, r.y}, {r.w, r.h}));
        b.onClick.Connect([this, name] { clicks.push_back(name); });
        return b;
    }

    WidgetTree tree;
    WidgetInput input{tree};
    Panel* hud = nullptr;
    Panel* card = nullptr;
    Button* resign = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;
    std::vector<std::string> clicks;
};

struct WindowCase {
    int w;
    int h;
    Rect content;  // where the reference area lands, in window pixels
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

class TapsInWindows : public Screen, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TapsInWindows, LandOnTheButtonUnderThePixel)
{
    const Viewport view(GetParam().w, GetParam().h);
    EXPECT_EQ(view.content(), GetParam().content);
    tree.FitTo(view);
    const float cardTop = view.referenceHeight() - 980;

    // The pixel at the centre of btnNo in this window, mapped back, clicks btnNo.
    const Rect noOnScreen = view.ToWindow(Rect{60 + 320, cardTop + 500, 240, 120});
    const Vec2 noPixel = noOnScreen.center();
    ASSERT_TRUE(view.InContent(noPixel));
    EXPECT_EQ(input.Tap(view.ToReference(noPixel)), no);
    // Just left of btnYes's left edge, on the card: nothing.
    const Rect yesOnScreen = view.ToWindow(Rect{100, cardTop + 500, 240, 120});
    EXPECT_EQ(input.Tap(view.ToReference({yesOnScreen.x - 2, yesOnScreen.center().y})), nullptr);
    EXPECT_EQ(input.Tap(view.ToReference({yesOnScreen.x + 2, yesOnScreen.center().y})), yes);
    // A letterbox band belongs to no widget.
    if (view.content().x > 0) {
        EXPECT_FALSE(view.InContent({view.content().x - 1, view.content().center().y}));
    }
    if (view.content().y > 0) {
        EXPECT_FALSE(view.InContent({view.content().center().x, view.content().y - 1}));
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnNo", "btnYes"}));
}

INSTANTIATE_TEST_SUITE_P(Windows, TapsInWindows,
                         ::testing::Values(WindowCase{720, 1280, {0, 0, 720, 1280}},
                                           WindowCase{1080, 2400, {0, 0, 1080, 2400}},
                                           WindowCase{1170, 2532, {0, 0, 1170, 2532}},
                                           WindowCase{720, 2000, {0, 120, 720, 1760}},
                                           WindowCase{1920, 1080, {656, 0, 608, 1080}},
                                           WindowCase{360, 640, {0, 0, 360, 640}}),
                         CaseName{});

// Up to 9:16 the reference space is 720×1280; a taller window makes it taller, up to 9:22, so
// a phone shows no bands above and below.
TEST(Viewport, TallWindowsGrowTheReferenceHeight)
{
    struct Case {
        int w, h;
        float height, scale;
    };
    for (const Case c : {Case{720, 1280, 1280, 1}, Case{1920, 1080, 1280, 1080.0f / 1280}, Case{1080, 2400, 1600, 1.5f},
                         Case{1170, 2532, 720.0f * 2532 / 1170, 1.625f}, Case{1080, 2640, 1760, 1.5f},
                         Case{1080, 3000, 1760, 1.5f}, Case{1, 1, 1280, 1.0f / 1280}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Viewport view(c.w, c.h);
        EXPECT_FLOAT_EQ(view.referenceHeight(), c.height);
        EXPECT_FLOAT_EQ(view.scale(), c.scale);
    }
}

TEST(Viewport, MapsBothWays)
{
    const Viewport view(1920, 1080);
    const Vec2 p{123.5f, 987.25f};
    const Vec2 back = view.ToReference(view.ToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_FLOAT_EQ(view.scale(), 1080.0f / 1280.0f);
}

TEST_F(Screen, PanelsBlockWhatLiesBelowUnlessInvisible)
{
    auto& modal = tree.root().AddChild<Panel>("resultPanel");
    modal.SetLayout(RectLayout::Fill());
    modal.SetColor(Color{0, 0, 0, 0.5f});
    EXPECT_EQ(input.Tap({400, 850}), nullptr);
    EXPECT_EQ(input.HitTest({400, 850}), &modal);

    modal.SetOpacity(0.0f);  // faded out entirely: taps go through
    EXPECT_EQ(input.Tap({400, 850}), no);
    modal.SetOpacity(1.0f);
    modal.SetColor(Color::Clear());  // nothing drawn: taps go through
    EXPECT_EQ(input.Tap({400, 850}), no);
    modal.SetRaycastTarget(true);  // unless it says otherwise
    EXPECT_EQ(input.Tap({400, 850}), nullptr);
}

TEST_F(Screen, HiddenAndDisabledButtonsTakeNoClick)
{
    no->SetInteractable(false);
    EXPECT_EQ(input.Tap({400, 850}), nullptr);
    EXPECT_EQ(input.HitTest({400, 850}), no);  // still there, still stops the tap
    card->SetActive(false);
    EXPECT_EQ(input.HitTest({400, 850}), nullptr);  // the screen behind draws nothing there
    EXPECT_FALSE(no->Click());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Screen, ClippedChildrenAreNotHitOutsideTheirContainer)
{
    auto& box = tree.root().AddChild<Container>("box");
    box.SetLayout(RectLayout::At({0, 1100}, {100, 100}));
    box.SetClip(true);
    auto& wide = AddButton(box, "wide", {0, 0, 700, 100});
    EXPECT_EQ(input.Tap({50, 1150}), &wide);
    EXPECT_EQ(input.Tap({500, 1150}), nullptr);
}

TEST_F(Screen, NumberKeysPickTheTopmostPanelsButtonsThatCanBePressed)
{
    EXPECT_EQ(input.PressKey(Key::Digit1), yes);
    EXPECT_EQ(input.PressKey(Key::Digit2), no);
    EXPECT_EQ(input.PressKey(Key::Digit3), nullptr);
    // A disabled button takes no number: the next one moves up.
    yes->SetInteractable(false);
    EXPECT_EQ(input.PressKey(Key::Digit1), no);
    EXPECT_EQ(input.PressKey(Key::Digit2), nullptr);
    yes->SetInteractable(true);
    // A fortune card: the two choices hidden, the roll button is the first.
    yes->SetActive(false);
    no->SetActive(false);
    auto& roll = AddButton(*card, "btnRandom", {200, 500, 200, 120});
    EXPECT_EQ(input.PressKey(Key::Digit1), &roll);
    // No card: the screen's own buttons.
    card->SetActive(false);
    EXPECT_EQ(input.PressKey(Key::Digit1), resign);
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnYes", "btnNo", "btnNo", "btnRandom", "btnResign"}));
}

// The save slots: a card on a dimmer, each slot a panel of its own with its button. The keys
// act on the whole sheet, not on the last row alone.
TEST_F(Screen, KeysReachEveryRowOfAPanelMadeOfPanels)
{
    auto& dimmer = tree.root().AddChild<Panel>("saveSlotPanel");
    dimmer.SetLayout(RectLayout::Fill());
    auto& sheet = dimmer.AddChild<Panel>("saveSlotCard");
    sheet.SetLayout(RectLayout::At({20, 200}, {680, 900}));
    Button* close = &AddButton(sheet, "saveSlotClose", {560, 0, 120, 80});
    std::vector<Button*> order{close};
    for (int i = 0; i < 3; ++i) {
        auto& row = sheet.AddChild<Panel>("slot" + std::to_string(i + 1) + "Root");
        row.SetLayout(RectLayout::At({0, 100.0f + 250.0f * i}, {680, 230}));
        order.push_back(&AddButton(row, "slot" + std::to_string(i + 1) + "Btn", {440, 80, 220, 100}));
    }
    EXPECT_EQ(&input.TopmostPanel(), &dimmer);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(input.PressKey(static_cast<Key>(static_cast<int>(Key::Digit1) + static_cast<int>(i))), order[i]);
        input.PressKey(Key::Tab);
        EXPECT_EQ(input.focused(), order[i]);
    }
}

TEST_F(Screen, EnterConfirmsTheFocusedButtonTabMovesIt)
{
    EXPECT_EQ(input.PressKey(Key::Enter), yes);  // nothing focused: the first
    input.PressKey(Key::Tab);
    EXPECT_EQ(input.focused(), yes);
    input.PressKey(Key::Tab);
    EXPECT_EQ(input.focused(), no);
    EXPECT_EQ(input.PressKey(Key::Space), no);
    input.PressKey(Key::Tab);  // wraps
    EXPECT_EQ(input.focused(), yes);
    yes->SetInteractable(false);
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(input.PressKey(Key::Enter), no);  // the first that can be pressed
    EXPECT_TRUE(input.focusShown());
}

TEST_F(Screen, FocusOnADestroyedButtonIsForgotten)
{
    input.PressKey(Key::Tab);
    ASSERT_EQ(input.focused(), yes);
    yes->Destroy();
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(input.PressKey(Key::Enter), no);
}

// A panel that has just appeared ignores taps and keys for the guard's length, whichever of
// its children they reach; panels shown before, and a tree that keeps no time, take them.
TEST_F(Screen, APanelJustShownTakesNoTapsOrKeysForAMoment)
{
    card->SetActive(false);
    tree.SetNow(10.0);
    card->SetActive(true);
    EXPECT_EQ(input.Tap({400, 850}), nullptr);
    EXPECT_EQ(input.PressKey(Key::Digit1), nullptr);
    EXPECT_EQ(input.PressKey(Key::Enter), nullptr);
    EXPECT_EQ(input.Tap({100, 50}), resign);  // the screen below the card was there before

    tree.SetNow(10.0 + WidgetInput::APPEAR_GUARD_SECONDS / 2);
    EXPECT_EQ(input.Tap({400, 850}), nullptr);
    EXPECT_NEAR(input.GuardLeft(*no), WidgetInput::APPEAR_GUARD_SECONDS / 2, 1e-9);

    tree.SetNow(10.0 + WidgetInput::APPEAR_GUARD_SECONDS);
    EXPECT_EQ(input.KeyGuardLeft(), 0.0);
    EXPECT_EQ(input.Tap({400, 850}), no);
    EXPECT_EQ(input.PressKey(Key::Digit1), yes);
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnResign", "btnNo", "btnYes"}));
}

// A result is closed with one tap wherever it lands: the panel's own buttons keep their taps,
// the rest of the panel clicks its tap button, under the same appear guard, and a tap button
// that is hidden or disabled clicks nothing.
TEST_F(Screen, APanelsTapButtonTakesTapsAnywhereElseOnIt)
{
    tree.UpdateLayout();
    const Vec2 onTitle = tree.Find("title")->rect().center();
    EXPECT_EQ(input.Tap(onTitle), nullptr);

    card->SetTapButton("btnNo");
    EXPECT_EQ(input.Tap(onTitle), no);
    EXPECT_EQ(input.Tap(yes->rect().center()), yes);

    card->SetActive(false);
    tree.SetNow(10.0);
    card->SetActive(true);
    EXPECT_EQ(input.Tap(onTitle), nullptr);
    tree.SetNow(10.0 + WidgetInput::APPEAR_GUARD_SECONDS);
    EXPECT_EQ(input.Tap(onTitle), no);

    no->SetInteractable(false);
    EXPECT_EQ(input.Tap(onTitle), nullptr);
    no->SetInteractable(true);
    no->SetActive(false);
    EXPECT_EQ(input.Tap(onTitle), nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnNo", "btnYes", "btnNo"}));
}

TEST(KeyNames, RoundTrip)
{
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const auto k = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(k)), k);
    }
    EXPECT_EQ(KeyFromName("F1"), Key::F1);
    EXPECT_EQ(KeyFromName("Enter"), Key::Enter);
    EXPECT_EQ(KeyFromName("ctrl"), std::nullopt);
}

}  // namespace

TEST_F(Screen, EveryClickIsAnnouncedAfterTheButtonsOwnHandler)
{
    std::vector<std::string> heard;
    input.onButtonClicked.Connect([&](Button& b) { heard.push_back(b.name() + " after " + clicks.back()); });
    input.Tap({400, 850});
    input.PressKey(Key::Digit1);
    no->SetInteractable(false);
    input.Tap({400, 850});  // a disabled button clicks nothing, so nothing is heard
    EXPECT_EQ(heard, (std::vector<std::string>{"btnNo after btnNo", "btnYes after btnYes"}));
}
