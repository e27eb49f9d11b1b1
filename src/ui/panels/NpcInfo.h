#pragma once
// The colleague introduction at a first meeting: it holds the day's next event until it is
// closed.

#include <optional>

#include "core/NpcDef.h"
#include "ui/ScreenPanel.h"

namespace game {

class NpcInfo : public ScreenPanel {
public:
#define NPC_INFO_WIDGETS(W)                                                                                  \
    W(Panel, npcInfoPanel) W(Image, npcInfoPic) W(Label, npcInfoNameText) W(Label, npcInfoTitleText)        \
    W(Label, npcInfoRelationText) W(Slider, npcInfoRelationSlider) W(Label, npcInfoDesText)                  \
    W(Button, npcInfoCloseBtn)
    RD_PANEL_WIDGETS(NPC_INFO_WIDGETS)

    void Wire();
    void OnSceneStart();
    // False without the panel: the colleague is met and the event goes on at once.
    bool Show(const NpcDef& def);
    void Close();
    bool Shown() const;

private:
    std::optional<NpcDef> _currentIntroNpc;
};

}  // namespace game
