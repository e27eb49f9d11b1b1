/*
 * Plays the game's real scene into a list of named states and checks how the text of the shown
 * labels fits, returning the problems as findings. For each text scale and state a fresh
 * ScreenStage gets its stored preferences first, then loads, then runs the state's steps and
 * settles. The same stage is then fitted to one phone after another, and the labels shown there go
 * through the fit and clip checks. The endings table is read beforehand, because the game-over
 * states need the ids with the longest texts.
 */
#include "tools/ScreenSweep.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameScreen.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/EndingsTable.h"
#include "data/SaveData.h"
#include "data/StatTable.h"
#include "engine/Json.h"
#include "engine/PlayerSettings.h"
#include "engine/ResourceLookup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTree.h"
#include "event/EventTable.h"
#include "render/GlyphCache.h"
#include "render/Utf8.h"
#include "tools/ContentFile.h"
#include "tools/LabelFit.h"

namespace tools {
namespace {

constexpr const char* SCENE = ScreenStage::SCENE;
constexpr int SETTLE_FRAMES = ScreenStage::SETTLE_FRAMES;
// The reference phone and two tall ones.
constexpr std::pair<int, int> PHONES[] = {{720, 1280}, {1080, 2400}, {1170, 2532}};
// A run as long as a player ever plays one, on the clock's last minute.
constexpr int LONG_RUN_DAYS = 9999;

// The endings whose texts take the most room.
struct Extremes {
    std::string longestText;  // a career or other ending
    std::string longestTitle;
    std::string longestLoveText;
};

// One pass over the endings keeps the ids of the longest seen so far. Descriptions compete in two
// groups, ids starting with "Love_" and the rest, while titles compete across both. Lengths are in
// bytes, not characters or drawn width, and a tie keeps the ending met first.
Extremes FindExtremes(const engine::ResourceLookup& content)
{
    const auto endings = game::ReadEndingsTable(content.ReadText("tables/endings.csv").value_or(""));
    Extremes x;
    std::size_t text = 0, title = 0, love = 0;
    for (const auto& [id, info] : endings) {
        const bool isLove = id.starts_with("Love_");
        std::size_t& most = isLove ? love : text;
        if (info.desc.size() > most) {
            most = info.desc.size();
            (isLove ? x.longestLoveText : x.longestText) = id;
        }
        if (info.title.size() > title) {
            title = info.title.size();
            x.longestTitle = id;
        }
    }
    return x;
}

// One situation to look at: `play` gets a stage that has already loaded, so what must be there at
// launch is decided by `saved` instead.
struct State {
    std::string name;
    bool saved = false;  // a game was saved before the launch
    std::function<void(ScreenStage&)> play;
};

// Writes the save as JSON under the SaveManager's own key. It has to be in the store before Load,
// since the scene looks there as it starts.
void StoreSave(engine::PreferenceStore& prefs)
{
    game::SaveData save;
    save.currentDay = LONG_RUN_DAYS;
    save.currentHour = 23;
    save.currentMinute = 59;
    save.weather = "晴天";
    save.money = 500;
    save.health = save.spirit = save.power = 60;
    save.daySalary = 100;
    save.salary = 8000;
    save.currentSite = "在公司";
    save.currentEventId = "alarm_800";
    prefs.SetString(game::SaveManager::SAVE_KEY, engine::json::Write(save));
}

// Every stat and every colleague moved, a day of many answers.
void BusyDay(ScreenStage& s)
{
    for (const game::StatDef& stat : game::STATS) s.stats->Modify(std::string(stat.key), 13);
    for (const game::NpcDef& npc : game::NPCManager::Defs) s.npcs->ModifyAffinity(npc.npcId, 7);
    // Alternates the two kinds of answer: of 123 choices, 62 are recorded as true (i = 0, 2, ...
    // 122) and 61 as false.
    for (int i = 0; i < 123; ++i) s.stats->RecordChoice(i % 2 == 0);
}

// The clock, the run history and the love ending are set before TriggerGameOver, so they are in
// place when the run ends. `history` is the ending id given to the past runs, separate from
// `ending`, the one this run ends with; an empty `love` leaves the game's own value as it was.
void GameOver(ScreenStage& s, const std::string& ending, const std::string& love, const std::string& history)
{
    s.NewGame();
    BusyDay(s);
    s.time->SetTime(LONG_RUN_DAYS, 23, 59, "");
    for (std::size_t i = 0; i < game::AchievementManager::MAX_RUN_HISTORY; ++i) {
        s.ach->RecordFinishedRun(LONG_RUN_DAYS, history, love);
    }
    if (!love.empty()) s.game->SetLoveEndingId(love);
    s.game->TriggerGameOver(ending);
}

// The states do not depend on each other, since the sweep gives each its own stage. The game-over
// entries capture `x` by value, so the returned functions stay valid after the caller's Extremes
// is gone.
std::vector<State> States(const Extremes& x)
{
    return {
        {"menu", true, [](ScreenStage&) {}},
        {"continue question", true, [](ScreenStage& s) { s.Tap("btnContinue"); }},
        {"new game question", true, [](ScreenStage& s) { s.Tap("btnStartGame"); }},
        {"achievements", false, [](ScreenStage& s) { s.Tap("btnAchievements"); }},
        {"calendar", false,
         [](ScreenStage& s) {
             s.Tap("btnStartGame");
             s.Tap("btnSkipCG");
         }},
        {"card", false, [](ScreenStage& s) { s.NewGame(); }},
        {"heads-up menu", false,
         [](ScreenStage& s) {
             s.NewGame();
             s.Tap("btnHudMenu");
         }},
        {"pay day", false,
         [](ScreenStage& s) {
             // The third excellent month: a bonus and a raise, the longest review there is.
             s.NewGame();
             // The count, the performance and the clock are set before StartNextDay, which moves
             // the run past day 30 and brings the pay day.
             s.game->SetExcellentCount(2);
             s.stats->ForceSet(game::stat::PERFORMANCE, 200);
             s.time->SetTime(30, 22, 0, "");
             s.game->StartNextDay();
             s.Frames(SETTLE_FRAMES);
             s.Tap("btnCalendarClose");
         }},
        {"settlement", false,
         [](ScreenStage& s) {
             s.NewGame();
             BusyDay(s);
             s.screen->ShowOffWorkSettlement();
         }},
        {"work summary", false,
         [](ScreenStage& s) {
             s.NewGame();
             BusyDay(s);
             s.screen->StartWorkSummary(100);
         }},
        {"day summary", false,
         [](ScreenStage& s) {
             s.NewGame();
             BusyDay(s);
             s.screen->ShowDaySummary(LONG_RUN_DAYS, *s.stats);
         }},
        {"sleep check", false,
         [](ScreenStage& s) {
             s.NewGame();
             s.screen->ShowSleepCheckPrompt([] {});
         }},
        {"low stat warning", false,
         [](ScreenStage& s) {
             s.NewGame();
             for (const auto vital : game::StatManager::VITALS) s.stats->ForceSet(vital, 1);
             s.screen->ShowLowStatWarningBeforeEvent(
                 *s.stats, [] {}, [] {});
         }},
        {"save corrupted", false, [](ScreenStage& s) { s.screen->ShowSaveCorruptedNotice(); }},
        {"resign question", false,
         [](ScreenStage& s) {
             s.NewGame();
             s.time->SetTime(LONG_RUN_DAYS, 12, 0, "");
             s.Tap("btnHudMenu");
             s.Tap("btnResign");
         }},
        {"game over, longest ending", false,
         [x](ScreenStage& s) { GameOver(s, x.longestText, x.longestLoveText, x.longestTitle); }},
        {"game over, single", false, [x](ScreenStage& s) { GameOver(s, x.longestTitle, "", x.longestTitle); }},
        // The promotion's confetti and medal are on screen while it is looked at.
        {"game over, promotion", false, [x](ScreenStage& s) { GameOver(s, "Promotion", "", x.longestTitle); }},
    };
}

// The start of a composed text, to tell which one a finding is about.
std::string Excerpt(const std::string& text)
{
    // Decoded to code points first, so the cut cannot split a multi-byte character. One more than
    // the limit is taken to tell a cut text from a whole one: 24 characters are shown whole, 25
    // are shown as 24 and an ellipsis. Line breaks become slashes to keep a finding on one line.
    constexpr std::size_t MAX_CHARACTERS = 24;
    std::u32string start = render::DecodeUtf8(text).substr(0, MAX_CHARACTERS + 1);
    std::replace(start.begin(), start.end(), U'\n', U'/');
    std::string shown;
    for (std::size_t i = 0; i < std::min(start.size(), MAX_CHARACTERS); ++i) shown += render::EncodeUtf8(start[i]);
    return start.size() > MAX_CHARACTERS ? shown + "…" : shown;
}

// Collects labels depth first, a parent before its children. An inactive or fully transparent
// widget hides everything below it, whereas a disabled or empty label is left out but its children
// are still visited. The pointers belong to the widget tree, so use them before it changes.
std::vector<const engine::widgets::Label*> ShownLabels(const engine::widgets::Widget& w)
{
    std::vector<const engine::widgets::Label*> shown;
    if (!w.activeSelf() || w.opacity() <= 0.0f) return shown;
    const auto* label = dynamic_cast<const engine::widgets::Label*>(&w);
    if (label && label->enabled() && !label->text().empty()) shown.push_back(label);
    for (const auto& child : w.children()) {
        const auto below = ShownLabels(*child);
        shown.insert(shown.end(), below.begin(), below.end());
    }
    return shown;
}

}  // namespace

// Findings come out by text scale, then state, then phone. A failed load ends the sweep at once,
// as the remaining states would load the same scene file.
std::vector<LintFinding> SweepScreens(const std::filesystem::path& content, const ComponentCatalog& catalog,
                                      render::FontLibrary& fonts)
{
    engine::ComponentRegistry registry;
    catalog(registry);
    render::GlyphCache glyphs(fonts);
    const engine::ResourceLookup lookup(content);
    const Extremes extremes = FindExtremes(lookup);
    // Read once for every state's scene: a large table would be read again for each.
    const auto events = [&]() -> std::shared_ptr<const game::EventTable> {
        // When the table cannot be read this gives null, and the stage then leaves the reading to
        // the scene.
        const std::optional<std::string> text = lookup.ReadText(EVENTS_TABLE);
        return text ? game::EventTable::Read(*text) : nullptr;
    }();
    std::vector<LintFinding> findings;
    for (const int percent : engine::PlayerSettings::TEXT_SCALES)
    for (const State& state : States(extremes)) {
        ScreenStage stage(content, events);
        // The settings panel applies the stored text size as the scene starts.
        stage.prefs().SetInt(engine::PlayerSettings::TEXT_SCALE_KEY, percent);
        if (state.saved) StoreSave(stage.prefs());
        if (const std::string why = stage.Load(registry); !why.empty()) {
            findings.push_back({SCENE, 0, {}, Severity::Error, why});
            return findings;
        }
        state.play(stage);
        stage.Frames(SETTLE_FRAMES);
        // A missed tap is an error of its own, and the labels are still measured in whatever state
        // was reached.
        for (const std::string& button : stage.failed) {
            findings.push_back(
                {SCENE, 0, state.name, Severity::Error, fmt::format("the sweep could not tap {}", button)});
        }
        for (const auto& [w, h] : PHONES) {
            const engine::widgets::Viewport phone(w, h);
            stage.tree->FitTo(phone);
            // The scene gets two frames to react to the new size, then the layout is brought up to
            // date, so that what is measured below belongs to this phone and not the previous one.
            stage.Frames(2);
            stage.tree->UpdateLayout();
            const std::string place = percent == 100 ? fmt::format("{} at {}x{}", state.name, w, h)
                                                     : fmt::format("{} at {}x{}, text {} %", state.name, w, h, percent);
            for (const engine::widgets::Label* label : ShownLabels(stage.tree->root())) {
                // The clip check takes the result of the fit check, so it runs second; its
                // problems join the others and are reported together.
                LabelFit fit = CheckLabelFit(*label, glyphs, phone.scale());
                for (FitProblem& p : CheckLabelClip(*label, fit, phone.referenceHeight(), percent != 100))
                    fit.problems.push_back(std::move(p));
                for (FitProblem& p : fit.problems) {
                    findings.push_back(
                        {SCENE, 0, place, p.severity, fmt::format("{}: \"{}\"", p.message, Excerpt(label->text()))});
                }
            }
        }
    }
    return findings;
}

}  // namespace tools
