#pragma once
// What outlives a run: unlocked endings and achievements (one id space), when and on which
// day each was first reached, the last finished runs, the best day and a play counter.
// Loaded from the preference store at creation, written in full after every change.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchievementRecords.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace game {

class AchievementManager : public engine::Component {
public:
    inline static const std::string PLAY_COUNT_KEY = "ach_play_count";
    inline static const std::string BEST_DAYS_KEY = "ach_best_days";
    inline static const std::string ENDINGS_KEY = "ach_endings";
    inline static const std::string RUNS_KEY = "ach_runs";
    inline static const std::string RECORDS_KEY = "ach_records";
    static constexpr std::size_t MAX_RUN_HISTORY = 20;
    static constexpr int TOTAL_ENDINGS = 21;
    static constexpr std::size_t SUMMARY_RUNS = 5;

    // An ending or achievement reached for the first time.
    engine::Signal<const std::string&> OnAchievementUnlocked;

    int PlayCount() const { return _playCount; }
    int BestDays() const { return _bestDays; }
    // In unlocking order.
    const std::vector<std::string>& UnlockedEndings() const { return _unlockedEndings; }
    bool IsUnlocked(std::string_view id) const;
    // Oldest first.
    const std::vector<RunRecord>& RunHistory() const { return _runHistory; }
    const std::vector<AchievementRecord>& AchievementRecords() const { return _achievementRecords; }

    // Replaces everything with what the store holds; a damaged key empties only its own part.
    void Load();
    // A finished run: counted once, and recorded twice in the history (its ending, then the
    // romance ending).
    void RecordFinishedRun(int days, const std::string& ending, const std::string& loveEnding);
    // Ignores empty ids and ids already unlocked.
    void UnlockAchievement(const std::string& endingId, int currentDay);
    std::optional<AchievementRecord> GetAchievementRecord(std::string_view endingId) const;
    void ResetAll();
    std::string GetSummary() const;

protected:
    void Awake() override { Load(); }

private:
    void Save();
    void RecordRun(int days, const std::string& ending);
    void AddUnlocked(const std::string& id);
    void CountPlay();
    std::string NowText() const;

    int _playCount = 0;
    int _bestDays = 0;
    std::vector<std::string> _unlockedEndings;  // in the order reached, as stored
    std::set<std::string, std::less<>> _unlockedIds;  // the same ids, for the lookup of a long list
    std::vector<RunRecord> _runHistory;
    std::vector<AchievementRecord> _achievementRecords;
};

}  // namespace game
