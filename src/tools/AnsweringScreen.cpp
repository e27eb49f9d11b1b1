#include "tools/AnsweringScreen.h"

#include "core/NPCManager.h"

namespace tools {

void AnsweringScreen::Start()
{
    // Like the character panel, so the scheduler holds the first meeting's card back.
    if (auto* npcs = FindObjectOfType<game::NPCManager>()) {
        _introductions = npcs->OnNpcFirstMeeting.Connect(
            [this](const game::NpcDef& def) { pending.push_back({Kind::Introduction, {}, def.npcId, {}, {}}); });
    }
}

}  // namespace tools
