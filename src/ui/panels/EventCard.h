#pragma once
// The event card: title, text, picture, the colleague strip and the choice buttons with their
// costs. A tap only opens a result panel; the screen controller hands the answer on when that
// panel closes.

#include <string>

#include "data/ChoiceOption.h"
#include "data/EventData.h"
#include "engine/Sequence.h"
#include "ui/ScreenPanel.h"

namespace game {

class EventCard : public ScreenPanel {
public:
#define EVENT_CARD_WIDGETS(W)                                                                                   \
    W(Panel, eventPanel) W(Label, eventTitleText) W(Label, eventDescText) W(Image, eventImage)                 \
    W(Image, specialEventIcon) W(Button, btnYes) W(Label, btnYesLabel) W(Label, btnYesTime) W(Label, btnYesMoney) \
    W(Button, btnNo) W(Label, btnNoLabel) W(Label, btnNoTime) W(Label, btnNoMoney) W(Button, btnRandom)          \
    W(Image, eventNpcPic) W(Label, eventNpcNameText) W(Label, eventNpcPosText) W(Label, eventNpcRelationText)    \
    W(Slider, eventNpcRelationSlider) W(Container, eventDescScroll)
    RD_PANEL_WIDGETS(EVENT_CARD_WIDGETS)

    void OnSceneStart();

    // A card to answer; fortune events offer the roll instead of the choices.
    void Show(const EventData& evt);
    void SetShown(bool shown);
    // True once a choice was tapped and until the choices are given back.
    bool IsAnswered() const;
    // Hides the card and holds the choices until they are given back.
    void TakeAnswer();
    void RestoreChoiceButtons();
    void HideChoices();
    void HideFortuneRoll();
    // After a fortune: the choice buttons, not the roll, for the next card.
    void AfterFortune();

    static int GetMoneyDelta(const ChoiceOption* opt);

private:
    engine::SequenceHandle _arrival;  // the card rising in

    void ShowEventNpc(const std::string& npcId);
    // A text longer than its box takes the colleague strip's room on a card without one, then
    // room from the picture (down to half its height), so that it reads without a cut.
    void FitToText(const std::string& text, bool withColleague);

    // The card's parts as the scene lays them out, which each fitting starts from.
    engine::widgets::RectLayout _imageLayout;
    engine::widgets::RectLayout _titleLayout;
    engine::widgets::RectLayout _descLayout;
    engine::widgets::RectLayout _yesLayout;
    engine::widgets::RectLayout _yesTimeLayout;
    engine::widgets::RectLayout _yesMoneyLayout;
    // A card with one choice gives it the whole row, as two choices share it.
    void SpanLoneChoice();
    void CentreLoneCost(bool lone);
    void ShowChoiceButtons(const EventData& evt);
    static void SetMoneyText(Label* label, const ChoiceOption& opt);
    static std::string TimeCostLabel(const ChoiceOption& opt);
};

}  // namespace game
