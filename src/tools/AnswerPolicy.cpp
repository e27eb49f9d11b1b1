/*
 * Chooses between a card's two options by policy. The careful policy scores both options from
 * their stat changes and the current stats and takes the higher; the random one draws from a
 * generator seeded once, so the same seed and the same order of calls give the same answers.
 */
#include "tools/AnswerPolicy.h"

#include <array>

#include "core/StatManager.h"

namespace tools {
namespace {

constexpr int SAFE_LEVEL = 20;

// A stat listed several times counts with its sum; one not listed gives 0.
int Delta(const game::ChoiceOption& option, std::string_view stat)
{
    int sum = 0;
    for (const game::StatModifier& m : option.statModifiers) {
        if (m.statName == stat) sum += m.delta;
    }
    return sum;
}

// Higher is better: a vital stat pushed to the safe level or below costs most, then work
// left undone or done badly, then hunger.
int Score(const game::ChoiceOption& option, const game::StatManager& stats)
{
    int score = 0;
    const std::array<std::pair<std::string_view, int>, 3> vitals = {
        std::pair{std::string_view("Health"), stats.Health()}, {"Spirit", stats.Spirit()}, {"Power", stats.Power()}};
    for (const auto& [name, value] : vitals) {
        // Health 25 with a change of -5 lands on 20 and is penalised. A stat already at 20 or
        // below costs both choices alike unless one of them lifts it above.
        if (value + Delta(option, name) <= SAFE_LEVEL) score -= 1000;
    }
    if (game::StatManager::IsSpent(stats.Money() + Delta(option, "Money"))) score -= 1000;
    // The day's rating is progress times quality: both count while either falls short.
    if (stats.WorkProgress() < 100) score += Delta(option, "WorkProgress");
    if (stats.WorkQuality() < 100) score += Delta(option, "WorkQuality");
    if (stats.Power() < 50) score += Delta(option, "Power");
    return score;
}

}  // namespace

std::optional<Policy> ParsePolicy(std::string_view name)
{
    if (name == "first") return Policy::First;
    if (name == "random") return Policy::Random;
    if (name == "careful") return Policy::Careful;
    return std::nullopt;
}

std::string_view PolicyName(Policy policy)
{
    switch (policy) {
    case Policy::First: return "first";
    case Policy::Random: return "random";
    case Policy::Careful: return "careful";
    }
    return "";
}

bool AnswerPolicy::ChooseYes(const game::EventData& evt, const game::StatManager& stats)
{
    // An empty label means no button, so the other choice is forced before the policy, or a random
    // draw, comes into play.
    if (evt.noOption.resultText.empty()) return true;
    if (evt.yesOption.resultText.empty()) return false;
    switch (_policy) {
    case Policy::First: return true;
    case Policy::Random: return Flip();
    // A tie goes to the first choice.
    case Policy::Careful: return Score(evt.yesOption, stats) >= Score(evt.noOption, stats);
    }
    return true;
}

bool AnswerPolicy::ConfirmWarning()
{
    switch (_policy) {
    case Policy::First: return true;
    case Policy::Random: return Flip();
    case Policy::Careful: return false;
    }
    return true;
}

}  // namespace tools
