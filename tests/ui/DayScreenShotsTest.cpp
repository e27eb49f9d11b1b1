// Screenshots of the day screen's states at the reference and a tall phone size, each checked
// for text that fits its rectangle and for buttons a thumb can use: tall enough, clear of the
// phone's status and gesture bars, and never on top of one another.

#include <SDL_image.h>

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "render/RenderFixture.h"
#include "render/TextLayout.h"

namespace {

using nlohmann::json;
using test::DayScreenDriver;

constexpr float MIN_TOUCH_HEIGHT = 88.0f;
constexpr float TOP_BAR = 48.0f;
constexpr float BOTTOM_BAR = 32.0f;
constexpr float REFERENCE_HEIGHT = 1280.0f;
constexpr float BODY_SIZE = 26.0f;

struct Shown {
    std::string name;
    json node;
};

void Collect(const json& node, std::vector<Shown>& out)
{
    out.push_back({node.value("name", std::string()), node});
    if (node.contains("children")) {
        for (const json& c : node["children"]) Collect(c, out);
    }
}

bool Overlap(const json& a, const json& b)
{
    const float ax = a[0], ay = a[1], aw = a[2], ah = a[3];
    const float bx = b[0], by = b[1], bw = b[2], bh = b[3];
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

class ScreenShots : public RenderFixture {
protected:
    explicit ScreenShots(const std::string& fixture) : d(fixture) {}

    // Takes both screenshots of the state on screen and checks what they show.
    void CheckState(const std::string& state)
    {
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
            SCOPED_TRACE(state + " at " + std::to_string(w) + "x" + std::to_string(h));
            const std::string file = state + "-" + std::to_string(w) + ".png";
            const json shot = d.Screenshot(file, w, h);
            ASSERT_TRUE(shot.value("ok", false)) << shot.dump();
            SDL_Surface* png = IMG_Load((d.profile() / file).string().c_str());
            ASSERT_NE(png, nullptr) << IMG_GetError();
            EXPECT_EQ(png->w, w);
            EXPECT_EQ(png->h, h);
            SDL_FreeSurface(png);

            std::vector<Shown> shown;
            const json tree = d.Tree();
            for (const json& root : tree["widgets"]) Collect(root, shown);
            CheckTextFits(shown, shot.value("scale", 1.0f));
            CheckButtons(shown);
        }
    }

    void CheckTextFits(const std::vector<Shown>& shown, float scale)
    {
        int labels = 0;
        for (const Shown& s : shown) {
            const json& n = s.node;
            if (n.value("type", "") != "Label" || !n.value("visible", false)) continue;
            const std::string text = n.value("text", "");
            if (text.empty() || !n["font"].value("drawn", true)) continue;
            const json& f = n["font"];
            render::TextStyle style;
            style.pixelSize = std::max(1, static_cast<int>(std::lround(f.value("size", 28.0f) * scale)));
            const float minSize = f.value("minSize", 0.0f);
            style.minPixelSize = minSize > 0 ? std::max(1, static_cast<int>(std::lround(minSize * scale))) : 0;
            style.bold = f.value("bold", false);
            style.rich = f.value("rich", true);
            style.wrap = f.value("wrap", true);
            style.lineSpacing = f.value("lineSpacing", 1.0f);
            style.boxWidth = n["rect"][2];
            style.boxHeight = n["rect"][3];
            const render::TextBlock block = render::TextLayout::Lay(*glyphs, text, style);
            EXPECT_LE(block.width, style.boxWidth) << s.name << ": " << text;
            EXPECT_LE(block.height, style.boxHeight) << s.name << ": " << text;
            if (f.value("size", 28.0f) >= BODY_SIZE) {
                EXPECT_GE(block.pixelSize, std::lround(BODY_SIZE * scale)) << s.name << " shrank below body size";
            }
            ++labels;
        }
        EXPECT_GT(labels, 5);
    }

    static void CheckButtons(const std::vector<Shown>& shown)
    {
        std::vector<const Shown*> buttons;
        for (const Shown& s : shown) {
            if (!s.node.value("interactable", false)) continue;
            buttons.push_back(&s);
            const json& r = s.node["reference"];
            const float top = r[1], height = r[3];
            EXPECT_GE(height, MIN_TOUCH_HEIGHT) << s.name;
            EXPECT_GE(top, TOP_BAR) << s.name;
            EXPECT_LE(top + height, REFERENCE_HEIGHT - BOTTOM_BAR) << s.name;
        }
        EXPECT_FALSE(buttons.empty());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(Overlap(buttons[i]->node["rect"], buttons[j]->node["rect"]))
                    << buttons[i]->name << " and " << buttons[j]->name;
            }
        }
    }

    // Answers the card with `answer` and closes its result panel.
    void Answer(const std::string& answer = "btnYes")
    {
        ASSERT_TRUE(d.Tap(answer));
        ASSERT_TRUE(d.Tap(d.Visible("specialResultPanel") ? "btnCloseSpecialResult" : "btnCloseResult"));
        d.Frames(1);
    }

    DayScreenDriver d;
};

class DayScreenShots : public ScreenShots {
protected:
    DayScreenShots() : ScreenShots("day") {}
};

class BadContentShots : public ScreenShots {
protected:
    BadContentShots() : ScreenShots("bad") {}
};

class EndingShots : public ScreenShots {
protected:
    EndingShots() : ScreenShots("ending") {}
};

TEST_F(DayScreenShots, EveryStateOfTheDayFitsThePhone)
{
    Answer();  // alarm
    Answer();  // commute
    Answer();  // punch-in
    ASSERT_TRUE(d.Tap("npcInfoCloseBtn"));  // the colleague met here
    ASSERT_EQ(d.Text("eventTitleText"), "写策划案");
    ASSERT_TRUE(d.Visible("eventNpcNameText"));
    ASSERT_TRUE(d.Visible("btnYesMoney"));
    CheckState("card");

    ASSERT_TRUE(d.Tap("btnYes"));
    ASSERT_EQ(d.Children("changeContainer"), 5u);
    CheckState("preview");
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    Answer();  // lunch
    ASSERT_TRUE(d.Tap("btnRandom"));
    ASSERT_TRUE(d.Visible("resultText"));
    CheckState("fortune");
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    ASSERT_TRUE(d.Tap("btnCloseResult"));  // the automatic coffee
    d.Frames(1);

    ASSERT_TRUE(d.Tap("btnNo"));
    ASSERT_TRUE(d.Visible("specialResultPanel"));
    CheckState("special");
    ASSERT_TRUE(d.Tap("btnCloseSpecialResult"));

    Answer();  // the weekly report
    Answer();  // clocking off
    ASSERT_TRUE(d.Tap("btnCloseResult"));  // work summary
    d.Frames(1);
    ASSERT_TRUE(d.Visible("offWorkPanel"));
    CheckState("settlement");
    ASSERT_TRUE(d.Tap("btnOffWorkConfirm"));
    ASSERT_EQ(d.Text("continueConfirmTitle"), "涨薪了！");
    CheckState("salary-notice");
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    CheckState("achievement-popup");
    ASSERT_TRUE(d.Tap("btnConfirmContinue"));
    d.Frames(1);
    ASSERT_TRUE(d.Visible("daySummaryPanel"));
    CheckState("summary");
}

TEST_F(BadContentShots, OverlongTextsShrinkOrScrollInsteadOfBeingCut)
{
    Answer();
    ASSERT_EQ(d.Text("eventTitleText").rfind("这是一个长得离谱", 0), 0u);
    CheckState("long-card");
    // The text box scrolls: its list is taller than the box it shows.
    EXPECT_GT(d.Read("eventDescText")["reference"][3].get<float>(), d.Read("eventDescScroll")["reference"][3].get<float>());
}

}  // namespace

namespace {

TEST_F(EndingShots, TheGameOverPanelFitsThePhone)
{
    Answer();
    ASSERT_TRUE(d.Visible("gameOverPanel"));
    CheckState("game-over");
}

}  // namespace
