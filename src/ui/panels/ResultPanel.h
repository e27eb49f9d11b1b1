#pragma once
// The result panels: the plain one for a choice, a failed condition, an automatic event, a
// fortune and the work summary, and the special one with its ribbon. Closing one is a request
// the screen's continuations wait for, never a matter of time.

#include <string>

#include "buff/FortuneResult.h"
#include "data/ChoiceOption.h"
#include "data/EventData.h"
#include "engine/Sequence.h"
#include "ui/ScreenPanel.h"

namespace game {

class ResultPanel : public ScreenPanel {
public:
#define RESULT_PANEL_WIDGETS(W)                                                                             \
    W(Panel, resultPanel) W(Label, resultText) W(Label, resultTitleText) W(Label, resultDesText)           \
    W(Image, resultImage) W(Button, btnCloseResult) W(Panel, specialResultPanel) W(Image, specialResultImage) \
    W(Label, specialResultTitleText) W(Label, specialResultDescText) W(Container, specialChangeContainer)    \
    W(Button, btnCloseSpecialResult)
    RD_PANEL_WIDGETS(RESULT_PANEL_WIDGETS)

    void Wire();
    void OnSceneStart();

    // Tells the scheduler a result is on screen, or no longer.
    void SetOpen(bool open) const;
    // What followed a choice of `card` (may be null): `des` empty shows the card's text, and a
    // result without a picture of its own shows the card's. The preview of the changes is the
    // caller's.
    void ShowResult(const std::string& title, const std::string& des, const std::string& imageName,
                    const EventData* card);
    // The special panel with its change rows.
    void ShowSpecial(const ChoiceOption& c);
    void ShowFortune(const FortuneResult& result, bool special);
    void ShowWorkSummary(int workProgress);
    void HideResult();
    void HideSpecial();
    void ClearSpecialRows();

    // Escape closes the topmost result that can be closed by its button.
    bool CloseFromKey();
    // Waits for the next close request.
    engine::WaitUntil WaitForClose();

private:
    bool _closeRequested = false;
};

}  // namespace game
