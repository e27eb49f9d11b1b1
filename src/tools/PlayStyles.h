#pragma once
// How the simulated players weigh a choice: the careful player's score, and the styles built
// on it (one who courts a colleague, one who buys what the game offers, one who quits when
// life runs thin). Higher is better.

#include "data/EventData.h"

namespace game {
class StatManager;
}

namespace tools {

// A vital stat pushed to the safe level or below costs most, then work left undone or done
// badly, then hunger.
int CarefulScore(const game::ChoiceOption& option, const game::StatManager& stats);
// Careful, but affinity gained with anyone outweighs the rest of the day, and the romance at
// a story's end is always taken.
bool RomanticChoosesYes(const game::EventData& evt, const game::StatManager& stats);
// Careful, but money spent counts as a gain while the balance stays above a cushion.
int SpenderScore(const game::ChoiceOption& option, const game::StatManager& stats);
// Resigns in the morning when spirit, health or money runs low.
bool QuitterResigns(const game::StatManager& stats);

}  // namespace tools
