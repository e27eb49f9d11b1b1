#pragma once
// One whole run played without a player, on the game's own managers and a store kept in
// memory: the policy answers every card and prompt, caps on days and wall time stop a run
// that content keeps from ending.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/AnswerPolicy.h"

namespace engine {
class Scene;
}  // namespace engine
namespace game {
struct EventTable;
struct ManagerScene;
}

namespace tools {

class AnsweringScreen;


struct RunSettings {
    std::filesystem::path content;
    Policy policy = Policy::Random;
    int maxDays = 3650;
    std::chrono::milliseconds maxWallTime{10000};
    // Steps (cards and prompts) one day may take before the run counts as stuck.
    int maxStepsPerDay = 1000;
};

struct ShownCard {
    std::string eventId;
    char choice = '-';  // 'Y', 'N', or '-' for a card without a choice
    int minute = 0;     // of the day, when it showed
    // The words of its text that name another moment than the one it showed at.
    std::string outsideWords;
    bool drawn = false;  // picked by weight from a category of several cards
};

// A category pick that found every card failing its condition and drew one regardless.
struct UnfilteredPick {
    std::string category;
    std::string eventId;  // the card drawn
    std::string site;     // where the player was
    int minute = 0;       // of the day
};

struct DayRecord {
    int day = 0;
    std::vector<ShownCard> cards;
    // At the day's end.
    int money = 0, health = 0, spirit = 0, power = 0;
    int rating = -1;  // the work rating at the settlement; -1 on a day without one
    bool weekend = false;
    // The clock when the day ended, in minutes from its midnight (past 1440 after midnight);
    // -1 for a day the run ended in.
    int endMinute = -1;
    // Over the day: taps a player makes (a choice and the close of its result, each prompt),
    // money that came in and went out, colleagues at the top of affinity at its end.
    int taps = 0;
    int earned = 0, spent = 0;
    int friendsAtTop = 0;
    std::vector<UnfilteredPick> unfiltered;
};

struct RunResult {
    std::uint64_t seed = 0;
    std::string ending;  // the game-over reason; empty for a stuck run
    std::string romance;  // the romance the run ended in; empty for none
    std::string stuck;   // why the run was stopped; empty when it ended
    int days = 0;
    std::vector<DayRecord> dayRecords;
};

// What every run reads of the content folder, read once and shared read-only by all runs on
// every thread: the events table and the scheduler's settings in the game's scene.
struct RunContent {
    std::shared_ptr<const game::EventTable> events;
    nlohmann::json scheduler;

    static RunContent Read(const std::filesystem::path& content);
};

// Loads the game's managers on `scene` with a screen that keeps what they ask of it, on the
// content's table with the scheduler set as the game's scene sets it, and finds them in `run`;
// the screen.
AnsweringScreen* LoadAnsweredRun(engine::Scene& scene, const RunContent& content, game::ManagerScene& run);

RunResult PlayRun(const RunSettings& settings, const RunContent& content, std::uint64_t seed);
// Reads the content for this one run.
RunResult PlayRun(const RunSettings& settings, std::uint64_t seed);
// Runs from seeds firstSeed, firstSeed + 1, ... on `jobs` threads, all on `content`; each
// finished run goes to
// `finished` with its index (seed - firstSeed), one call at a time, in the order runs end.
// done counts the finished runs.
using RunFinished = std::function<void(std::size_t index, const RunResult& run)>;
void PlayRuns(const RunSettings& settings, const RunContent& content, std::uint64_t firstSeed, int runs, int jobs,
              std::atomic<int>& done, const RunFinished& finished);

}  // namespace tools
