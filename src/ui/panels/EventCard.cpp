/*
 * Lays an event out on its card, takes the choices out of use once one is taken and gives them
 * back later. Show settles the colleague strip first, fits the text into the room that leaves, and
 * then offers either the choices or the roll. OnSceneStart has to run before that, because each
 * fitting starts from the layouts it stores and not from the last card's. The buttons'
 * interactable flags double as the answered state: TakeAnswer clears them, IsAnswered reads them
 * and RestoreChoiceButtons sets them.
 */
#include "ui/panels/EventCard.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/NPCManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/Motion.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/RelationText.h"
#include "ui/widgets/ScrollingText.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

namespace {

// Where the choice buttons' row begins, measured from the card's bottom, with a gap above it.
constexpr float BUTTON_ROW_TOP = 144.0f;
// The picture gives up at most 1 - 0.5 of its height: one 240 high never gets below 120.
constexpr float MIN_PICTURE_SHARE = 0.5f;

}  // namespace

// Keeps the layouts before any card has changed them; read later, they would already carry the
// shrinking or stretching of an earlier card.
void EventCard::OnSceneStart()
{
    ui::SetShown(eventPanel, false);
    if (eventImage) _imageLayout = eventImage->layout();
    if (eventTitleText) _titleLayout = eventTitleText->layout();
    if (eventDescScroll) _descLayout = eventDescScroll->layout();
    if (btnYes) _yesLayout = btnYes->layout();
    if (btnYesTime) _yesTimeLayout = btnYesTime->layout();
    if (btnYesMoney) _yesMoneyLayout = btnYesMoney->layout();
}

// Stretches btnYes to the far edge of btnNo when btnNo is off, and otherwise puts the stored
// layout back. With yes at x 0 and no at x 220, both 200 wide, the lone button becomes 220 + 200 -
// 0 = 420 wide.
void EventCard::SpanLoneChoice()
{
    if (!btnYes || !btnNo) return;
    engine::widgets::RectLayout yes = _yesLayout;
    // Reads the button's own flag, which holds its meaning even while the whole card is hidden.
    const bool lone = !btnNo->activeSelf();
    if (lone) {
        const engine::widgets::RectLayout& no = btnNo->layout();
        yes.size.x = no.position.x + no.size.x - yes.position.x;
    }
    btnYes->SetLayout(yes);
    CentreLoneCost(lone);
}

// The time and the money share the cost line from its middle out; one of them alone on a
// button of its own stands in the middle, under the label.
void EventCard::CentreLoneCost(bool lone)
{
    if (!btnYesTime || !btnYesMoney) return;
    // The two costs signal absence differently: TimeCostLabel leaves an empty text, while
    // SetMoneyText switches its label off.
    const bool withTime = !btnYesTime->text().empty();
    const bool withMoney = btnYesMoney->activeSelf();
    const auto centred = [](engine::widgets::RectLayout layout) {
        layout.pivot.x = 0.5f;
        layout.position.x = 0.0f;
        return layout;
    };
    btnYesTime->SetLayout(lone && !withMoney ? centred(_yesTimeLayout) : _yesTimeLayout);
    btnYesMoney->SetLayout(lone && !withTime ? centred(_yesMoneyLayout) : _yesMoneyLayout);
}

// Finds how much height the text lacks and takes it from the picture, moving title and text by the
// same amount. Say the text box is 300 high with bottom offset 204 on a screen of reference
// height, and no colleague is shown: the offset drops to 144, so box is 360. A text needing 420
// makes give 60, a picture of 320 by 240 becomes 240 by 180, and the text box ends at 420.
void EventCard::FitToText(const std::string& text, bool withColleague)
{
    if (!eventImage || !eventTitleText || !eventDescScroll || !eventDescText || !eventPanel->tree()) return;
    engine::widgets::RectLayout desc = _descLayout;
    if (!withColleague) desc.offsets.bottom = std::min(desc.offsets.bottom, BUTTON_ROW_TOP);
    // Extra height of the screen over the reference one; it counts as room for the text but is
    // taken out again below, as the layout's size is stated for the reference height.
    const float tallerScreen = eventPanel->tree()->referenceHeight() - engine::widgets::WidgetTree::REFERENCE_HEIGHT;
    const float box = _descLayout.size.y + tallerScreen + (_descLayout.offsets.bottom - desc.offsets.bottom);
    const float need =
        ui::TextHeightBound(text, eventDescText->fontSize(), eventDescText->lineSpacing(), _descLayout.size.x);
    const float pictureH = _imageLayout.size.y;
    // A text that fits gives a negative difference, which the clamp turns into 0, so the picture
    // is never enlarged.
    const float give = std::clamp(need - box, 0.0f, pictureH * (1.0f - MIN_PICTURE_SHARE));
    engine::widgets::RectLayout image = _imageLayout;
    image.size = {_imageLayout.size.x * (pictureH - give) / pictureH, pictureH - give};
    // Half of the lost width goes to each side, so the picture shrinks around its middle.
    image.position.x += (_imageLayout.size.x - image.size.x) / 2;
    engine::widgets::RectLayout title = _titleLayout;
    title.position.y -= give;
    desc.offsets.top -= give;
    desc.position.y -= give;
    desc.size.y = box + give - tallerScreen;
    eventImage->SetLayout(image);
    eventTitleText->SetLayout(title);
    eventDescScroll->SetLayout(desc);
}

void EventCard::Show(const EventData& evt)
{
    ui::SetShown(eventPanel, true);
    if (eventPanel) {
        _arrival.Stop();  // the card before settles in its place first
        _arrival = ctx().StartSequence(engine::widgets::RiseIn(*eventPanel));
        if (eventPanel->tree()) eventPanel->tree()->Track(_arrival);
    }
    ui::SetText(eventTitleText, evt.eventTitle);
    ui::SetPicture(eventImage, ctx().LoadEventImage(evt.eventImage));
    const std::string& text = evt.eventDes.empty() ? evt.eventTitle : evt.eventDes;
    ShowEventNpc(evt.relatedNpcId);
    // Must follow ShowEventNpc, which sets the flag read here; before it, the fitting would go by
    // the last card's colleague.
    FitToText(text, eventNpcPic && eventNpcPic->activeSelf());
    ui::SetScrollingText(eventDescText, text);
    if (specialEventIcon) {
        specialEventIcon->SetActive(evt.isSpecial);
        // The icon is loaded at the first special event and kept for later ones.
        if (evt.isSpecial && specialEventIcon->picture().empty()) {
            ui::SetPicture(specialEventIcon, ctx().LoadPicture("EventIamge/", "Events_Special", "Events_Special"));
        }
    }
    if (evt.triggerType == EventTriggerType::Fortune) {
        ui::SetShown(btnYes, false);
        ui::SetShown(btnNo, false);
        ui::SetShown(btnRandom, true);
    } else {
        ShowChoiceButtons(evt);
    }
}

void EventCard::SetShown(bool shown) { ui::SetShown(eventPanel, shown); }

// Both buttons have to be off. On a card with one choice btnNo is already off, so btnYes alone
// decides.
bool EventCard::IsAnswered() const { return btnYes && !btnYes->interactable() && btnNo && !btnNo->interactable(); }

void EventCard::TakeAnswer()
{
    ui::SetShown(eventPanel, false);
    ui::SetInteractable(btnYes, false);
    ui::SetInteractable(btnNo, false);
}

void EventCard::RestoreChoiceButtons()
{
    ui::SetInteractable(btnYes, true);
    ui::SetInteractable(btnNo, true);
}

void EventCard::HideChoices()
{
    ui::SetShown(btnYes, false);
    ui::SetShown(btnNo, false);
}

void EventCard::HideFortuneRoll()
{
    ui::SetShown(eventPanel, false);
    ui::SetShown(btnRandom, false);
}

void EventCard::AfterFortune()
{
    ui::SetShown(btnYes, true);
    RestoreChoiceButtons();
    ui::SetShown(btnRandom, false);
    SpanLoneChoice();
}

void EventCard::ShowChoiceButtons(const EventData& evt)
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
    ui::SetInteractable(btnYes, true);
    ui::SetInteractable(btnNo, !no.resultText.empty());
    ui::SetShown(btnNo, !no.resultText.empty());
    // Needs the visibility of btnNo and both cost labels set above, as it works out the width and
    // the centring from them.
    SpanLoneChoice();
    if (yes.resultText.empty() && no.resultText.empty()) {
        engine::Log::Warning("GameUI: event {} has no choice with a text; its card cannot be answered",
                             engine::text::EscapeForLog(evt.eventId));
    }
}

std::string EventCard::TimeCostLabel(const ChoiceOption& opt)
{
    return opt.timeCostMinutes > 0 ? fmt::format("⏰{}min", opt.timeCostMinutes) : std::string();
}

// Takes the first Money modifier and ignores later ones; no option or no such modifier gives 0,
// which SetMoneyText shows as no label.
int EventCard::GetMoneyDelta(const ChoiceOption* opt)
{
    if (!opt) return 0;
    for (const StatModifier& m : opt->statModifiers) {
        if (m.statName == "Money") return m.delta;
    }
    return 0;
}

void EventCard::SetMoneyText(Label* label, const ChoiceOption& opt)
{
    if (!label) return;
    const int d = GetMoneyDelta(&opt);
    if (d == 0) {
        label->SetActive(false);
        return;
    }
    // Widened before the sign is turned, since the lowest int, -2147483648, has no positive
    // counterpart in an int.
    const long long magnitude = d < 0 ? -static_cast<long long>(d) : d;
    label->SetText(fmt::format("💰{}{} 元", d < 0 ? "-" : "+", magnitude));
    label->SetActive(true);
}

void EventCard::ShowEventNpc(const std::string& npcId)
{
    const NPCManager* npcs = ctx().npcManager;
    // The strip stays off at a first meeting, as it does when the event names nobody or there is
    // no NPCManager.
    const bool on = !npcId.empty() && npcs && !npcs->IsFirstMeeting(npcId);
    // The widgets have different types, so the list is spelled out with their common base.
    for (engine::widgets::Widget* w : std::initializer_list<engine::widgets::Widget*>{
             eventNpcPic, eventNpcNameText, eventNpcPosText, eventNpcRelationText, eventNpcRelationSlider}) {
        ui::SetShown(w, on);
    }
    if (!on) return;
    const NpcDef* def = NPCManager::GetDef(npcId);
    if (!def) return;
    ui::SetPicture(eventNpcPic, ctx().LoadNpcImage(def->imageName));
    ui::SetText(eventNpcNameText, def->name);
    ui::SetText(eventNpcPosText, def->title);
    const int affinity = npcs->GetAffinity(npcId);
    ui::SetText(eventNpcRelationText, ui::FormatRelation(affinity));
    if (eventNpcRelationSlider) eventNpcRelationSlider->SetValue(static_cast<float>(affinity));
}

}  // namespace game
