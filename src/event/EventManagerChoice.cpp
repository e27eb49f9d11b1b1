// Applying a choice the player has taken: flags, the choice counters, buffed stat changes,
// time, buffed affinity changes with their milestones, buff ageing, an achievement, and the
// request for the next event; also the fortune draw.

#include <array>
#include <utility>

#include "buff/FortunePool.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventManager.h"

namespace game {

namespace {

constexpr std::string_view MORNING_ALARM_PREFIX = "wd_h_alarm";
constexpr std::string_view NPC_PREFIX = "npc";
constexpr std::array<int, 4> DEFAULT_MILESTONES = {20, 40, 60, 80};

}  // namespace

void EventManager::ProcessChoice(EventPtr evt, bool isYes)
{
    if (!evt) return;
    ApplyFlags(evt->flagSet);
    if (statManager) statManager->RecordChoice(isYes);
    if (!isYes) {
        ProcessNo(*evt);
        return;
    }
    // A work day left unfinished must not leak into the new morning.
    if (statManager && evt->eventId.starts_with(MORNING_ALARM_PREFIX)) {
        if (statManager->WorkProgress() != 0) {
            engine::Log::Warning("ProcessChoice: WorkProgress={0}, 防残留清零 (alarm={1})", statManager->WorkProgress(),
                                 evt->eventId);
            statManager->ResetWorkProgress();
        }
        if (statManager->WorkQuality() != 0) {
            engine::Log::Warning("ProcessChoice: WorkQuality={0}, 防残留清零 (alarm={1})", statManager->WorkQuality(),
                                 evt->eventId);
            statManager->ForceSet(stat::WORK_QUALITY, 0);
        }
    }
    ProcessYes(*evt);
}

void EventManager::ProcessYes(const EventData& evt)
{
    const ChoiceOption& yes = evt.yesOption;
    const bool success = EvaluateCondition(yes.yesCondition);
    if (statManager) statManager->ApplyModifiers(success ? yes.statModifiers : yes.yesFailStatMods);
    SpendTime(yes.timeCostMinutes);
    // Buffs age after the affinity change, so that it is scaled like the stat changes (and
    // as the preview shows it), on a buff's last turn too.
    ApplyNpcRelationWithBuffs(yes.npcRelation);
    if (statManager && evt.triggerType != EventTriggerType::Auto) statManager->TickBuffs();
    if (!evt.yesAchievement.empty()) OnAchievementEarned.Emit(evt.yesAchievement);
    RequestNextEvent(GetResolvedNextEventId(evt, yes.nextEventId));
}

void EventManager::ProcessNo(const EventData& evt)
{
    const ChoiceOption& no = evt.noOption;
    if (statManager) statManager->ApplyModifiers(no.statModifiers);
    SpendTime(no.timeCostMinutes);
    ApplyNpcRelationWithBuffs(no.npcRelation);
    if (statManager) statManager->TickBuffs();
    RequestNextEvent(GetResolvedNextEventId(evt, no.nextEventId));
}

// The decay sees the time before the clock moves on.
void EventManager::SpendTime(int minutes)
{
    if (statManager) statManager->ApplyTimeDecay(minutes);
    if (timeManager) timeManager->AdvanceTime(minutes);
}

std::string EventManager::GetResolvedNextEventId(const EventData& evt, const std::string& csvNextEvent)
{
    if (!csvNextEvent.empty()) return csvNextEvent;
    if (IsInterruptingEvent(evt) && !_interruptedNextEventId.empty()) {
        _restoringChain = true;
        return std::exchange(_interruptedNextEventId, {});
    }
    _interruptedNextEventId.clear();
    return {};
}

void EventManager::ApplyNpcRelationWithBuffs(const std::string& npcRelation)
{
    if (!npcManager || npcRelation.empty()) return;
    for (const NpcRelationPair& pair : NPCManager::ParseNpcRelationPairs(npcRelation)) {
        const int delta = statManager ? statManager->GetEffectiveDelta(pair.delta) : pair.delta;
        const int oldVal = npcManager->GetAffinity(pair.npcId);
        // The change notification runs the milestone check; this second run finds them fired.
        npcManager->ModifyAffinity(pair.npcId, delta);
        CheckAffinityMilestone(pair.npcId, oldVal, npcManager->GetAffinity(pair.npcId));
    }
}

void EventManager::OnNpcAffinityChanged(const std::string& npcId, int oldVal, int newVal)
{
    CheckAffinityMilestone(npcId, oldVal, newVal);
}

void EventManager::CheckAffinityMilestone(const std::string& npcId, int oldVal, int newVal)
{
    const NpcDef* def = NPCManager::GetDef(npcId);
    const std::array<int, 4>& milestones = def ? def->milestones : DEFAULT_MILESTONES;
    int npcNumber = 0;
    if (npcId.starts_with(NPC_PREFIX)) {
        npcNumber = engine::text::ParseInt(std::string_view(npcId).substr(NPC_PREFIX.size())).value_or(0);
    }
    for (const int m : milestones) {
        if (oldVal >= m || m > newVal) continue;
        // Once per run: a fall and a new rise across the same milestone fire nothing.
        if (!triggeredAffinityMilestones.insert(fmt::format("{0}_{1}", npcId, m)).second) continue;
        _pendingAffinityEventIds.push_back(fmt::format("affinity_{0}_{1}", npcNumber, m));
    }
}

FortuneResult EventManager::DoFortune(const EventData& fortuneEvt)
{
    ApplyFlags(fortuneEvt.flagSet);
    SpendTime(fortuneEvt.yesOption.timeCostMinutes);
    const FortuneResult& result = FortunePool::Roll(scene().services().random);
    if (statManager && result.HasBuff()) {
        statManager->AddBuff(result.title, *result.buffTarget, result.buffMultiplier, result.buffTurns, result.buffIcon,
                             true);
    }
    return result;
}

const std::set<std::string>& EventManager::GetTriggeredMilestones() const { return triggeredAffinityMilestones; }

void EventManager::LoadTriggeredMilestones(const std::vector<std::string>& list)
{
    triggeredAffinityMilestones = std::set<std::string>(list.begin(), list.end());
}

}  // namespace game
