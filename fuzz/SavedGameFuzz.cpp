// The records the game keeps in its store, read through the managers' load paths. Oracle:
// whatever loads, once played into the game and saved again, loads back equal.

#include "FuzzGame.h"
#include "FuzzInput.h"
#include "core/AchievementManager.h"
#include "core/SaveManager.h"
#include "engine/Json.h"

namespace {

// Runs load, restore, capture, save and load again. The second load is compared with the captured
// state and not with the first load, since playing a strange record into the game may change its
// values.
void CheckSavedGame(fuzz::FuzzGame& game)
{
    const auto loaded = game.saves->Load();
    // Refusing a record is a valid outcome; the promise starts with what loads.
    if (!loaded) return;
    game.saves->RestoreState(*loaded, *game.time, *game.stats, game.events);
    // The event id and save state are arguments of the capture, so they are carried over from the
    // loaded record.
    const game::SaveData captured = game.saves->CaptureState(*game.time, *game.stats, game.events,
                                                             loaded->currentEventId, loaded->saveState);
    game.saves->Save(captured);
    const auto again = game.saves->Load();
    if (!again) fuzz::Fail("a save the game just wrote does not load");
    if (engine::json::Write(*again) != engine::json::Write(captured)) fuzz::Fail("a save loads back different");
}

// Copies slot 1 to slot 2 without playing it into the game, so here the data must come back
// exactly as first loaded.
void CheckSlot(fuzz::FuzzGame& game)
{
    const auto info = game.saves->LoadSlotInfo(1);
    if (!info) return;
    game.saves->SaveSlot(2, info->data, info->startTimeTicks);
    const auto again = game.saves->LoadSlotInfo(2);
    if (!again) fuzz::Fail("a slot the game just wrote does not load");
    if (engine::json::Write(again->data) != engine::json::Write(info->data)) fuzz::Fail("a slot loads back different");
}

void CheckAchievements(fuzz::FuzzGame& game)
{
    game::AchievementManager& ach = *game.achievements;
    ach.Load();
    ach.RecordFinishedRun(3, "Quit_30", "LoveDefault");  // writes everything back
    // The expected values are taken after the run is recorded. They are JSON texts and a copy of
    // the endings, so the second Load cannot change them.
    const auto runs = engine::json::Write(game::RunList{ach.RunHistory()});
    const auto records = engine::json::Write(game::RecordList{ach.AchievementRecords()});
    const auto endings = ach.UnlockedEndings();
    ach.Load();
    if (engine::json::Write(game::RunList{ach.RunHistory()}) != runs ||
        engine::json::Write(game::RecordList{ach.AchievementRecords()}) != records || ach.UnlockedEndings() != endings) {
        fuzz::Fail("the achievement store loads back different");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    // The game lives on from one input to the next, so the store is emptied before the new records
    // go in.
    static fuzz::FuzzGame game;
    // JSON does not allow this control character unescaped, so it cannot cut a valid record in
    // two. Input with one separator fills the first two parts and leaves three empty.
    const auto parts = fuzz::Parts(fuzz::AsText(data, size), '\x1e', 5);
    game.prefs.DeleteAll();
    game.prefs.SetString(game::SaveManager::SAVE_KEY, parts[0]);
    game.prefs.SetString(game::SaveManager::SLOT_PREFIX + "1", parts[1]);
    game.prefs.SetString(game::AchievementManager::RUNS_KEY, parts[2]);
    game.prefs.SetString(game::AchievementManager::RECORDS_KEY, parts[3]);
    game.prefs.SetString(game::AchievementManager::ENDINGS_KEY, parts[4]);
    CheckSavedGame(game);
    CheckSlot(game);
    CheckAchievements(game);
    return 0;
}
