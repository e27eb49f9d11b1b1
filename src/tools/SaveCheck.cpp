/*
 * Replays each saved game of a profile through the game's own managers and reports where the
 * continue ends up. The store is first copied to a temporary folder; each record found there is
 * then put alone into an in-memory store, on which a fresh scene is loaded. Ids held by the save
 * are looked up in the loaded tables, and the game is continued and ticked until the answering
 * screen receives a request or the frame limit runs out. The reports are gathered in order and
 * turned into text separately.
 */
#include "tools/SaveCheck.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/ManagerScene.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "data/ScheduleNames.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/ProfileFolder.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"
#include "tools/AnsweringScreen.h"
#include "tools/SimulatedRun.h"

namespace tools {
namespace {

using game::SaveManager;
using Kind = AnsweringScreen::Kind;

constexpr float FRAME = 1.0f / 60.0f;
// At 60 frames a second this allows two seconds of game time for the first request to appear.
constexpr int MAX_FRAMES = 120;
// Matched against the text of log lines, together with the phrase below, so both must stay in step
// with the wording that is logged; otherwise a fallback goes unnoticed and the report leaves it
// out.
const std::string FALLBACK = " fallback, id=";  // a gone card or held request
const std::string CONTINUING = ", continuing with ";

// The store's files copied aside: the game's own store opens the copy, so a damaged file is
// recovered as the game would, and nothing of the profile is touched.
class StoreCopy {
public:
    // Failure is told through problem rather than thrown as a result; path is to be used only
    // while problem is empty.
    explicit StoreCopy(const std::filesystem::path& profile)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rd-saves-XXXXXX").string();
        // mkdtemp writes the final name over the X's, hence the mutable string. The folder member
        // is set only after success, so the destructor has nothing to remove when this fails.
        if (mkdtemp(pattern.data()) == nullptr) {
            problem = "cannot make a folder for a copy of the store";
            return;
        }
        _folder = pattern;
        const std::filesystem::path store = profile / engine::PREFS_FILE_NAME;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(store, ec)) {
            problem = fmt::format("no {} in \"{}\"", engine::PREFS_FILE_NAME, profile.string());
            return;
        }
        path = _folder / engine::PREFS_FILE_NAME;
        const std::filesystem::path goodCopy = engine::SqlitePreferenceStore::GoodCopyPath(store);
        // SQLite may keep committed changes in the "-wal" file until a checkpoint, so the main
        // file alone could show an older state. The log and the good copy are renamed after the
        // copied store, since they are found by its path.
        const std::pair<std::filesystem::path, std::filesystem::path> files[] = {
            {store, path},
            {store.string() + "-wal", path.string() + "-wal"},
            {goodCopy, engine::SqlitePreferenceStore::GoodCopyPath(path)}};
        for (const auto& [from, to] : files) {
            if (!std::filesystem::is_regular_file(from, ec)) continue;  // no log or copy kept yet
            if (!std::filesystem::copy_file(from, to, ec)) {
                problem = fmt::format("cannot copy \"{}\": {}", from.string(), ec.message());
                return;
            }
        }
    }
    ~StoreCopy()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!_folder.empty()) std::filesystem::remove_all(_folder, ec);
    }
    // A second owner would delete the folder while the first still uses it.
    StoreCopy(const StoreCopy&) = delete;
    StoreCopy& operator=(const StoreCopy&) = delete;

    std::filesystem::path path;
    std::string problem;

private:
    std::filesystem::path _folder;
};

std::string Quoted(std::string_view what, const std::string& id) { return fmt::format("{} \"{}\"", what, id); }

// A request names a row unless it is a special id or a category pick.
bool NamesRow(const std::string& request)
{
    return !request.empty() && request.front() != '!' && request.front() != '?' &&
           !request.starts_with(game::schedule::CATEGORY_PREFIX);
}

// One continue, on the game's managers over the content, from a store holding only this save.
class Continue {
public:
    // The record must be in the store before the run is loaded, and goes in under its original key
    // so that the save manager finds it as the automatic save or as the same slot.
    Continue(const std::filesystem::path& content, const std::string& key, const std::string& record) : _lookup(content)
    {
        _prefs.SetString(key, record);
        _screen = LoadAnsweredRun(_scene, RunContent::Read(content), _run);
    }

    std::optional<game::SaveData> Auto() const { return _run.saves->Load(); }
    std::optional<game::SaveSlotInfo> Slot(int index) const { return _run.saves->LoadSlotInfo(index); }

    // Expects a save already read from this same run. The slot is empty for the automatic save.
    SaveReport Check(std::string name, const game::SaveData& save, std::optional<int> slot)
    {
        SaveReport report;
        report.name = std::move(name);
        // Day 3 at hour 9, minute 5 reads "day 3, 09:05".
        report.when = fmt::format("day {}, {:02}:{:02}", save.currentDay, save.currentHour, save.currentMinute);
        report.gone = Gone(save);
        report.savedOn = SavedOn(save);
        // Opened before the continue, so that the lines logged while it runs are caught.
        engine::LogCapture capture;
        // ContinueGame takes no slot, so a slot's save is made the automatic one first.
        if (slot) _run.saves->PromoteSlotToAuto(*slot);
        _run.game->ContinueGame();
        for (int frame = 0; frame < MAX_FRAMES && _screen->pending.empty(); ++frame) _scene.Tick(FRAME);
        std::string fallback;
        // Both phrases must be in one line. From "… fallback, id=a, continuing with b" this keeps
        // "b", and a later match replaces an earlier one.
        for (const engine::LogLine& line : capture.Lines()) {
            const std::size_t at = line.text.find(CONTINUING);
            if (line.text.find(FALLBACK) != std::string::npos && at != std::string::npos) {
                fallback = line.text.substr(at + CONTINUING.size());
            }
        }
        report.landsOn = Shown();
        if (!fallback.empty()) report.landsOn = fmt::format("the site's next request {}: {}", fallback, report.landsOn);
        return report;
    }

private:
    // Empty ids mean that nothing was held and are passed over. Each kind of id is looked up where
    // it lives: cards, requests and affinity events among the event rows, a category among the
    // pools, a colleague among the NPC definitions.
    std::vector<std::string> Gone(const game::SaveData& save) const
    {
        std::vector<std::string> gone;
        const auto row = [&](const std::string& id) { return _run.events->GetEventById(id) != nullptr; };
        if (!save.currentEventId.empty() && !row(save.currentEventId))
            gone.push_back(Quoted("card", save.currentEventId));
        const std::string& held = save.resumeRequest;
        if (NamesRow(held) && !row(held)) gone.push_back(Quoted("held request", held));
        // The pools are keyed by the bare category, so the prefix is cut off for the lookup but
        // kept in the report.
        if (held.starts_with(game::schedule::CATEGORY_PREFIX) &&
            !_run.events->Table().categoryPool.contains(held.substr(game::schedule::CATEGORY_PREFIX.size()))) {
            gone.push_back(Quoted("held request's category", held));
        }
        std::vector<std::string> affinity = save.queuedAffinityEventIds;
        // Works on a copy of the queue, with the pending event put in front so that it is reported
        // before the queued ones.
        if (!save.pendingAffinityEventId.empty()) affinity.insert(affinity.begin(), save.pendingAffinityEventId);
        for (const std::string& id : affinity) {
            if (!row(id)) gone.push_back(Quoted("pending affinity event", id));
        }
        for (const game::NpcPair& npc : save.npcAffinities) {
            if (game::NPCManager::GetDef(npc.npcId) == nullptr) gone.push_back(Quoted("colleague", npc.npcId));
        }
        return gone;
    }

    static std::string SavedOn(const game::SaveData& save)
    {
        // The order decides: a save at the day's end is described so even if it still holds a card
        // id, and a card comes before a held request.
        if (save.saveState == 1) return "the day's end";
        if (!save.currentEventId.empty()) return Quoted("card", save.currentEventId);
        if (!save.resumeRequest.empty()) return Quoted("the request", save.resumeRequest);
        return "no card";
    }

    std::string Shown() const
    {
        // Still empty here means the frame limit passed without a request.
        if (_screen->pending.empty()) return "nothing: the game waits";
        const AnsweringScreen::Request& first = _screen->pending.front();
        switch (first.kind) {
        case Kind::Event: return Quoted("card", first.event->eventId);
        case Kind::Introduction: return Quoted("the introduction of", first.text);
        case Kind::WorkSummary: return "the work summary";
        case Kind::Settlement: return "the after-work settlement";
        case Kind::SleepCheck: return "the bedtime question";
        case Kind::LowStatWarning: return "a low-stat warning";
        case Kind::DaySummary: return "the day's summary";
        case Kind::GameOver: return Quoted("the run's end", first.text);
        }
        return {};
    }

    // Seed and clock are fixed, so the same save and content meet the same random sequence and
    // time on every check. The scene is handed pointers to the four members above it, which must
    // therefore be declared first: they are built before it and destroyed after it.
    engine::SeededRandom _random{1};
    engine::FixedWallClock _clock{engine::DateTime::FromCivil(2026, 8, 3, 9, 0).Ticks()};
    engine::MemoryPreferenceStore _prefs;
    engine::ResourceLookup _lookup;
    engine::Scene _scene{
        engine::Services{.random = &_random, .clock = &_clock, .prefs = &_prefs, .resources = &_lookup}};
    game::ManagerScene _run;
    AnsweringScreen* _screen = nullptr;
};

}  // namespace

SavesCheck CheckSaves(const std::filesystem::path& profileFolder, const std::filesystem::path& contentFolder)
{
    SavesCheck check;
    // Declared before the store, so the store is destroyed first and the folder is removed only
    // afterwards.
    const StoreCopy copy(profileFolder);
    if (!copy.problem.empty()) {
        check.problem = copy.problem;
        return check;
    }
    engine::SqlitePreferenceStore store(copy.path);
    if (!store.Unavailable().empty()) {
        check.problem = fmt::format("the store does not open: {}", store.Unavailable());
        return check;
    }
    const auto checkOne = [&](const std::string& key, std::string name, std::optional<int> slot) {
        // An absent key adds no report at all, unlike a record that is present but does not read.
        if (!store.HasKey(key)) return;
        const std::string record = store.GetString(key);
        // A new run for each key keeps one continue from changing the state the next one starts
        // in.
        Continue run(contentFolder, key, record);
        std::optional<game::SaveData> save;
        if (slot) {
            if (const auto info = run.Slot(*slot); info && info->IsValid()) save = info->data;
        } else {
            save = run.Auto();
        }
        if (!save) {
            // The four empty values are when, gone, savedOn and landsOn; the false marks the
            // record unreadable.
            check.saves.push_back({std::move(name), {}, {}, {}, {}, false});
            return;
        }
        check.saves.push_back(run.Check(std::move(name), *save, slot));
    };
    checkOne(SaveManager::SAVE_KEY, "the automatic save", std::nullopt);
    for (int slot = SaveManager::FIRST_SLOT; slot <= SaveManager::LAST_SLOT; ++slot) {
        checkOne(SaveManager::SLOT_PREFIX + std::to_string(slot), fmt::format("slot {}", slot), slot);
    }
    return check;
}

std::string DescribeSaves(const SavesCheck& check)
{
    // A problem comes first, since the list of saves is empty then too and would read as a profile
    // without games.
    if (!check.problem.empty()) return check.problem + "\n";
    if (check.saves.empty()) return "no saved game in the profile\n";
    std::string out;
    for (const SaveReport& save : check.saves) {
        if (!save.readable) {
            out += fmt::format("{}: does not read; the game does not offer to continue it\n", save.name);
        } else if (save.AsSaved()) {
            // Decided by the missing ids alone; where the continue landed is printed only for a
            // save that has lost something.
            out += fmt::format("{} ({}): continues as saved, on {}\n", save.name, save.when, save.savedOn);
        } else {
            std::string gone;
            for (const std::string& g : save.gone) gone += (gone.empty() ? "" : ", ") + g;
            // Two missing ids give a line such as: slot 2 (day 12, 14:30): card "x", colleague
            // "npc9" are gone; and then what the save was on and what is shown.
            out += fmt::format("{} ({}): {} {} gone; saved on {}, the continue shows {} instead\n", save.name,
                               save.when, gone, save.gone.size() == 1 ? "is" : "are", save.savedOn, save.landsOn);
        }
    }
    return out;
}

}  // namespace tools
