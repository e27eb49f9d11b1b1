// One card staged from the command line's request: the state's day, clock, place and money on
// the strip, the card's own time and place without one, and a choice's result or fail text.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTree.h"
#include "tools/CardCommand.h"

namespace {

// The text of the label with that name, if it and its parents are active. A missing label and a
// hidden one read the same, and the placeholder then stands in the failure message.
std::string Shown(const tools::ScreenStage& stage, const char* label)
{
    const auto* l = stage.tree->Find<engine::widgets::Label>(label);
    return l && l->activeInHierarchy() ? l->text() : "(not shown)";
}

TEST(CardCommand, StagesTheCardOrItsResultUnderTheState)
{
    engine::ComponentRegistry registry;
    app::RegisterComponents(registry, "scenes/main.json");
    tools::CardState afternoon;
    afternoon.day = 12;
    afternoon.time = {14, 30};
    afternoon.location = "在公司";
    afternoon.stats = {{"Money", 40}};
    // A request holds the card id, the choice, the width and height, and the state. Choice 0 shows
    // the card itself; 1 or 2 shows what that choice leads to.
    struct Case {
        const char* name;
        tools::CardRequest request;
        std::vector<std::pair<const char*, std::string>> shows;  // label, text
    } const cases[] = {
        {"the state on the strip",
         {"wd_h_alarm800", 0, 720, 1280, afternoon},
         {{"timeText", "14:30"}, {"siteText", "在公司"}, {"eventTitleText", "八点的闹钟"}}},
        {"a timed card at its own time and place, its colleague met",
         {"meet_npc100", 0, 1080, 2400, {}},
         {{"timeText", "11:05"}, {"siteText", "在公司"}, {"eventNpcNameText", "林小满"}}},
        {"a choice's result",
         {"wd_h_alarm800", 2, 720, 1280, {}},
         {{"resultTitleText", "再躺五分钟"}, {"resultDesText", "五分钟是个谎言"}}},
        {"a condition the state does not meet shows the fail text",
         {"commute_rush", 1, 720, 1280, afternoon},
         {{"resultTitleText", "咬牙打车"}, {"resultDesText", "你点开打车软件"}}},
    };
    for (const Case& c : cases) {
        // A new stage for each case, so no label keeps text from the card before. The registry is
        // only filled once and shared.
        tools::ScreenStage stage(RD_CONTENT_DIR);
        const tools::CardStaged staged = tools::StageCard(stage, registry, c.request);
        // Stops the test if staging failed, since the labels would then say nothing about the
        // card.
        ASSERT_EQ(staged.problem, "") << c.name;
        for (const auto& [label, text] : c.shows) {
            // The expected text may be just a part of what the label shows.
            EXPECT_NE(Shown(stage, label).find(text), std::string::npos)
                << c.name << ": " << label << " shows \"" << Shown(stage, label) << "\", not \"" << text << "\"";
        }
    }
}

}  // namespace
