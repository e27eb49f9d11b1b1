/*
 * Keeps lasting progress in memory and mirrors it to the preference store. Load rebuilds the state
 * from five keys; RecordFinishedRun and UnlockAchievement change it and then call Save, which
 * writes all five again. New ids go through AddUnlocked, which keeps the ordered list and the
 * lookup set in step. Without a store, loading gives an empty state and saving does nothing, so
 * progress lasts only as long as the object.
 */
#include "core/AchievementManager.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "data/ReadStoredRecord.h"
#include "engine/Portability.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"

namespace game {

namespace {

constexpr std::string_view GAIN_TIME_FORMAT = "yyyy-MM-dd HH:mm";

}  // namespace

bool AchievementManager::IsUnlocked(std::string_view id) const
{
    return _unlockedIds.find(id) != _unlockedIds.end();
}

void AchievementManager::Load()
{
    // Cleared before the store is looked at, so a missing store leaves empty values and ResetAll
    // can finish with this call.
    _playCount = 0;
    _bestDays = 0;
    _unlockedEndings.clear();
    _unlockedIds.clear();
    _runHistory.clear();
    _achievementRecords.clear();
    engine::PreferenceStore* prefs = scene().services().prefs;
    if (!prefs) return;

    _playCount = prefs->GetInt(PLAY_COUNT_KEY, 0);
    _bestDays = prefs->GetInt(BEST_DAYS_KEY, 0);

    const std::string endings = prefs->GetString(ENDINGS_KEY);
    std::string_view rest = endings;
    // Splits on commas and skips empty pieces: "a,,b" yields a and b, and AddUnlocked drops a
    // repeated id. An id must contain no comma, or it would come back as two.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) AddUnlocked(std::string(piece));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }

    if (auto runs = ReadStoredRecord<RunList>(*prefs, RUNS_KEY)) _runHistory = std::move(runs->runs);
    if (auto records = ReadStoredRecord<RecordList>(*prefs, RECORDS_KEY))
        _achievementRecords = std::move(records->records);
}

// The attempts counter counts runs, not history records or unlocks.
void AchievementManager::RecordFinishedRun(int days, const std::string& ending, const std::string& loveEnding)
{
    CountPlay();
    RecordRun(days, ending);
    RecordRun(days, loveEnding);
    // RecordRun does not save, so this one write covers the counter and both endings.
    Save();
}

void AchievementManager::RecordRun(int days, const std::string& ending)
{
    AddUnlocked(ending);
    _bestDays = std::max(_bestDays, days);

    // Two calls per finished run mean that 20 entries span ten runs.
    _runHistory.push_back(RunRecord{days, ending});
    // One entry per recorded run, so a longer history stored by an older version shrinks
    // gradually instead of losing runs all at once.
    if (_runHistory.size() > MAX_RUN_HISTORY) _runHistory.erase(_runHistory.begin());

    auto record = port::ranges::find(_achievementRecords, ending, &AchievementRecord::endingId);
    if (record != _achievementRecords.end()) {
        // Only a longer run replaces the day and its time: with 30 stored, another 30 changes
        // nothing and 31 updates both.
        if (record->surviveDay < days) {
            record->surviveDay = days;
            record->gainTime = NowText();
        }
    } else {
        _achievementRecords.push_back(AchievementRecord{ending, NowText(), days});
    }
}

void AchievementManager::UnlockAchievement(const std::string& endingId, int currentDay)
{
    // A repeated call stops here, so it writes nothing and emits nothing.
    if (endingId.empty() || IsUnlocked(endingId)) return;
    AddUnlocked(endingId);
    _bestDays = std::max(_bestDays, currentDay);
    _achievementRecords.push_back(AchievementRecord{endingId, NowText(), currentDay});
    Save();
    // Emitted last, so listeners already find the id unlocked and its record in place.
    OnAchievementUnlocked.Emit(endingId);
}

std::optional<AchievementRecord> AchievementManager::GetAchievementRecord(std::string_view endingId) const
{
    auto it = port::ranges::find(_achievementRecords, endingId, &AchievementRecord::endingId);
    if (it == _achievementRecords.end()) return std::nullopt;
    return *it;
}

void AchievementManager::ResetAll()
{
    if (engine::PreferenceStore* prefs = scene().services().prefs) {
        // A key added to Save has to be listed here too, or its old value survives the reset.
        for (const std::string* key : {&PLAY_COUNT_KEY, &BEST_DAYS_KEY, &ENDINGS_KEY, &RUNS_KEY, &RECORDS_KEY})
            prefs->DeleteKey(*key);
        prefs->Flush();
    }
    Load();
}

std::string AchievementManager::GetSummary() const
{
    std::string text = fmt::format("Total Plays: {}\nBest: {} days\nEndings Unlocked: {}/{}\n\n=== Run History ===\n",
                                   _playCount, _bestDays, _unlockedEndings.size(), TOTAL_ENDINGS);
    // With 20 entries this is 15, printing #16 to #20; the test keeps the unsigned subtraction
    // from wrapping when there are fewer than 5.
    const std::size_t first = _runHistory.size() > SUMMARY_RUNS ? _runHistory.size() - SUMMARY_RUNS : 0;
    for (std::size_t i = first; i < _runHistory.size(); ++i)
        text += fmt::format("#{} {}d {}\n", i + 1, _runHistory[i].d, _runHistory[i].e);
    return text;
}

void AchievementManager::Save()
{
    engine::PreferenceStore* prefs = scene().services().prefs;
    if (!prefs) return;
    prefs->SetInt(PLAY_COUNT_KEY, _playCount);
    prefs->SetInt(BEST_DAYS_KEY, _bestDays);
    prefs->SetString(ENDINGS_KEY, fmt::format("{}", fmt::join(_unlockedEndings, ",")));
    prefs->SetString(RUNS_KEY, engine::json::Write(RunList{_runHistory}));
    prefs->SetString(RECORDS_KEY, engine::json::Write(RecordList{_achievementRecords}));
    prefs->Flush();
}

void AchievementManager::AddUnlocked(const std::string& id)
{
    // insert reports whether the id was new, so a duplicate keeps its first place in the list.
    if (_unlockedIds.insert(id).second) _unlockedEndings.push_back(id);
}

void AchievementManager::CountPlay()
{
    // A damaged counter at the top of the range stays there rather than wrapping.
    if (_playCount < INT_MAX) ++_playCount;
}

std::string AchievementManager::NowText() const
{
    engine::WallClock* clock = scene().services().clock;
    return clock ? clock->LocalNow().Format(GAIN_TIME_FORMAT) : std::string();
}

}  // namespace game
