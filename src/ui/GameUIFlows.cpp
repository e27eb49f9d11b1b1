// A card's trip through the panels: the card, its result with the preview of the changes,
// and the continuations that hand the answer on once the result is closed. Every
// continuation waits for the close button (or the low-stat warning), never for time.

#include <utility>

#include "core/GameManager.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"

namespace game {

// A null event leaves the screen as it was. currentEvent is set before the branch because
// ShowSpecialResult compares its option with it to tell yes from no, even for an automatic event.
void GameUI::ShowEvent(const EventPtr& evt)
{
    if (!evt) return;
    currentEvent = evt;
    isAutoEvent = evt->triggerType == EventTriggerType::Auto;
    if (isAutoEvent) {
        ShowAutoResult(evt);
    } else {
        panel<EventCard>().Show(*evt);
        panel<ResultPanel>().HideResult();
    }
    panel<HudStrip>().UpdateTimeDisplay();
    panel<HudStrip>().UpdateStatBars();
}

// Returns the id of a waiting card whose row the reload removed, otherwise nullopt. A row that
// still exists is shown again from the new table, so the answer will read the new options; for a
// removed one the card is hidden and the event manager resumes from the id.
std::optional<std::string> GameUI::AfterTablesReloaded(const EventTable& previous)
{
    LoadEndingsFromCsv();
    EventManager* events = _context.eventManager;
    const EventCard& card = panel<EventCard>();
    // An answered card, a result or an automatic event stays as read: its answer is on its way.
    const bool waitsForAnswer =
        currentEvent && !isAutoEvent && card.eventPanel && card.eventPanel->activeInHierarchy() && !card.IsAnswered();
    if (!events || !waitsForAnswer) return std::nullopt;
    // Copied because currentEvent is reset below while the id is still needed for ResumeFromEvent
    // and the return value.
    const std::string id = currentEvent->eventId;
    if (EventPtr fresh = events->GetEventById(id)) {
        ShowEvent(fresh);
        return std::nullopt;
    }
    // A card made in code was never in the table.
    if (!previous.eventLookup.contains(id)) return std::nullopt;
    panel<EventCard>().SetShown(false);
    currentEvent.reset();
    events->ResumeFromEvent(id);
    return id;
}

void GameUI::OnChoice(bool isYes)
{
    if (!currentEvent) return;
    const ChoiceOption& option = isYes ? currentEvent->yesOption : currentEvent->noOption;
    // Checked before TakeAnswer, so a tap on an option without result text leaves the card
    // unanswered.
    if (option.resultText.empty()) return;
    EventCard& card = panel<EventCard>();
    // A second tap before the card is back finds it already answered.
    if (card.IsAnswered()) return;
    card.TakeAnswer();
    EventManager* events = _context.eventManager;
    // Only a yes is tested, and without an event manager it goes through untested. A failed yes
    // previews yesFailStatMods with a time cost of 0, then still reaches OnChoiceYes through
    // ProcessAfterFail.
    if (isYes && !option.yesCondition.empty() && events && !events->EvaluateCondition(option.yesCondition)) {
        const ChoiceOption& yes = currentEvent->yesOption;
        ResultPanel& result = panel<ResultPanel>();
        result.SetOpen(true);
        // What went wrong, under the choice that was tried, with the card's own picture.
        result.ShowResult(yes.resultText, yes.yesFailText, "", currentEvent.get());
        ShowPreview(yes.yesFailStatMods, yes.npcRelation, 0);
        StartSequence(ProcessAfterFail(currentEvent));
        return;
    }
    ShowChoiceResult(option);
    // A special event already got its continuation in ShowSpecialResult; a second one here would
    // hand the same answer on twice.
    if (!currentEvent->isSpecial) StartSequence(ProcessAfterResult(isYes));
}

void GameUI::OnFortuneRoll()
{
    if (!currentEvent) return;
    panel<EventCard>().HideFortuneRoll();
    // Kept for ProcessAfterFortune, which requests it after the result is closed.
    _fortuneNextEventId = currentEvent->yesOption.nextEventId;
    EventManager* events = _context.eventManager;
    if (!events) return;
    const FortuneResult result = events->DoFortune(*currentEvent);
    ResultPanel& panelOfResult = panel<ResultPanel>();
    panelOfResult.SetOpen(true);
    panelOfResult.ShowFortune(result, currentEvent->isSpecial);
    ClearChangeRows();
    panel<ChangePreview>().Hide();
    StartSequence(ProcessAfterFortune());
}

void GameUI::ShowChoiceResult(const ChoiceOption& c)
{
    panel<ResultPanel>().SetOpen(true);
    if (currentEvent && currentEvent->isSpecial) {
        ShowSpecialResult(c);
        return;
    }
    panel<ResultPanel>().ShowResult(c.resultText, c.des, c.eventImage, currentEvent.get());
    ShowStatChanges(c);
}

// Plays the yes side of the event without asking. A special event returns early because
// ShowSpecialResult starts its own continuation, which ends in OnChoiceYes; the others end in
// AutoAdvance and ProcessChoice.
void GameUI::ShowAutoResult(const EventPtr& evt)
{
    ResultPanel& result = panel<ResultPanel>();
    result.SetOpen(true);
    panel<EventCard>().SetShown(false);
    const ChoiceOption& yes = evt->yesOption;
    if (evt->isSpecial) {
        ShowSpecialResult(yes);
        return;
    }
    result.ShowResult(yes.resultText, yes.des, yes.eventImage, evt.get());
    ShowPreview(yes.statModifiers, yes.npcRelation, yes.timeCostMinutes);
    StartSequence(AutoAdvance(evt));
}

void GameUI::ShowSpecialResult(const ChoiceOption& c)
{
    ClearChangeRows();
    panel<ResultPanel>().ShowSpecial(c);
    OnResultShown.Emit(c.statModifiers);
    // Compares addresses, so c must refer into currentEvent and not to a copy. Passing
    // currentEvent->noOption gives false and leads to OnChoiceNo; with no current event the answer
    // counts as yes.
    const bool isYes = !currentEvent || &c == &currentEvent->yesOption;
    StartSequence(ProcessAfterSpecialResult(isYes));
}

void GameUI::ShowStatChanges(const ChoiceOption& opt)
{
    ShowPreview(opt.statModifiers, opt.npcRelation, opt.timeCostMinutes);
}

void GameUI::ShowPreview(const std::vector<StatModifier>& modifiers, const std::string& npcRelation, int timeCost)
{
    ClearChangeRows();
    panel<ChangePreview>().Show(modifiers, npcRelation, timeCost);
    OnResultShown.Emit(modifiers);
}

// Clears the normal and the special rows together, since the previous result may have been of
// either kind.
void GameUI::ClearChangeRows()
{
    panel<ChangePreview>().ClearRows();
    panel<ResultPanel>().ClearSpecialRows();
}

void GameUI::StartWorkSummary(int workProgress)
{
    ResultPanel& result = panel<ResultPanel>();
    if (result.resultPanel) {
        result.SetOpen(true);
        result.ShowWorkSummary(workProgress);
        ClearChangeRows();
        panel<ChangePreview>().ShowClockOnly();
        panel<EventCard>().HideChoices();
    }
    StartSequence(ProcessWorkSummary());
}

// What to wait for is settled once, at the call: a low-stat warning that opens later does not
// change it.
engine::WaitUntil GameUI::WaitForClose(bool honourLowStatWarning)
{
    // While a low-stat warning is up, its answer closes the panel instead of the button.
    if (honourLowStatWarning && _context.prompts.IsOpen(Question::LowStat)) {
        return _context.prompts.Answered(Question::LowStat);
    }
    return panel<ResultPanel>().WaitForClose();
}

engine::Sequence GameUI::CloseResult(bool restoreChoices)
{
    co_await WaitForClose(true);
    panel<ResultPanel>().HideResult();
    panel<ResultPanel>().SetOpen(false);
    if (restoreChoices) panel<EventCard>().RestoreChoiceButtons();
    // Lets a frame pass with the panel closed before the caller hands the answer on.
    co_await engine::NextFrame{};
}

// Takes evt by value so that the coroutine holds its own pointer across the wait; a reference
// could dangle by the time the panel is closed.
engine::Sequence GameUI::AutoAdvance(EventPtr evt)
{
    co_await CloseResult(false);
    if (_context.eventManager) _context.eventManager->ProcessChoice(evt, true);
    UpdateAll();
}

engine::Sequence GameUI::ProcessAfterResult(bool isYes)
{
    co_await CloseResult(true);
    HandAnswerOn(isYes);
}

engine::Sequence GameUI::ProcessAfterFail(EventPtr evt)
{
    co_await CloseResult(true);
    if (_context.gameManager) _context.gameManager->OnChoiceYes(evt);
}

engine::Sequence GameUI::ProcessAfterSpecialResult(bool isYes)
{
    // Unlike CloseResult, this wait ignores an open low-stat warning, and no frame passes before
    // the answer goes on.
    co_await WaitForClose(false);
    panel<ResultPanel>().HideSpecial();
    panel<ResultPanel>().SetOpen(false);
    panel<EventCard>().RestoreChoiceButtons();
    HandAnswerOn(isYes);
}

// Reads currentEvent when the result is closed, not when the choice was made, so it must still be
// the answered event by then.
void GameUI::HandAnswerOn(bool isYes)
{
    GameManager* game = _context.gameManager;
    if (!game) return;
    if (isYes) {
        game->OnChoiceYes(currentEvent);
    } else {
        game->OnChoiceNo(currentEvent);
    }
}

engine::Sequence GameUI::ProcessAfterFortune()
{
    co_await WaitForClose(false);
    ResultPanel& result = panel<ResultPanel>();
    // Hides both kinds of result, as this continuation is not told which one ShowFortune was asked
    // for.
    result.HideSpecial();
    result.HideResult();
    result.SetOpen(false);
    panel<ChangePreview>().ShowLifeStats();
    panel<EventCard>().AfterFortune();
    UpdateAll();
    const std::string next = _fortuneNextEventId.value_or("");
    if (_context.eventManager) _context.eventManager->RequestNextEvent(next);
    _fortuneNextEventId.reset();
}

engine::Sequence GameUI::ProcessWorkSummary()
{
    co_await WaitForClose(false);
    panel<ResultPanel>().HideResult();
    panel<ResultPanel>().SetOpen(false);
    if (_context.eventManager) _context.eventManager->TriggerOffWorkSettlement();
}

}  // namespace game
