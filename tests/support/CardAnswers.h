#pragma once
// What the day screen does when the player answers a card or confirms the settlement, for
// the players that stand in for it (long-run tests, the kill soak).

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "event/EventManager.h"

namespace cards {

// The option taken, as the card and its result panel hand it on: a fortune is drawn, an
// automatic card goes on by itself, a card without a "no" takes "yes"; `wantYes()` is asked
// only for a real choice, so a seeded player draws the same way whatever the cards. True
// when it was "yes".
template <class Decide>
bool Answer(game::GameManager& game, game::EventManager& events, const game::EventPtr& evt, Decide wantYes)
{
    using game::EventTriggerType;
    if (evt->triggerType == EventTriggerType::Fortune) {
        events.DoFortune(*evt);
        events.RequestNextEvent(evt->yesOption.nextEventId);
        return true;
    }
    if (evt->triggerType == EventTriggerType::Auto) {
        events.ProcessChoice(evt, true);
        return true;
    }
    const bool yes = evt->noOption.resultText.empty() || wantYes();
    yes ? game.OnChoiceYes(evt) : game.OnChoiceNo(evt);
    return yes;
}

// The settlement's confirm: the day's pay, then the evening.
inline void Settle(game::GameManager& game, game::EventManager& events, game::StatManager& stats,
                   const game::TimeManager& time)
{
    stats.Modify("Money", stats.DaySalary());
    game.SetSettlementDoneToday(true);
    events.ClearSettlementActive();
    events.RequestNextEvent(time.CurrentHour() >= 22 ? "?SLEEP_CHECK" : "?DINNER");
}

}  // namespace cards
