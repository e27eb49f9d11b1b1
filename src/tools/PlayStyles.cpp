#include "tools/PlayStyles.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/NPCManager.h"
#include "core/StatManager.h"

namespace tools {
namespace {

constexpr int SAFE_LEVEL = 20;
constexpr int RUINOUS = 1000;
// A point of affinity is worth more than a day's work, never more than a vital stat.
constexpr int AFFINITY_POINT = 20;
constexpr std::string_view ROMANCE_PREFIX = "Love_";
// The spender keeps enough for a month's bills and buys whatever else the game offers.
constexpr int SPENDER_CUSHION = 1500;
constexpr int PURCHASE = 60;
// Checked in the morning, after the night's rest.
constexpr int QUIT_SPIRIT = 40;
constexpr int QUIT_HEALTH = 30;
constexpr int QUIT_MONEY = 50;

int Delta(const game::ChoiceOption& option, std::string_view stat)
{
    int sum = 0;
    for (const game::StatModifier& m : option.statModifiers) {
        if (m.statName == stat) sum += m.delta;
    }
    return sum;
}

int RomanticScore(const game::ChoiceOption& option, const game::StatManager& stats)
{
    int score = CarefulScore(option, stats);
    for (const game::NpcRelationPair& pair : game::NPCManager::ParseNpcRelationPairs(option.npcRelation)) {
        score += AFFINITY_POINT * pair.delta;
    }
    return score;
}

}  // namespace

int CarefulScore(const game::ChoiceOption& option, const game::StatManager& stats)
{
    int score = 0;
    const std::array<std::pair<std::string_view, int>, 3> vitals = {
        std::pair{std::string_view("Health"), stats.Health()}, {"Spirit", stats.Spirit()}, {"Power", stats.Power()}};
    for (const auto& [name, value] : vitals) {
        if (value + Delta(option, name) <= SAFE_LEVEL) score -= RUINOUS;
    }
    if (game::StatManager::IsSpent(stats.Money() + Delta(option, "Money"))) score -= RUINOUS;
    // The day's rating is progress times quality: both count while either falls short.
    if (stats.WorkProgress() < 100) score += Delta(option, "WorkProgress");
    if (stats.WorkQuality() < 100) score += Delta(option, "WorkQuality");
    if (stats.Power() < 50) score += Delta(option, "Power");
    return score;
}

bool RomanticChoosesYes(const game::EventData& evt, const game::StatManager& stats)
{
    if (evt.yesAchievement.starts_with(ROMANCE_PREFIX)) return true;
    return RomanticScore(evt.yesOption, stats) >= RomanticScore(evt.noOption, stats);
}

int SpenderScore(const game::ChoiceOption& option, const game::StatManager& stats)
{
    int score = CarefulScore(option, stats);
    const int spent = -Delta(option, "Money");
    if (spent > 0 && stats.Money() - spent >= SPENDER_CUSHION) score += PURCHASE;
    return score;
}

bool QuitterResigns(const game::StatManager& stats)
{
    return stats.Spirit() < QUIT_SPIRIT || stats.Health() < QUIT_HEALTH || stats.Money() < QUIT_MONEY;
}

}  // namespace tools
