/*
 * Answers cards and warnings for a simulated player according to its policy, and converts policies
 * to and from their names. ChooseYes first settles cards with only one usable option, then
 * compares the scores from the play styles or flips a coin. Coin tosses advance the seeded
 * generator, so a repeated run needs the same calls in the same order.
 */
#include "tools/AnswerPolicy.h"

#include <array>
#include <utility>

#include "tools/PlayStyles.h"

namespace tools {
namespace {

constexpr std::array<std::pair<Policy, std::string_view>, 6> NAMES = {{
    {Policy::First, "first"},
    {Policy::Random, "random"},
    {Policy::Careful, "careful"},
    {Policy::Romantic, "romantic"},
    {Policy::Spender, "spender"},
    {Policy::Quitter, "quitter"},
}};

}  // namespace

std::optional<Policy> ParsePolicy(std::string_view name)
{
    for (const auto& [policy, policyName] : NAMES) {
        if (policyName == name) return policy;
    }
    return std::nullopt;
}

std::string_view PolicyName(Policy policy)
{
    for (const auto& [p, name] : NAMES) {
        if (p == policy) return name;
    }
    return "";
}

bool AnswerPolicy::ChooseYes(const game::EventData& evt, const game::StatManager& stats)
{
    // An empty result text marks an option as absent. With both empty, this first test wins and
    // the answer is yes.
    if (evt.noOption.resultText.empty()) return true;
    if (evt.yesOption.resultText.empty()) return false;
    switch (_policy) {
    case Policy::First: return true;
    case Policy::Random: return Flip();
    case Policy::Careful:
    // Equal scores go to yes. The quitter answers cards exactly as the careful player does and
    // differs only in Resigns.
    case Policy::Quitter: return CarefulScore(evt.yesOption, stats) >= CarefulScore(evt.noOption, stats);
    case Policy::Romantic: return RomanticChoosesYes(evt, stats);
    case Policy::Spender: return SpenderScore(evt.yesOption, stats) >= SpenderScore(evt.noOption, stats);
    }
    return true;
}

bool AnswerPolicy::ConfirmWarning()
{
    switch (_policy) {
    case Policy::First: return true;
    case Policy::Random: return Flip();
    case Policy::Careful:
    case Policy::Romantic:
    case Policy::Spender:
    case Policy::Quitter: return false;
    }
    return true;
}

bool AnswerPolicy::Resigns(const game::StatManager& stats) const
{
    return _policy == Policy::Quitter && QuitterResigns(stats);
}

}  // namespace tools
