#pragma once
// What the screens do with the player's answers, for the automatic players that stand in for
// them (the simulator, the kill soak, the long-run tests), so a machine plays by the same rules.

#include <functional>
#include <string>

#include "core/WorkSettlement.h"
#include "data/EventData.h"

namespace game {

class EventManager;
class GameManager;
class NPCManager;
class StatManager;

namespace answers {

// The card answered as the card and its result panel hand it on: a fortune is drawn, an
// automatic card goes on by itself, a card without a "no" takes "yes"; chooseYes is asked only
// for a real choice, so a seeded player draws the same way whatever the cards. 'Y' or 'N' for
// the option taken, '-' for a card without a choice.
char AnswerCard(GameManager& game, EventManager& events, const EventPtr& evt, const std::function<bool()>& chooseYes);
// The colleague's introduction closed: met, and the held card comes.
void CloseIntroduction(NPCManager& npcs, EventManager& events, const std::string& npcId);
// The work summary closed: the settlement opens.
void CloseWorkSummary(EventManager& events);
// The settlement confirmed and its notices read: paid, awarded, then the evening or the end
// of a failing run. The day's settlement.
WorkSettlement Settle(GameManager& game, StatManager& stats);

}  // namespace answers
}  // namespace game
