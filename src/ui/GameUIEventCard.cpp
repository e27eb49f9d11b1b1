// The event card: title, text, picture, the colleague strip and the choice buttons with their
// costs. A tap only opens a result panel; the answer is handed on when that panel closes.

#include <fmt/format.h>

#include "core/NPCManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"
#include "ui/ScrollingText.h"
#include "ui/WidgetOps.h"

namespace game {

// Stores the event first, because OnChoice and OnFortuneRoll later act on currentEvent. Auto
// events skip the card and go straight to their result; the rest get a card with either the single
// fortune button or the yes and no pair. Time and stat bars are refreshed on both paths.
void GameUI::ShowEvent(const EventPtr& evt)
{
    if (!evt) return;
    currentEvent = evt;
    isAutoEvent = evt->triggerType == EventTriggerType::Auto;
    if (isAutoEvent) {
        ShowAutoResult(evt);
    } else {
        ui::SetShown(eventPanel, true);
        ui::SetShown(resultPanel, false);
        ui::SetText(eventTitleText, evt->eventTitle);
        ui::SetPicture(eventImage, LoadEventImage(evt->eventImage));
        // An event without a description repeats its title here, so the text area is not left
        // blank.
        ui::SetScrollingText(eventDescText, evt->eventDes.empty() ? evt->eventTitle : evt->eventDes);
        ShowEventNpc(evt->relatedNpcId);
        if (specialEventIcon) {
            specialEventIcon->SetActive(evt->isSpecial);
            // The icon's picture is loaded only while it has none, so later special events reuse
            // it.
            if (evt->isSpecial && specialEventIcon->picture().empty()) {
                ui::SetPicture(specialEventIcon, LoadPicture("EventIamge/", "Events_Special", "Events_Special"));
            }
        }
        // The card's widgets are reused between events, so each branch must hide the buttons of
        // the other. ShowChoiceButtons hides the fortune button in turn.
        if (evt->triggerType == EventTriggerType::Fortune) {
            ui::SetShown(btnYes, false);
            ui::SetShown(btnNo, false);
            ui::SetShown(btnRandom, true);
        } else {
            ShowChoiceButtons(*evt);
        }
    }
    UpdateTimeDisplay();
    UpdateStatBars();
}

// An option counts as offered only if it has a resultText, which is also its button label.
// OnChoice applies the same test, so the two must stay in step.
void GameUI::ShowChoiceButtons(const EventData& evt)
{
    const ChoiceOption& yes = evt.yesOption;
    const ChoiceOption& no = evt.noOption;
    ui::SetShown(btnRandom, false);
    ui::SetShown(btnYes, !yes.resultText.empty());
    ui::SetText(btnYesLabel, yes.resultText);
    ui::SetText(btnYesTime, TimeCostLabel(yes));
    SetMoneyText(btnYesMoney, yes);
    ui::SetText(btnNoLabel, no.resultText.empty() ? "✖" : no.resultText);
    ui::SetText(btnNoTime, TimeCostLabel(no));
    SetMoneyText(btnNoMoney, no);
    // Needed for each new card, since OnChoice switches both buttons off when it takes an answer.
    ui::SetInteractable(btnYes, true);
    ui::SetInteractable(btnNo, !no.resultText.empty());
    ui::SetShown(btnNo, !no.resultText.empty());
    if (yes.resultText.empty() && no.resultText.empty()) {
        engine::Log::Warning("GameUI: event {} has no choice with a text; its card cannot be answered",
                             engine::text::EscapeForLog(evt.eventId));
    }
}

// A cost of 30 gives ⏰30min; zero or less gives an empty label.
std::string GameUI::TimeCostLabel(const ChoiceOption& opt)
{
    return opt.timeCostMinutes > 0 ? fmt::format("⏰{}min", opt.timeCostMinutes) : std::string();
}

// Returns the first modifier named Money. Zero stands for a null option, for no such modifier and
// for a change of nothing, and SetMoneyText hides the label for it.
int GameUI::GetMoneyDelta(const ChoiceOption* opt)
{
    if (!opt) return 0;
    for (const StatModifier& m : opt->statModifiers) {
        if (m.statName == "Money") return m.delta;
    }
    return 0;
}

void GameUI::SetMoneyText(Label* label, const ChoiceOption& opt)
{
    if (!label) return;
    const int d = GetMoneyDelta(&opt);
    if (d == 0) {
        label->SetActive(false);
        return;
    }
    // Widened before the sign is flipped, because negating the lowest int would overflow. The sign
    // is written separately, so -500 becomes 💰-500 元.
    const long long magnitude = d < 0 ? -static_cast<long long>(d) : d;
    label->SetText(fmt::format("💰{}{} 元", d < 0 ? "-" : "+", magnitude));
    label->SetActive(true);
}

// The strip appears only for a colleague already met; until then its five widgets are hidden
// together. A true result also guarantees npcManager is set, which the affinity lookup below
// relies on.
void GameUI::ShowEventNpc(const std::string& npcId)
{
    const bool on = !npcId.empty() && npcManager && !npcManager->IsFirstMeeting(npcId);
    for (engine::widgets::Widget* w : std::initializer_list<engine::widgets::Widget*>{
             eventNpcPic, eventNpcNameText, eventNpcPosText, eventNpcRelationText, eventNpcRelationSlider}) {
        ui::SetShown(w, on);
    }
    if (!on) return;
    const NpcDef* def = NPCManager::GetDef(npcId);
    if (!def) return;
    ui::SetPicture(eventNpcPic, LoadNpcImage(def->imageName));
    ui::SetText(eventNpcNameText, def->name);
    ui::SetText(eventNpcPosText, def->title);
    const int affinity = npcManager->GetAffinity(npcId);
    ui::SetText(eventNpcRelationText, FormatRelation(affinity));
    if (eventNpcRelationSlider) eventNpcRelationSlider->SetValue(static_cast<float>(affinity));
}

// Takes the answer in a fixed order: ignore options without text, ignore repeated taps, lock the
// buttons, check the condition, then show a result. The follow-up runs in a sequence started here.
void GameUI::OnChoice(bool isYes)
{
    if (!currentEvent) return;
    const ChoiceOption& option = isYes ? currentEvent->yesOption : currentEvent->noOption;
    if (option.resultText.empty()) return;
    // A second tap before the card is back finds it already answered.
    if (btnYes && !btnYes->interactable() && btnNo && !btnNo->interactable()) return;
    ui::SetShown(eventPanel, false);
    // Both buttons being off is the sign that the card has been answered, which the test above
    // looks for. ShowChoiceButtons lifts it for the next card.
    ui::SetInteractable(btnYes, false);
    ui::SetInteractable(btnNo, false);
    // Only a yes can fail. An unmet condition shows the failure result and starts its own
    // follow-up, and the return keeps the normal result from being shown as well.
    if (isYes && !option.yesCondition.empty() && eventManager && !eventManager->EvaluateCondition(option.yesCondition)) {
        ShowFailResult(currentEvent);
        StartSequence(ProcessAfterFail(currentEvent));
        return;
    }
    ShowChoiceResult(option);
    // Special events get their result panel but no ProcessAfterResult sequence from here.
    if (!currentEvent->isSpecial) StartSequence(ProcessAfterResult(isYes));
}

// The fortune counterpart of OnChoice: the outcome comes from EventManager::DoFortune. The button
// is hidden at once, so it cannot be tapped again for the same card.
void GameUI::OnFortuneRoll()
{
    if (!currentEvent) return;
    ui::SetShown(eventPanel, false);
    ui::SetShown(btnRandom, false);
    // A fortune event keeps its follow-up id in the yes option. It is saved before the roll and
    // before ProcessAfterFortune starts.
    _fortuneNextEventId = currentEvent->yesOption.nextEventId;
    if (!eventManager) return;
    const FortuneResult result = eventManager->DoFortune(*currentEvent);
    ShowFortuneResult(result);
    StartSequence(ProcessAfterFortune());
}

}  // namespace game
