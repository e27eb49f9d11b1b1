// The small display widgets: stat bars, the life stat block, the clock face and the
// achievement card.

#include <string>

#include <gtest/gtest.h>

#include "engine/Sequence.h"
#include "engine/Text.h"
#include "game/TestScene.h"
#include "ui/widgets/AchievementItemUI.h"
#include "ui/widgets/LifeStatDisplay.h"
#include "ui/widgets/SequentialFadeIn.h"
#include "ui/widgets/StatBarUI.h"
#include "ui/widgets/TimeClockDisplay.h"

namespace {

using engine::widgets::Color;
using engine::widgets::Image;
using engine::widgets::Label;
using engine::widgets::Panel;
using engine::widgets::Picture;
using engine::widgets::RectLayout;
using engine::widgets::Slider;

// Drives the small display widgets directly: each test wires labels, sliders, images and panels to
// a widget object, calls its update method and reads back text, colour, slider range, rotation,
// visibility or height. Mostly the cases sit in tables of inputs and expected results. Time
// matters in two places: a bar's move is stepped through a sequence runner, and the fade-in case
// ticks a whole scene. Placeholder texts such as "?" are written first where a test must tell a
// part that was left alone from one that was rewritten or hidden.
const Color LOW = game::LifeStatDisplay::LowValueColor;

// A hidden label reads "-" whatever its text, so one string comparison covers both visibility and
// content. A visible label whose text is itself "-" would read the same.
std::string Shown(const Label& l) { return l.activeSelf() ? l.text() : "-"; }

TEST(StatBar, RangeValueTextAndColour)
{
    // Without a display string the number itself is shown; with one, that string appears verbatim,
    // as in "1,234,567". The label picks the range: -100 to 500 for the first two rows, 0 to 100
    // for the others. It also decides whether a low value turns red: 5 is red for "体力" but white
    // for "工作质量".
    const struct {
        const char* label;
        int value;
        std::optional<std::string> displayStr;
        float min, max;
        const char* text;
        Color color;
    } cases[] = {
        {"绩效", -50, std::nullopt, -100, 500, "-50", Color::White()},
        {"绩效", 10, std::nullopt, -100, 500, "10", Color::White()},
        {"金钱", 19, std::string("19"), 0, 100, "19", LOW},
        {"金钱", 20, std::string("20"), 0, 100, "20", LOW},  // low where the low-stat question comes
        {"体力", 21, std::nullopt, 0, 100, "21", Color::White()},
        {"金钱", 1234567, std::string("1,234,567"), 0, 100, "1,234,567", Color::White()},
        {"体力", 5, std::nullopt, 0, 100, "5", LOW},
        {"工作质量", 5, std::nullopt, 0, 100, "5", Color::White()},
        {"月薪", 0, std::string("0"), 0, 100, "0", Color::White()},
    };
    Panel bar("statBar0");
    auto& label = bar.AddChild<Label>("statBar0Label");
    auto& slider = bar.AddChild<Slider>("statBar0Slider");
    auto& value = bar.AddChild<Label>("statBar0Value");
    game::StatBarUI ui = game::StatBarUI::FromWidget(bar);
    // The parts are children named after the bar plus Label, Slider and Value. These are
    // assertions because the checks below read the same widgets, and would mean nothing if the bar
    // had bound to others.
    ASSERT_EQ(ui.labelText, &label);
    ASSERT_EQ(ui.slider, &slider);
    ASSERT_EQ(ui.valueText, &value);
    for (const auto& c : cases) {
        // One bar serves all the rows, so each call must also undo the previous one: the range
        // goes from -100..500 back to 0..100, and the red left by 20 must turn white again at 21.
        ui.SetValue(c.label, c.value, c.displayStr);
        EXPECT_EQ(label.text(), c.label);
        EXPECT_EQ(slider.minValue(), c.min) << c.label;
        EXPECT_EQ(slider.maxValue(), c.max) << c.label;
        // The slider is clamped while the text is not: 1234567 leaves the slider at 100 and the
        // label at "1,234,567".
        EXPECT_EQ(slider.value(), std::clamp(static_cast<float>(c.value), c.min, c.max)) << c.label;
        EXPECT_EQ(value.text(), c.text);
        EXPECT_EQ(value.color(), c.color) << c.label << " " << c.value;
    }
}

// The panel has no children, so the bar has nothing to write to. Getting past SetValue without a
// crash is the whole check.
TEST(StatBar, ABarWithoutPartsIsSkipped)
{
    Panel bar("bare");
    game::StatBarUI::FromWidget(bar).SetValue("体力", 10, std::nullopt);
    SUCCEED();
}

// A heads-up bar moving to a new value, frame by frame as the scene runs sequences.
struct MovingBar {
    MovingBar()
    {
        ui.SetValue("体力", 0, std::nullopt);
        runner.BeginFrame(++frame);
    }
    // Every step opens a new frame number before ticking, so the runner never sees the same frame
    // twice. The constructor has already used frame 1.
    void Frame(float dt)
    {
        runner.BeginFrame(++frame);
        runner.Tick(dt);
    }
    // Declaration order matters here: the label, slider and value are created as children of the
    // bar, and FromWidget can find them only if they exist before it runs.
    Panel bar{"hudPower"};
    Label& label = bar.AddChild<Label>("hudPowerLabel");
    Slider& slider = bar.AddChild<Slider>("hudPowerSlider");
    Label& value = bar.AddChild<Label>("hudPowerValue");
    game::StatBarUI ui = game::StatBarUI::FromWidget(bar);
    engine::SequenceRunner runner;
    std::uint64_t frame = 0;
};

std::string Plain(int v) { return std::to_string(v); }

TEST(StatBar, MovesAndCountsToItsValueAndAVitalFallingLowPulsesOnce)
{
    // The move eases out, with three quarters of the distance covered at half time: 80 to 10 gives
    // 80 - 52.5 = 27.5, shown as 28, and 100 to 5100 gives 3850. Only the first row pulses,
    // because there a vital crosses from above 20 to below it; 15 to 5 starts out low already.
    const struct {
        const char* what;
        const char* label;
        int from, to;
        game::StatBarUI::Format format;
        const char* halfway;  // the number at half the move's time
        const char* end;
        bool pulses;
    } cases[] = {
        {"a vital falling low", "体力", 80, 10, Plain, "28", "10", true},
        {"a vital already low falls further", "体力", 15, 5, Plain, "8", "5", false},
        {"a vital rising", "体力", 10, 90, Plain, "70", "90", false},
        {"money on pay day", "金钱", 100, 5100, [](int v) { return engine::text::FormatMoney(v); }, "3,850",
         "5,100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MovingBar b;
        // Taken before the sequence starts, since the pulse recolours the fill and must put back
        // exactly this colour.
        const Color fill = b.slider.fillColor();
        b.runner.Start(game::StatBarUI::MoveTo(b.ui, c.label, c.from, c.to, c.format));
        // The starting number has to be on the bar as soon as the sequence starts, before any time
        // has passed.
        EXPECT_EQ(b.value.text(), c.format(c.from));
        b.Frame(game::BAR_MOVE_SECONDS / 2);
        EXPECT_EQ(b.value.text(), c.halfway);
        b.Frame(game::BAR_MOVE_SECONDS / 2);
        EXPECT_EQ(b.value.text(), c.end);
        b.Frame(game::LOW_PULSE_SECONDS / 2);
        EXPECT_EQ(b.slider.fillColor() == LOW, c.pulses) << "half way through the pulse the fill is the low colour";
        // Half a pulse has already run, so a further full length is certain to pass its end. By
        // then the sequence must have finished and the fill must be restored in every case,
        // pulsing or not.
        b.Frame(game::LOW_PULSE_SECONDS);
        EXPECT_EQ(b.runner.RunningCount(), 0u);
        EXPECT_EQ(b.slider.fillColor(), fill);
    }
}

TEST(StatBar, AMoveStoppedHalfWayShowsTheNewValue)
{
    MovingBar b;
    const Color fill = b.slider.fillColor();
    engine::SequenceHandle moving = b.runner.Start(game::StatBarUI::MoveTo(b.ui, "体力", 80, 10, Plain));
    b.Frame(game::BAR_MOVE_SECONDS + game::LOW_PULSE_SECONDS / 3);  // into the pulse
    // Stopping in mid-pulse must still tidy up: the fill returns to its own colour, while the
    // number, the slider and the red of the low value stay at the final 10.
    moving.Stop();
    EXPECT_EQ(b.value.text(), "10");
    EXPECT_EQ(b.slider.value(), 10.0f);
    EXPECT_EQ(b.value.color(), LOW);
    EXPECT_EQ(b.slider.fillColor(), fill);
}

// One group of the life stat block per stat, all parts present.
struct LifeBlock {
    struct Group {
        Slider bar{"bar"};
        Label oldText{"old"}, deltaText{"delta"}, buffText{"buff"}, newText{"new"};
        Image arrow{"arrow"};
        // Condenses a group into old, delta, buff, new, arrow and bar. "-" is a hidden part, and
        // "none" is a visible arrow that has neither picture. A group nothing has touched reads "?
        // ? ? ? none bar=0/1", the slider's starting state.
        std::string Reads() const
        {
            std::string a = !arrow.activeSelf()               ? "-"
                            : arrow.picture() == Picture("up")   ? "up"
                            : arrow.picture() == Picture("down") ? "down"
                                                                 : "none";
            return Shown(oldText) + " " + Shown(deltaText) + " " + Shown(buffText) + " " + Shown(newText) + " " + a +
                   " bar=" + std::to_string(static_cast<int>(bar.value())) + "/" +
                   std::to_string(static_cast<int>(bar.maxValue()));
        }
    } hunger, mood, health;
    game::LifeStatDisplay display;

    LifeBlock()
    {
        // The pointers are taken by reference so that the lambda fills in the display's own
        // fields. They point into this block's groups, so a copied LifeBlock would still write to
        // the original. The "?" marks texts that no update has reached.
        auto wire = [](Group& g, Slider*& bar, Label*& o, Label*& d, Label*& b, Label*& n, Image*& i) {
            bar = &g.bar;
            o = &g.oldText;
            d = &g.deltaText;
            b = &g.buffText;
            n = &g.newText;
            i = &g.arrow;
            for (Label* l : {o, d, b, n}) l->SetText("?");
        };
        wire(hunger, display.hungerBar, display.hungerOldText, display.hungerDeltaText, display.hungerBuffText,
             display.hungerNewText, display.hungerDeltaIcon);
        wire(mood, display.moodBar, display.moodOldText, display.moodDeltaText, display.moodBuffText,
             display.moodNewText, display.moodDeltaIcon);
        wire(health, display.healthBar, display.healthOldText, display.healthDeltaText, display.healthBuffText,
             display.healthNewText, display.healthDeltaIcon);
        display.iconUp = Picture("up");
        display.iconDown = Picture("down");
    }
};

TEST(LifeStatDisplay, ShowsEachChangeWithAndWithoutBuffs)
{
    // The buff part is effective minus base: -20 - (-10) gives "(-10)", and 5 - 10 gives "(-5)";
    // when the two are equal it is hidden. "Power" and "Hunger" both write the hunger group. With
    // no change, old, delta and arrow are hidden and the buff text is left as it was. An unknown
    // stat touches nothing.
    const struct {
        const char* stat;
        int oldVal, newVal, base, effective;
        const char* hunger;
        const char* mood;
        const char* health;
    } cases[] = {
        {"Power", 50, 30, -10, -20, "50 -10 (-10) 30 down bar=30/100", "? ? ? ? none bar=0/1", "? ? ? ? none bar=0/1"},
        {"Hunger", 15, 25, 10, 10, "15 +10 - 25 up bar=25/100", "? ? ? ? none bar=0/1", "? ? ? ? none bar=0/1"},
        {"Mood", 50, 55, 10, 5, "? ? ? ? none bar=0/1", "50 +10 (-5) 55 up bar=55/100", "? ? ? ? none bar=0/1"},
        {"Health", 80, 80, 0, 0, "? ? ? ? none bar=0/1", "? ? ? ? none bar=0/1", "- - ? 80 - bar=80/100"},
        {"Luck", 1, 5, 4, 4, "? ? ? ? none bar=0/1", "? ? ? ? none bar=0/1", "? ? ? ? none bar=0/1"},
    };
    for (const auto& c : cases) {
        // A fresh block per row, so that the two groups the stat does not belong to can be checked
        // as untouched.
        LifeBlock b;
        b.display.UpdateStat(c.stat, c.oldVal, c.newVal, 100, c.base, c.effective);
        EXPECT_EQ(b.hunger.Reads(), c.hunger) << c.stat;
        EXPECT_EQ(b.mood.Reads(), c.mood) << c.stat;
        EXPECT_EQ(b.health.Reads(), c.health) << c.stat;
    }
}

TEST(LifeStatDisplay, ValuesBelowTwentyAreRedAndBuffPartsTakeTheBuffColour)
{
    LifeBlock b;
    // "Spirit" writes the mood group, just as "Mood" does. Old and new are coloured separately: 25
    // stays white while 15 turns red. Effective -10 against base -5 leaves a buff of -5, so the
    // buff part is in use.
    b.display.UpdateStat("Spirit", 25, 15, 100, -5, -10);
    EXPECT_EQ(b.mood.oldText.color(), Color::White());
    EXPECT_EQ(b.mood.newText.color(), LOW);
    EXPECT_EQ(b.mood.buffText.color(), *Color::ParseHtml("#F5A623"));
}

TEST(LifeStatDisplay, ClearingHidesTextsAndArrowsButKeepsBars)
{
    LifeBlock b;
    b.display.UpdateStat("Power", 50, 40, 100, -10, -10);
    // Clearing reaches all groups, including the mood group that was never updated, and hides the
    // new value along with the deltas. The bar keeps the 40 it was given.
    b.display.ClearDeltas();
    EXPECT_EQ(b.hunger.Reads(), "- - - - - bar=40/100");
    EXPECT_EQ(b.mood.Reads(), "- - - - - bar=0/1");
}

TEST(LifeStatDisplay, SwitchesOffAFadeInOnItsObjectAndShowsItsPartsAtFullOpacity)
{
    for (const bool withFade : {true, false}) {
        SCOPED_TRACE(withFade ? "with a fade-in" : "alone");
        Panel block("lifeStatDisplay");
        Label& oldText = block.AddChild<Label>("hungerOldText");
        Image& arrow = block.AddChild<Image>("hungerDeltaIcon");
        Label& caption = block.AddChild<Label>("hungerCurrentText");
        for (engine::widgets::Graphic* g : std::initializer_list<engine::widgets::Graphic*>{&oldText, &arrow, &caption}) {
            g->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
        }
        // Declared after the widgets so that it is destroyed before them: the components inside
        // hold raw pointers to the block and its children.
        TestScene world;
        game::SequentialFadeIn* fade = nullptr;
        world.scene->Load([&](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("lifeStatDisplay");
            if (withFade) {
                fade = o.AddComponent<game::SequentialFadeIn>();
                fade->targets = {&block};
            }
            game::LifeStatDisplay* display = o.AddComponent<game::LifeStatDisplay>();
            display->hungerOldText = &oldText;
            display->hungerDeltaIcon = &arrow;
            display->hungerCurrentText = &caption;
        });
        world.Start();
        // Three seconds of scene time, so that a fade still at work would have had time to change
        // the opacities checked below.
        for (int i = 0; i < 30; ++i) world.scene->Tick(0.1f);

        // With a fade to switch off, the display raises its own parts to full opacity. Alone, it
        // leaves the 0.3 they were given. The red, green and blue parts must survive either way.
        const float shown = withFade ? 1.0f : 0.3f;
        EXPECT_EQ(oldText.color(), (Color{0.2f, 0.4f, 0.6f, shown}));
        EXPECT_EQ(arrow.color().a, shown);
        // A label no operation writes is the scene's to show; the switched-off fade left it hidden.
        EXPECT_EQ(caption.color().a, withFade ? 0.0f : 0.3f);
        if (fade) {
            EXPECT_FALSE(fade->enabled());
            EXPECT_FALSE(fade->Running());
        }
    }
}

// The angle runs counter-clockwise from 3 o'clock: 90 - 360 * value / maximum, brought into 0 to
// 360. So 2 of 12 gives 90 - 60 = 30, and 6 of 12 gives -90, which becomes 270.
TEST(ClockFace, HandAngles)
{
    const struct {
        float value, maximum, degrees;
    } cases[] = {
        {0, 12, 90}, {3, 12, 0}, {2, 12, 30}, {6, 12, 270}, {9, 12, 180}, {0, 60, 90}, {30, 60, 270}, {45, 60, 180},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(game::TimeClockDisplay::HandRotation(c.value, c.maximum), c.degrees) << c.value;
    }
}

TEST(ClockFace, ShowsTimeHandsAndCost)
{
    Image hour("hourHand"), minute("minuteHand");
    Label now("currentTimeText"), delta("deltaText");
    game::TimeClockDisplay clock;
    clock.hourHand = &hour;
    clock.minuteHand = &minute;
    clock.currentTimeText = &now;
    clock.deltaText = &delta;

    // The hour hand points at the whole hour and ignores the minutes: 14 wraps to 2, giving 30
    // degrees, where half past would otherwise give 15.
    clock.UpdateDisplay(14, 30, 45);
    EXPECT_EQ(now.text(), "14:30");
    // Screen rotation turns clockwise; 2 o'clock is 30 degrees counter-clockwise from 3.
    EXPECT_FLOAT_EQ(hour.rotation(), -30.0f);
    EXPECT_FLOAT_EQ(minute.rotation(), -270.0f);
    EXPECT_EQ(Shown(delta), "⏰ +45min");
    EXPECT_EQ(delta.color(), clock.deltaColor);

    // Hours 12 and 0 both put the hand straight up. A cost of zero hides the delta label instead
    // of showing "+0min".
    clock.UpdateDisplay(12, 5, 0);
    EXPECT_EQ(now.text(), "12:05");
    EXPECT_FLOAT_EQ(hour.rotation(), -90.0f);
    EXPECT_EQ(Shown(delta), "-");
    clock.UpdateDisplay(0, 0, 0);
    EXPECT_FLOAT_EQ(hour.rotation(), -90.0f);
    EXPECT_EQ(now.text(), "00:00");
}

TEST(AchievementCard, LockedAndUnlocked)
{
    // The record group needs both an unlocked card and a day count above zero. When it is hidden
    // its two texts are not written, so they still read "?". A locked card masks its title and
    // description and darkens the icon, though the icon keeps its picture.
    const struct {
        bool unlocked;
        int days;
        const char* title;
        const char* desc;
        bool overlay, record;
        Color tint;
        const char* gain;
        const char* survive;
        float height;  // a locked card is its picture and the padding around it
    } cases[] = {
        {false, 12, "???", "未知成就", true, false, {0.2f, 0.2f, 0.2f, 1.0f}, "?", "?", 24 + 128 + 24},
        {true, 0, "闪电侠", "来得快去得也快。", false, false, Color::White(), "?", "?", 296},
        {true, 12, "闪电侠", "来得快去得也快。", false, true, Color::White(), "获得：2026-08-03 09:30", "存活12天", 296},
    };
    for (const auto& c : cases) {
        Panel face("achievementItem");
        face.SetLayout(RectLayout::At({0, 0}, {672, 296}));
        // The icon is the one widget placed inside the face, and the card is given no pointer to
        // the face itself, so the height change has to reach it through the icon.
        Image& icon = face.AddChild<Image>("iconImage");
        icon.SetLayout(RectLayout::At({16, 24}, {128, 128}));
        Label title("titleText"), desc("descText"), gain("gainTimeText"), survive("surviveDayText");
        Panel overlay("lockedOverlay"), record("recordGroup");
        gain.SetText("?");
        survive.SetText("?");
        game::AchievementItemUI card;
        card.iconImage = &icon;
        card.titleText = &title;
        card.descText = &desc;
        card.lockedOverlay = &overlay;
        card.recordGroup = &record;
        card.gainTimeText = &gain;
        card.surviveDayText = &survive;
        card.Setup("闪电侠", "来得快去得也快。", c.unlocked, Picture("ach"), "2026-08-03 09:30", c.days);
        EXPECT_EQ(card.unlocked, c.unlocked);
        EXPECT_EQ(title.text(), c.title);
        EXPECT_EQ(desc.text(), c.desc);
        EXPECT_EQ(overlay.activeSelf(), c.overlay);
        EXPECT_EQ(record.activeSelf(), c.record);
        EXPECT_EQ(icon.picture(), Picture("ach"));
        EXPECT_EQ(icon.color(), c.tint);
        EXPECT_EQ(gain.text(), c.gain);
        EXPECT_EQ(survive.text(), c.survive);
        EXPECT_FLOAT_EQ(face.layout().size.y, c.height);
        // Flips the card to the other state and back. The height must come out the same, so a card
        // shrunk to 176 has to regain its full 296 when unlocked, and shrinking again must not
        // build on an earlier shrink.
        card.Setup("闪电侠", "来得快去得也快。", !c.unlocked, Picture("ach"), "", 0);
        card.Setup("闪电侠", "来得快去得也快。", c.unlocked, Picture("ach"), "", 0);
        EXPECT_FLOAT_EQ(face.layout().size.y, c.height) << "set up again";
    }
}

}  // namespace
