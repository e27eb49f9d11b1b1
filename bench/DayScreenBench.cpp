// The day screen's two busiest moments on the shipped scene: a card shown (texts, pictures,
// colleague strip, heads-up refresh) and a choice's preview with five change rows (rows made
// from their template, life stats, clock face), each with the layout pass that follows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameHost.h"
#include "core/NPCManager.h"
#include "engine/Log.h"
#include "engine/widgets/Container.h"
#include "ui/GameUI.h"

namespace {

// Keeps one whole game running per benchmark and times two updates of its UI, showing an event
// card and showing a choice's changes, each with a layout pass. The constructor ticks one frame
// before it looks up the UI and marks the card's colleague as met. The fixed seed, card and choice
// give every iteration the same input. The profile lives in a temporary folder that the destructor
// removes.
struct DayScreen {
    DayScreen()
    {
        engine::Log::SetStderr(false);
        options.content = RD_CONTENT_DIR;
        options.seed = 1;
        options.profile = std::filesystem::temp_directory_path() / "rd-bench-day-screen";
        host = std::make_unique<app::GameHost>(options);
        host->scene().Tick(1.0f / 60);
        ui = host->scene().FindObjectOfType<game::GameUI>();
        if (auto* npcs = host->scene().FindObjectOfType<game::NPCManager>()) npcs->MarkAsMet("npc102");
    }
    ~DayScreen()
    {
        // The host works on the profile folder, so it is destroyed before the folder is removed.
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(*options.profile, ec);
    }

    static game::EventPtr Card()
    {
        auto e = std::make_shared<game::EventData>();
        e->eventId = "bench_card";
        e->triggerType = game::EventTriggerType::Chained;
        e->eventTitle = "需求评审";
        e->eventDes = "主策把你的方案投到大屏幕上，会议室里安静得能听见空调的声音。";
        e->eventImage = "Event_default";
        e->relatedNpcId = "npc102";
        e->yesOption = Choice();
        e->noOption.resultText = "先听听大家怎么说";
        e->noOption.timeCostMinutes = 30;
        return e;
    }

    static game::ChoiceOption Choice()
    {
        game::ChoiceOption c;
        c.resultText = "硬着头皮讲完";
        c.timeCostMinutes = 60;
        // Five modifiers for the five rows of the preview; the rows counter shows how many
        // children the container really got.
        c.statModifiers = {{"Power", -5}, {"WorkProgress", 10}, {"WorkQuality", 5}, {"Money", -30}, {"Luck", 1}};
        c.npcRelation = "npc102:3";
        return c;
    }

    app::Options options;
    std::unique_ptr<app::GameHost> host;
    game::GameUI* ui = nullptr;
};

void BM_ShowCard(benchmark::State& state)
{
    DayScreen s;
    const game::EventPtr card = DayScreen::Card();
    auto& tree = s.host->canvas().tree();
    for (auto _ : state) {
        s.ui->ShowEvent(card);
        // Marked by hand so that UpdateLayout has work to do even if showing the same card again
        // changes nothing.
        tree.MarkLayoutDirty();
        tree.UpdateLayout();
    }
}
BENCHMARK(BM_ShowCard)->Unit(benchmark::kMicrosecond);

void BM_PreviewFiveRows(benchmark::State& state)
{
    DayScreen s;
    const game::ChoiceOption choice = DayScreen::Choice();
    auto& tree = s.host->canvas().tree();
    std::size_t rows = 0;
    for (auto _ : state) {
        s.ui->ShowStatChanges(choice);
        tree.UpdateLayout();
        // Counted before the tick below; a missing container counts as 0, and the last iteration's
        // count is the one reported.
        const auto* container = s.ui->panel<game::ChangePreview>().changeContainer;
        rows = container ? container->childCount() : 0;
        // Destroyed rows are released at the end of a frame.
        s.host->scene().Tick(1.0f / 60);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PreviewFiveRows)->Unit(benchmark::kMicrosecond);

}  // namespace
