/*
 * Passes answers on to the game controller, the event scheduler and the NPC registry, holding no
 * state of its own.
 */
#include "core/PlayerAnswers.h"

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "event/EventManager.h"

namespace game::answers {

char AnswerCard(GameManager& game, EventManager& events, const EventPtr& evt, const std::function<bool()>& chooseYes)
{
    if (evt->triggerType == EventTriggerType::Fortune) {
        events.DoFortune(*evt);
        events.RequestNextEvent(evt->yesOption.nextEventId);
        return '-';
    }
    if (evt->triggerType == EventTriggerType::Auto) {
        events.ProcessChoice(evt, true);
        return '-';
    }
    const bool yes = evt->noOption.resultText.empty() || chooseYes();
    yes ? game.OnChoiceYes(evt) : game.OnChoiceNo(evt);
    return yes ? 'Y' : 'N';
}

void CloseIntroduction(NPCManager& npcs, EventManager& events, const std::string& npcId)
{
    // Marked first, so IsFirstMeeting is already false for this id when the held card resumes.
    npcs.MarkAsMet(npcId);
    events.ResumeAfterNpcIntro();
}

void CloseWorkSummary(EventManager& events)
{
    events.SetResultPanelOpen(false);
    events.TriggerOffWorkSettlement();
}

WorkSettlement Settle(GameManager& game, StatManager& stats)
{
    // Worked out once, before confirming, so the returned record is the very one that was
    // confirmed.
    const WorkSettlement pay = WorkSettlement::Of(stats);
    game.ConfirmSettlement(pay);
    game.CloseSettlement();
    return pay;
}

}  // namespace game::answers
