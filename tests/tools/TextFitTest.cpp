// The text-fit checker on a small scene of its own: texts that fit, overflow, shrink below
// the body size, lack a glyph or start a line with closing punctuation; each finding placed
// at the table's row and column; and texts cut by a clipping box or the screen's edge.

#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneFile.h"
#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "render/SdlLibraries.h"
#include "support/TempFolder.h"
#include "tools/LabelFit.h"
#include "tools/TextFitCheck.h"
#include "tools/WidgetTextFit.h"
#include "ui/widgets/ScrollingText.h"

namespace {

using tools::FitProblem;
using tools::LintFinding;
using tools::Severity;

// A card title, a button label that may shrink far, a body text in a scrolling list.
constexpr const char* SCENE = R"({ "widgets": [
  { "type": "Label", "name": "eventTitleText", "fontSize": 36, "bold": true, "minFontSize": 28,
    "pos": [0, 0], "size": [300, 50] },
  { "type": "Label", "name": "btnYesLabel", "fontSize": 30, "minFontSize": 12, "pos": [0, 60], "size": [200, 40] },
  { "type": "Container", "name": "eventDescScroll", "pos": [0, 200], "size": [400, 100], "layout": "vertical",
    "scroll": true, "children": [
    { "type": "Label", "name": "eventDescText", "fontSize": 28, "lineSpacing": 1.4, "minFontSize": 26,
      "anchor": "stretch-top", "size": [0, 100] } ] },
  { "type": "Label", "name": "gameOverTitle", "fontSize": 44, "bold": true, "pos": [0, 320], "size": [600, 64] }
] })";

// Each test gets a temporary content folder with the scene already written, and adds the tables or
// further scenes it needs before running a checker.
class TextFit : public testing::Test {
protected:
    TextFit()
    {
        // Opening a file for writing does not create its folder, so both are made first.
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::create_directories(folder / "tables");
        // The temporary stream closes at the end of the statement, so the scene is on disk before
        // a test reads it.
        std::ofstream(folder / "scenes/main.json", std::ios::binary) << SCENE;
    }

    // These checks sit here rather than in the constructor because ASSERT returns from its
    // function, which a constructor does not allow; a failure here also keeps the test body from
    // running.
    void SetUp() override
    {
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        ASSERT_TRUE(fonts.has(render::Face::Text)) << "the game's font is not installed";
    }

    TempFolder folder{"rd-fit"};
    // Members are built in this order and destroyed in reverse, so the fonts come after the SDL
    // libraries and go before them.
    render::SdlLibraries sdl;
    render::FontLibrary fonts;
};

std::string Describe(const std::vector<FitProblem>& problems)
{
    std::string all;
    for (const FitProblem& p : problems) all += fmt::format("  {}\n", p.message);
    return all;
}

// One checker serves all the cases in turn, so a text must leave nothing behind that changes the
// result of the next.
TEST_F(TextFit, EachKindOfProblemInTheWidgetThatShowsIt)
{
    struct Case {
        const char* widget;
        std::string text;
        const char* expected;  // the start of the one problem's message; empty: none
        // Cases that name no severity expect an error; only the line starting with closing
        // punctuation is a warning.
        Severity severity = Severity::Error;
    } const cases[] = {
        {"eventTitleText", "周一早会", ""},
        {"eventTitleText", "老板在周一早会上宣布本季度所有需求都要在周五之前全部重做一遍",
         "does not fit eventTitleText (300×50 px, 36 px bold)"},
        {"eventTitleText", "……", ""},  // a text may open with an ellipsis
        {"eventTitleText", "周报\uE000", "\"\uE000\" (U+E000) has no glyph in the shipped fonts"},
        {"btnYesLabel", "好", ""},
        {"btnYesLabel", "先把需求文档从头到尾重新读一遍", "is shrunk to"},
        // A long body text grows its list and scrolls.
        {"eventDescText", std::string(60, 'x') + "策划案改了第七版，主策说还是第一版好。" + std::string(400, 'a'), ""},
        {"eventDescText", "他看了你一眼\n，然后走开了", "a line starts with the closing punctuation \"，\" (U+FF0C)",
         Severity::Warning},
        {"noSuchLabel", "好", "the scene has no label noSuchLabel"},
    };
    tools::WidgetTextFit fit(folder.Path(), "scenes/main.json", fonts, 1.0f);
    // A scene that failed to load would make every case below fail for the wrong reason.
    ASSERT_EQ(fit.problem(), "");
    for (const Case& c : cases) {
        const std::vector<FitProblem> problems = fit.Check(c.widget, c.text);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(problems.empty()) << c.widget << " " << c.text << "\n" << Describe(problems);
            continue;
        }
        // Exactly one problem is asked for, so a text that overflows must not also be reported as
        // shrunk, for example.
        ASSERT_EQ(problems.size(), 1u) << c.widget << " " << c.text << "\n" << Describe(problems);
        EXPECT_TRUE(problems[0].message.starts_with(c.expected)) << problems[0].message;
        EXPECT_EQ(problems[0].severity, c.severity) << problems[0].message;
    }
}

TEST_F(TextFit, FindingsArePlacedAtTheRowAndColumnOfTheText)
{
    // Indices here count from 0 while findings count columns from 1: the title in f[7] is reported
    // as eventTitle(8) and the text in f[8] as eventDes(9).
    std::vector<std::string> f(48);
    f[0] = "1";
    f[1] = "long_title";
    f[4] = "Fortune";  // a fortune card shows only its title and text
    f[7] = "老板在周一早会上宣布本季度所有需求都要在周五之前全部重做一遍";
    f[8] = "他叹了口气。";
    std::string row;
    for (std::size_t i = 0; i < f.size(); ++i) row += (i ? "," : "") + f[i];
    std::ofstream(folder / "tables/events.csv", std::ios::binary)
        << "id,eventId,category,weight,triggerType,triggerTime,site,eventTitle,eventDes\n\n" << row << "\n";
    std::ofstream(folder / "tables/endings.csv", std::ios::binary)
        << "id,image,endingId,title,desc,category\n1,Dead_Money,Dead_Money,穷\uE000,,其他\n";

    tools::WidgetTextFit fit(folder.Path(), "scenes/main.json", fonts, 1.0f);
    const std::vector<LintFinding> findings = tools::CheckTextFit(folder.Path(), fit);
    // Matches the place exactly but only the start of the message. An empty start matches every
    // message, so the eventDes check below demands no finding of any kind there.
    const auto has = [&](const std::string& file, int line, const std::string& column, const std::string& start) {
        return std::any_of(findings.begin(), findings.end(), [&](const LintFinding& x) {
            return x.file == file && x.line == line && x.column == column && x.message.starts_with(start);
        });
    };
    EXPECT_TRUE(has("tables/events.csv", 3, "eventTitle(8)", "does not fit eventTitleText"));
    EXPECT_TRUE(has("tables/endings.csv", 2, "title(4)", "\"\uE000\" (U+E000) has no glyph"));
    // The card's text and the ending's title show in labels this scene has.
    EXPECT_FALSE(has("tables/events.csv", 3, "eventDes(9)", ""));
    EXPECT_FALSE(has("tables/endings.csv", 2, "title(4)", "the scene has no label gameOverTitle"));
}

}  // namespace

namespace {

// A clipping box, a scrolling list and a label near the bottom of the reference screen.
constexpr const char* CLIPPING_SCENE = R"({ "widgets": [
  { "type": "Container", "name": "clipBox", "pos": [0, 0], "size": [300, 60], "clip": true, "children": [
    { "type": "Label", "name": "inBox", "fontSize": 28, "pos": [0, 0], "size": [300, 200] } ] },
  { "type": "Container", "name": "scrollBox", "pos": [0, 100], "size": [400, 160], "layout": "vertical",
    "clip": true, "scroll": true, "children": [
    { "type": "Label", "name": "scrolled", "fontSize": 28, "lineSpacing": 1.4, "anchor": "stretch-top",
      "size": [0, 100] } ] },
  { "type": "Label", "name": "low", "fontSize": 28, "pos": [0, 1250], "size": [400, 100] }
] })";

// Tests what the surroundings cut off, apart from whether a text fits its own label. The cut is
// judged by the text and not by the label's box: inBox is 200 px tall in a box of 60, yet a single
// line in it passes, while three lines of 28 px need at least 84.
TEST_F(TextFit, ATextCutByABoxOrTheScreensEdgeIsReported)
{
    std::ofstream(folder / "scenes/clipping.json", std::ios::binary) << CLIPPING_SCENE;
    // The builder gets the address of this lookup, so it is declared before the scene and outlives
    // it.
    engine::ResourceLookup lookup(folder.Path());
    engine::Scene scene;
    scene.Load(engine::widgets::SceneFile::Builder({nullptr, &lookup}, "scenes/clipping.json"));
    auto* canvas = scene.FindObjectOfType<engine::widgets::Canvas>();
    ASSERT_NE(canvas, nullptr);
    render::GlyphCache glyphs(fonts);

    // The scrolling box is 160 px tall and a line takes 28 × 1.4 = 39.2 px: two lines need about
    // 78 and fit, six need about 235 and do not. The low label starts at 1250 and ends at 1350,
    // past a screen of 1280 but inside one of 1600.
    const struct Case {
        const char* widget;
        std::string text;
        float screenHeight;
        const char* expected;  // the start of the one problem's message; empty: none
    } cases[] = {
        {"inBox", "一行字", 1280, ""},
        {"inBox", "第一行\n第二行\n第三行", 1280, "inBox is cut by the edge of clipBox"},
        {"scrolled", "两行字\n第二行", 1280, ""},
        {"scrolled", "一\n二\n三\n四\n五\n六", 1280, "scrolled is cut by the scrolling box scrollBox"},
        {"low", "一行字", 1280, "low is cut by the edge of the screen"},
        {"low", "一行字", 1600, ""},
    };
    for (const Case& c : cases) {
        // The parentheses build a std::string first; without them the expression would add two
        // character pointers, which does not compile.
        SCOPED_TRACE(c.widget + (" " + c.text));
        auto* label = canvas->tree().Find<engine::widgets::Label>(c.widget);
        ASSERT_NE(label, nullptr);
        // The order matters: the text is set, the layout is updated to it, and only then is the
        // label measured. The scene is shared, so each case replaces the text left by the one
        // before.
        game::ui::SetScrollingText(label, c.text);
        canvas->tree().UpdateLayout();
        const tools::LabelFit fit = tools::CheckLabelFit(*label, glyphs);
        // In every case the text fits its own label, so what is found next is due to the box or
        // the screen alone.
        EXPECT_TRUE(fit.problems.empty()) << Describe(fit.problems);
        // The screen height is passed in rather than laid out, so the same layout can be judged
        // against both 1280 and 1600.
        const std::vector<FitProblem> cut = tools::CheckLabelClip(*label, fit, c.screenHeight, false);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(cut.empty()) << Describe(cut);
            continue;
        }
        ASSERT_EQ(cut.size(), 1u) << Describe(cut);
        EXPECT_TRUE(cut[0].message.starts_with(c.expected)) << cut[0].message;
    }
}

}  // namespace
