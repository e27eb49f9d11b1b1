/*
 * Shows a colleague's card at a first meeting and lets the waiting event go on once it is closed.
 * Show keeps the colleague until Close, which marks them as met and then resumes the event
 * manager; both steps also happen when there is no panel to show.
 */
#include "ui/panels/NpcInfo.h"

#include "core/NPCManager.h"
#include "event/EventManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/RelationText.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

void NpcInfo::Wire() { OnClick(npcInfoCloseBtn, [this] { Close(); }); }

void NpcInfo::OnSceneStart() { ui::SetShown(npcInfoPanel, false); }

bool NpcInfo::Shown() const { return npcInfoPanel && npcInfoPanel->activeInHierarchy(); }

bool NpcInfo::Show(const NpcDef& def)
{
    NPCManager* npcs = ctx().npcManager;
    if (!npcInfoPanel) {
        // Nothing can be closed, so nothing would ever resume the held event.
        if (npcs) npcs->MarkAsMet(def.npcId);
        if (ctx().eventManager) ctx().eventManager->ResumeAfterNpcIntro();
        return false;
    }
    // A copy, since Close needs the id long after the caller's reference may have gone.
    _currentIntroNpc = def;
    ui::SetShown(npcInfoPanel, true);
    ui::SetPicture(npcInfoPic, ctx().LoadNpcImage(def.imageName));
    ui::SetText(npcInfoNameText, def.name);
    ui::SetText(npcInfoTitleText, def.title);
    const int affinity = npcs ? npcs->GetAffinity(def.npcId) : def.initialAffinity;
    ui::SetText(npcInfoRelationText, ui::FormatRelation(affinity));
    if (npcInfoRelationSlider) npcInfoRelationSlider->SetValue(static_cast<float>(affinity));
    ui::SetText(npcInfoDesText, def.description);
    return true;
}

void NpcInfo::Close()
{
    // A second tap finds the panel closed and the event already resumed.
    if (!_currentIntroNpc && !(npcInfoPanel && npcInfoPanel->activeSelf())) return;
    ui::SetShown(npcInfoPanel, false);
    if (_currentIntroNpc && ctx().npcManager) ctx().npcManager->MarkAsMet(_currentIntroNpc->npcId);
    // Cleared before the event resumes: if resuming led straight to another introduction, a later
    // reset would wipe the new colleague.
    _currentIntroNpc.reset();
    if (ctx().eventManager) ctx().eventManager->ResumeAfterNpcIntro();
}

}  // namespace game
