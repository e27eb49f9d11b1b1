#pragma once
// How a simulated player answers a card: always the first choice, a coin toss, carefully
// (keeps the vital stats above 20, works when work lags, eats when hungry), or in one of the
// styles built on care (PlayStyles.h): courting, spending, quitting.

#include <optional>
#include <random>
#include <string_view>

#include "data/EventData.h"

namespace game {
class StatManager;
}

namespace tools {

enum class Policy { First, Random, Careful, Romantic, Spender, Quitter };

inline constexpr std::string_view POLICY_NAMES = "first, random, careful, romantic, spender or quitter";
std::optional<Policy> ParsePolicy(std::string_view name);
std::string_view PolicyName(Policy policy);

class AnswerPolicy {
public:
    AnswerPolicy(Policy policy, std::uint64_t seed) : _policy(policy), _random(seed) {}

    // True for the first choice; a card without a second label always takes the first.
    bool ChooseYes(const game::EventData& evt, const game::StatManager& stats);
    // Whether to go on to the event after a low-stat warning.
    bool ConfirmWarning();
    // Whether the player hands in the notice now, at the start of a day.
    bool Resigns(const game::StatManager& stats) const;

private:
    bool Flip() { return std::uniform_int_distribution<int>(0, 1)(_random) == 1; }

    Policy _policy;
    std::mt19937_64 _random;
};

}  // namespace tools
