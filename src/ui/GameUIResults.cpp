// Result panels and the continuations that hand an answer on once the panel is closed.
// Every continuation waits for the close button (or the low-stat warning), never for time.

#include <utility>

#include "core/GameManager.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"
#include "ui/LifeStatDisplay.h"
#include "ui/TimeClockDisplay.h"
#include "ui/ScrollingText.h"
#include "ui/WidgetOps.h"

namespace game {

// Shows the outcome of a choice, a failure, an automatic event or a fortune, then moves the game
// on from a coroutine once the panel is closed. The show functions report the panel as open and
// fill either the ordinary or the special set of widgets. The Process sequences and AutoAdvance
// wait in WaitForClose, hide the panel, report it closed and then call a manager. Waits for the
// close button share _closeResultRequested, so two pending at once would compete for the same tap.
void GameUI::SetResultPanelOpen(bool open)
{
    if (eventManager) eventManager->SetResultPanelOpen(open);
}

void GameUI::ShowChoiceResult(const ChoiceOption& c)
{
    SetResultPanelOpen(true);
    // A special event uses its own panel and starts its own continuation there. The ordinary path
    // below only fills the panel and starts no sequence.
    if (currentEvent && currentEvent->isSpecial) {
        ShowSpecialResult(c);
        return;
    }
    ui::SetShown(resultPanel, true);
    ui::SetText(resultTitleText, c.resultText);
    // An option without a description borrows the event's text; with no current event the body
    // stays empty.
    ui::ShowBodyText(resultDesText, c.des.empty() && currentEvent ? currentEvent->eventDes : c.des);
    ui::SetPicture(resultImage, LoadEventImage(c.eventImage));
    ShowStatChanges(c);
    ui::SetShown(resultText, false);
}

void GameUI::ShowFailResult(const EventPtr& evt)
{
    SetResultPanelOpen(true);
    ui::SetShown(resultPanel, true);
    const ChoiceOption& yes = evt->yesOption;
    ui::SetText(resultTitleText, yes.yesFailText);
    ui::ShowBodyText(resultDesText, evt->eventDes);
    ui::SetPicture(resultImage, LoadEventImage(yes.eventImage));
    // A failed yes shows its own stat changes and passes zero minutes, not the option's time cost.
    ShowStatChangesAuto(yes.yesFailStatMods, yes.npcRelation, 0);
    ui::SetShown(resultText, false);
}

void GameUI::ShowAutoResult(const EventPtr& evt)
{
    SetResultPanelOpen(true);
    ui::SetShown(eventPanel, false);
    const ChoiceOption& yes = evt->yesOption;
    if (evt->isSpecial) {
        // ShowSpecialResult starts the follow-up itself, so AutoAdvance is not started as well;
        // otherwise two sequences would wait for one close.
        ShowSpecialResult(yes);
        return;
    }
    ui::SetShown(resultPanel, true);
    ui::SetText(resultTitleText, yes.resultText);
    ui::ShowBodyText(resultDesText, yes.des.empty() ? evt->eventDes : yes.des);
    ui::SetPicture(resultImage, LoadEventImage(yes.eventImage));
    ShowStatChangesAuto(yes.statModifiers, yes.npcRelation, yes.timeCostMinutes);
    ui::SetShown(resultText, false);
    StartSequence(AutoAdvance(evt));
}

void GameUI::ShowSpecialResult(const ChoiceOption& c)
{
    ui::SetShown(specialResultPanel, true);
    ui::SetShown(btnCloseSpecialResult, true);
    ui::SetPicture(specialResultImage, LoadSpecialEventImage(c.eventImage));
    ui::SetText(specialResultTitleText, c.resultText);
    ui::SetScrollingText(specialResultDescText, c.des);
    // Rows of an earlier result are removed first, as the spawn calls below add to the same
    // container.
    ClearChangeRows();
    SpawnWorkRows(c.statModifiers, specialChangeContainer);
    SpawnMoneyRow(c.statModifiers, specialChangeContainer);
    SpawnOtherRows(c.statModifiers, specialChangeContainer);
    if (!c.npcRelation.empty()) SpawnNpcRows(c.npcRelation, specialChangeContainer);
    // The answer is recognised by address, so c must be the option stored inside currentEvent: a
    // copy of the yes option would count as no. Without a current event the result counts as yes.
    const bool isYes = !currentEvent || &c == &currentEvent->yesOption;
    StartSequence(ProcessAfterSpecialResult(isYes));
}

void GameUI::ShowFortuneResult(const FortuneResult& result)
{
    SetResultPanelOpen(true);
    const std::optional<Picture> picture = LoadFortuneImage(result.resultImageName);
    const bool special = currentEvent && currentEvent->isSpecial;
    Panel* panel = special ? specialResultPanel : resultPanel;
    Label* title = special ? specialResultTitleText : resultTitleText;
    Label* desc = special ? specialResultDescText : resultDesText;
    Image* image = special ? specialResultImage : resultImage;
    ui::SetShown(panel, true);
    ui::SetText(title, result.title);
    ui::ShowBodyText(desc, result.desc);
    if (image) {
        ui::SetPicture(image, picture);
        // The image is hidden when there is no picture, so an earlier result's picture is not left
        // beside this fortune.
        image->SetActive(picture.has_value());
    }
    ClearPreview();
    if (special) {
        ui::SetShown(resultText, false);
    } else {
        ui::SetScrollingText(resultText, result.title + "\n\n" + result.desc);
        ui::SetShown(resultText, true);
    }
}

void GameUI::ClearPreview()
{
    ClearChangeRows();
    if (timeClockDisplay) timeClockDisplay->Hide();
    if (lifeStatDisplay) {
        lifeStatDisplay->ClearDeltas();
        ui::SetShown(ui::WidgetOf(*lifeStatDisplay), false);
    }
    ui::SetShown(tipsText, false);
}

// The tap only raises a flag. The waiting sequence does the closing when it next tests its
// condition.
void GameUI::OnCloseResult() { _closeResultRequested = true; }

void GameUI::RestoreChoiceButtons()
{
    ui::SetInteractable(btnYes, true);
    ui::SetInteractable(btnNo, true);
}

engine::WaitUntil GameUI::WaitForClose(bool honourLowStatWarning)
{
    // While a low-stat warning is up, its answer closes the panel instead of the button.
    if (honourLowStatWarning && _isLowStatWarning) return engine::WaitUntil{[this] { return !_isLowStatWarning; }};
    // A tap made before the wait began is forgotten here, or the new panel would close at once.
    // The exchange below uses up the accepted tap in the same way.
    _closeResultRequested = false;
    return engine::WaitUntil{[this] { return std::exchange(_closeResultRequested, false); }};
}

// The event is taken by value because the coroutine goes on after its caller has returned; a
// reference parameter could be left dangling.
engine::Sequence GameUI::AutoAdvance(EventPtr evt)
{
    co_await WaitForClose(true);
    ui::SetShown(resultPanel, false);
    SetResultPanelOpen(false);
    // The panel is hidden and reported closed a frame before the choice is processed, so whatever
    // that opens does not meet the old panel.
    co_await engine::NextFrame{};
    if (eventManager) eventManager->ProcessChoice(evt, true);
    UpdateAll();
}

engine::Sequence GameUI::ProcessAfterResult(bool isYes)
{
    co_await WaitForClose(true);
    ui::SetShown(resultPanel, false);
    SetResultPanelOpen(false);
    RestoreChoiceButtons();
    co_await engine::NextFrame{};
    if (!gameManager) co_return;
    if (isYes) {
        // currentEvent is read after the waits, so the manager gets the event that is current
        // then. ProcessAfterFail carries its own event instead.
        gameManager->OnChoiceYes(currentEvent);
    } else {
        gameManager->OnChoiceNo(currentEvent);
    }
}

engine::Sequence GameUI::ProcessAfterFail(EventPtr evt)
{
    co_await WaitForClose(true);
    ui::SetShown(resultPanel, false);
    SetResultPanelOpen(false);
    RestoreChoiceButtons();
    co_await engine::NextFrame{};
    if (gameManager) gameManager->OnChoiceYes(evt);
}

engine::Sequence GameUI::ProcessAfterSpecialResult(bool isYes)
{
    // A low-stat warning is ignored here and the close button alone ends the wait. No extra frame
    // follows before the manager is told.
    co_await WaitForClose(false);
    ui::SetShown(specialResultPanel, false);
    SetResultPanelOpen(false);
    RestoreChoiceButtons();
    if (!gameManager) co_return;
    if (isYes) {
        gameManager->OnChoiceYes(currentEvent);
    } else {
        gameManager->OnChoiceNo(currentEvent);
    }
}

engine::Sequence GameUI::ProcessAfterFortune()
{
    co_await WaitForClose(false);
    // The fortune may have used either panel, and hiding both saves remembering which.
    ui::SetShown(specialResultPanel, false);
    ui::SetShown(resultPanel, false);
    SetResultPanelOpen(false);
    // Reverses the hiding done by ClearPreview, so the stat display is back for the next event.
    if (lifeStatDisplay) ui::SetShown(ui::WidgetOf(*lifeStatDisplay), true);
    ui::SetShown(btnYes, true);
    RestoreChoiceButtons();
    ui::SetShown(btnRandom, false);
    UpdateAll();
    // An unset id is passed on as an empty string, and the stored id is dropped afterwards so it
    // serves one fortune only.
    const std::string next = _fortuneNextEventId.value_or("");
    if (eventManager) eventManager->RequestNextEvent(next);
    _fortuneNextEventId.reset();
}

engine::Sequence GameUI::ProcessWorkSummary()
{
    co_await WaitForClose(false);
    ui::SetShown(resultPanel, false);
    SetResultPanelOpen(false);
    if (eventManager) eventManager->TriggerOffWorkSettlement();
}

}  // namespace game
