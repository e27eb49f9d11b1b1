// Choosing the next event: the morning event, the chain that choices name, special ids and
// category picks, timed and missed events, the interruptions put in front of the chain
// (affinity events, lunch, low-stat warnings), the off-work sequence and the day's end.

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/GameScreen.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/ScheduleNames.h"
#include "data/Sites.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WeightedPick.h"
#include "event/EventManager.h"
#include "event/RunState.h"

namespace game {

namespace text = engine::text;

namespace {

using namespace schedule;

constexpr std::string_view AFFINITY_PREFIX = "affinity_";

constexpr int EVENING_HOUR = 19;         // from here a request for work ends the work day
constexpr int OVERTIME_END_HOUR = 22;    // from here "?QUIT_CHECK" opens the settlement
constexpr int LAST_DINNER_HOUR = 21;     // a settlement confirmed later goes on to bed
constexpr int BEDTIME_HOUR = 23;
constexpr int LUNCH_HOUR = 12;
constexpr int LATE_PUNCH_MINUTE = 10 * 60;
constexpr int LATEST_PLAIN_MISSED_HOUR = 22;  // later missed events wait behind the sleep check
constexpr int EXHAUSTED_SLEEP = 20;
constexpr int WORK_DONE = 100;

}  // namespace

bool EventManager::IsInterruptingEvent(const EventData& evt)
{
    return evt.eventId.starts_with(AFFINITY_PREFIX) ||
           std::find(WARNING_CATEGORIES.begin(), WARNING_CATEGORIES.end(), evt.category) != WARNING_CATEGORIES.end();
}

const RunState* EventManager::Run() const { return GetComponent<RunState>(); }

std::string EventManager::CurrentSite() const
{
    const RunState* run = Run();
    return run ? run->CurrentSite() : std::string();
}

bool EventManager::SettledToday() const
{
    const RunState* run = Run();
    return run && run->SettlementDoneToday();
}

std::string EventManager::AfterSettlement() const { return CurrentHour() > LAST_DINNER_HOUR ? SLEEP_CHECK : DINNER; }

int EventManager::CurrentHour() const { return timeManager ? timeManager->CurrentHour() : 0; }

int EventManager::MinuteOfDay() const
{
    return timeManager ? timeManager->CurrentHour() * 60 + timeManager->CurrentMinute() : 0;
}

void EventManager::WireScheduling()
{
    gameUI = FindObjectOfType<GameScreen>();
    if (npcManager) {
        _affinityConnection = npcManager->OnAffinityChanged.Connect(
            [this](const std::string& npcId, int oldVal, int newVal) { OnNpcAffinityChanged(npcId, oldVal, newVal); });
    }
}

bool EventManager::HadLunchToday() const { return _hadLunchToday; }

void EventManager::SetHadLunchToday(bool v) { _hadLunchToday = v; }

void EventManager::StartNewDay()
{
    ResetDay();
    const bool weekend = timeManager && timeManager->IsWeekend();
    const std::string& id = weekend ? CATEGORY_PREFIX + WEEKEND_FIRST_CATEGORY : WEEKDAY_FIRST_EVENT;
    // Announced as it is: the morning event moves no site and introduces nobody.
    if (EventPtr evt = weekend ? PickFromCategory(WEEKEND_FIRST_CATEGORY, {}) : GetEventById(id)) {
        RaiseEventReady(evt);
    } else {
        engine::Log::Warning("EventManager: StartNewDay 未找到事件 '{0}' (IsWeekend={1})", id, weekend);
    }
}

void EventManager::ResetDay()
{
    ClearFlags();
    _hadLunchToday = false;
    lastProcessedMinute = MinuteOfDay();
    // Overtime and an open settlement belong to the evening they began in.
    _skipOffWorkUntil2200 = false;
    _settlementActive = false;
    _heldRequest.reset();
}

void EventManager::RequestNextEvent(const std::string& chainedEventId)
{
    // A choice that ended the run still asks for its next event; nothing may follow the
    // game-over screen, not even the day's end or the work summary.
    if (const RunState* run = Run(); run && run->IsOver()) return;
    _heldRequest.reset();
    // Before the day's end and the work summary too: a dead character's day does not go on.
    if (EndRunOnVitalStat()) return;
    if (chainedEventId == DAY_END) {
        OnDayComplete.Emit();
        return;
    }
    if (chainedEventId == LAID_OFF) {
        OnRunEnds.Emit(LAID_OFF_ENDING);
        return;
    }
    if (chainedEventId == WORK_SUMMARY) {
        _heldRequest = WORK_SUMMARY;
        if (gameUI) gameUI->StartWorkSummary(statManager ? statManager->WorkProgress() : 0);
        return;
    }
    if (chainedEventId == OFF_WORK) {
        OpenSettlement();
        return;
    }

    std::string chained = chainedEventId;
    const std::string site = CurrentSite();
    // A timed card that fell due during a long card comes before a waiting milestone, whose
    // restored chain skips the check: the lead's afternoon nudge is not lost behind it.
    const bool workAfterHours = chained.starts_with(WORK_REFERENCE) && CurrentHour() >= EVENING_HOUR;
    if (!_restoringChain && !workAfterHours && !_pendingAffinityEventIds.empty() && DispatchMissedTimed()) return;
    if (DispatchPendingAffinity(chained, site)) return;

    if (chained.starts_with(WORK_REFERENCE) && CurrentHour() >= EVENING_HOUR) {
        // A day is settled once: work asked for after its settlement gives way to the evening,
        // where a second settlement would rate the emptied work day 0 and end the run.
        if (!SettledToday()) {
            DispatchOffWorkSequence();
            return;
        }
        chained = AfterSettlement();
    }

    if (_restoringChain) {
        _restoringChain = false;
    } else if (DispatchMissedTimed()) {
        return;
    }

    if (CurrentHour() >= LUNCH_HOUR && !_hadLunchToday && site == sites::COMPANY) {
        _hadLunchToday = true;
        if (EventPtr lunch = PickFromCategory(LUNCH_CATEGORY, lastEventId)) {
            Dispatch(lunch);
            return;
        }
    }

    // A warning waits until an interruption under way (a milestone, a story) has handed the
    // day back: it would take over the one chain that interruption resumes.
    if (!_skipLowStatWarning && statManager && _interruptedNextEventId.empty()) {
        if (const std::optional<std::string> category = statManager->CheckLowStatWarning(site)) {
            if (EventPtr warning = PickFromCategory(*category, lastEventId)) {
                _interruptedNextEventId = chained;
                // The player may still cancel the warning: a continue asks again.
                _heldRequest = chained;
                if (gameUI) {
                    gameUI->ShowLowStatWarningBeforeEvent(
                        *statManager, [this, warning] { Dispatch(warning); },
                        [this, chained] {
                            _interruptedNextEventId.clear();
                            ResumeNormalChain(chained);
                        });
                }
                return;
            }
        }
    }

    ResumeNormalChain(chained);
}

bool EventManager::EndRunOnVitalStat()
{
    const std::optional<std::string> vital = statManager ? statManager->DepletedVital() : std::nullopt;
    if (!vital) return false;
    OnRunEnds.Emit(*vital);
    return true;
}

bool EventManager::DispatchPendingAffinity(std::string& chained, const std::string& site)
{
    // An id the table lacks is dropped, and the next one in line gets its turn.
    while (!_pendingAffinityEventIds.empty() && !GetEventById(_pendingAffinityEventIds.front())) {
        _pendingAffinityEventIds.erase(_pendingAffinityEventIds.begin());
    }
    // Like a warning, a milestone waits for the interruption under way to hand the day back.
    if (_pendingAffinityEventIds.empty() || !_interruptedNextEventId.empty()) return false;
    const EventPtr evt = GetEventById(_pendingAffinityEventIds.front());
    const bool siteOk = evt->site.empty() || evt->site == site;
    const bool conditionOk = EvaluateCondition(evt->condition);
    if (siteOk && conditionOk) {
        _pendingAffinityEventIds.erase(_pendingAffinityEventIds.begin());
        if (chained.empty()) chained = GetDefaultChain();
        _interruptedNextEventId = chained;
        Dispatch(evt);
        return true;
    }
    if (siteOk) {
        engine::Log::Info("EventManager: 友好度事件 " + evt->eventId + " 条件不满足 (" + evt->condition + ")，延迟触发");
    } else {
        engine::Log::Info("EventManager: 友好度事件 " + evt->eventId + " 地点不匹配 (玩家:" + site + " 需要:" + evt->site +
                          ")，延迟触发");
    }
    return false;
}

void EventManager::ResumeNormalChain(const std::string& chainedEventId)
{
    bool offWorkStarted = false;
    EventPtr next = ResolveNext(chainedEventId, offWorkStarted);
    if (_settlementActive || offWorkStarted) return;
    if (!next) next = FindTimedEvent();
    if (next) {
        Dispatch(next);
    } else {
        OnDayComplete.Emit();
    }
}

EventPtr EventManager::ResolveNext(const std::string& id, bool& offWorkStarted)
{
    if (id.empty()) return nullptr;
    if (id.starts_with(CATEGORY_PREFIX)) {
        const std::string category(text::Trim(std::string_view(id).substr(CATEGORY_PREFIX.size())));
        const bool bedtime =
            std::find(BEDTIME_CATEGORIES.begin(), BEDTIME_CATEGORIES.end(), category) != BEDTIME_CATEGORIES.end();
        if (bedtime && CurrentHour() >= BEDTIME_HOUR) return ResolveNext(SLEEP_CHECK, offWorkStarted);
        return PickFromCategory(category, lastEventId);
    }
    if (id == DINNER) return PickFromCategory(DINNER_CATEGORY, lastEventId);
    if (id == PUNCH) return GetEventById(MinuteOfDay() < LATE_PUNCH_MINUTE ? PUNCH_ON_TIME_EVENT : PUNCH_LATE_EVENT);
    if (id == OVERTIME) return ResolveOvertime();
    if (id == SLEEP_CHECK) {
        const std::string site = CurrentSite();
        if (site == sites::HOME) return GetEventById(SLEEP_HOME_EVENT);
        if (site == sites::COMPANY) return GetEventById(SLEEP_COMPANY_EVENT);
        return GetEventById(SLEEP_ELSEWHERE_EVENT);
    }
    if (id == SLEEP) {
        if (statManager && statManager->Sleep() <= EXHAUSTED_SLEEP) {
            if (EventPtr exhausted = GetEventById(NIGHT_EXHAUSTED_EVENT)) return exhausted;
        }
        return PickFromCategory(SLEEP_CATEGORY, lastEventId);
    }
    if (id == FORTUNE) return PickFromCategory(FORTUNE_CATEGORY, lastEventId);
    if (id == QUIT_CHECK) {
        if (SettledToday()) return ResolveNext(AfterSettlement(), offWorkStarted);
        if (CurrentHour() >= OVERTIME_END_HOUR) {
            _skipOffWorkUntil2200 = false;
            OpenSettlement();
            return nullptr;
        }
        if (!_skipOffWorkUntil2200) {
            DispatchOffWorkSequence();
            offWorkStarted = true;
            return nullptr;
        }
        return ResolveOvertime();
    }
    return GetEventById(id);
}

EventPtr EventManager::ResolveOvertime()
{
    if (statManager && statManager->WorkProgress() >= WORK_DONE) {
        if (EventPtr done = GetEventById(OVERTIME_DONE_EVENT)) return done;
    }
    return PickFromCategory(WORK_CATEGORY, lastEventId);
}

std::string EventManager::GetDefaultChain() const
{
    const std::string site = CurrentSite();
    const int hour = CurrentHour();
    if (site == sites::COMPANY) {
        if (hour >= BEDTIME_HOUR) return SLEEP_CHECK;
        if (hour >= EVENING_HOUR) return QUIT_CHECK;
        if (hour == LUNCH_HOUR) return CATEGORY_PREFIX + LUNCH_CATEGORY;
        return WORK_REFERENCE;
    }
    if (site == sites::HOME) return hour >= 6 && hour < BEDTIME_HOUR ? CATEGORY_PREFIX + OUTING_CATEGORY : SLEEP_CHECK;
    return {};
}

EventPtr EventManager::PickFromCategory(const std::string& catId, const std::string& excludeEventId)
{
    const auto& pools = Table().categoryPool;
    const auto pool = pools.find(catId);
    if (pool == pools.end() || pool->second.empty()) return nullptr;
    const std::vector<EventPtr>& all = pool->second;

    std::vector<const EventPtr*> candidates;
    candidates.reserve(all.size());
    for (const EventPtr& evt : all) {
        if (excludeEventId.empty() || evt->eventId != excludeEventId) candidates.push_back(&evt);
    }
    if (candidates.empty()) {
        for (const EventPtr& evt : all) candidates.push_back(&evt);
    }

    std::vector<const EventPtr*> eligible;
    eligible.reserve(candidates.size());
    for (const EventPtr* evt : candidates) {
        if (EvaluateCondition((*evt)->condition)) eligible.push_back(evt);
    }
    const bool unfiltered = eligible.empty();
    if (unfiltered) {
        engine::Log::Warning(
            "EventManager: PickFromCategory({0}) all {1} events failed condition, fallback to unfiltered", catId,
            candidates.size());
        eligible = std::move(candidates);
    }
    PassOverRecent(eligible);

    const EventPtr& picked = *engine::PickWeighted(
        std::span<const EventPtr* const>(eligible), [](const EventPtr* evt) { return (*evt)->weight; },
        scene().services().random);
    if (unfiltered) OnUnfilteredPick.Emit(catId, picked);
    return picked;
}

void EventManager::PassOverRecent(std::vector<const EventPtr*>& eligible) const
{
    if (recentDays <= 0 || !timeManager) return;
    const int today = timeManager->CurrentDay();
    const auto isRecent = [&](const EventPtr* evt) {
        const auto shown = _lastShownDay.find((*evt)->eventId);
        return shown != _lastShownDay.end() && today - shown->second < recentDays;
    };
    if (!std::all_of(eligible.begin(), eligible.end(), isRecent)) {
        std::erase_if(eligible, isRecent);
        return;
    }
    // Every card is recent: those shown longest ago.
    const auto shownOn = [&](const EventPtr* evt) { return _lastShownDay.at((*evt)->eventId); };
    const int oldest =
        shownOn(*std::min_element(eligible.begin(), eligible.end(),
                                  [&](const EventPtr* a, const EventPtr* b) { return shownOn(a) < shownOn(b); }));
    std::erase_if(eligible, [&](const EventPtr* evt) { return shownOn(evt) != oldest; });
}

bool EventManager::DispatchMissedTimed()
{
    const EventPtr missed = CheckMissedTimed();
    if (!missed) return false;
    if (missed->triggerHour <= LATEST_PLAIN_MISSED_HOUR && missed->eventId.find("sleep") == std::string::npos) {
        Dispatch(missed);
    } else {
        // Held behind a prompt that only confirms: a continue shows the event itself.
        _heldRequest = missed->eventId;
        if (gameUI) gameUI->ShowSleepCheckPrompt([this, missed] { Dispatch(missed); });
    }
    return true;
}

EventPtr EventManager::CheckMissedTimed()
{
    const int now = MinuteOfDay();
    const int last = lastProcessedMinute;
    for (const EventPtr& evt : Table().allEvents) {
        if (evt->triggerType == EventTriggerType::Chained || evt->triggerHour < 0) continue;
        const int t = evt->triggerHour * 60 + evt->triggerMinute;
        // Past midnight since the last request, the window wraps around.
        const bool due = now >= last ? (last < t && t <= now) : (t > last || t <= now);
        if (!due || !EvaluateCondition(evt->condition)) continue;
        lastProcessedMinute = t;
        engine::Log::Info("EventManager: MISSED {0} at {1}:{2:02}", evt->eventId, evt->triggerHour,
                          evt->triggerMinute);
        return evt;
    }
    lastProcessedMinute = now;
    return nullptr;
}

EventPtr EventManager::FindTimedEvent() const
{
    if (!timeManager) return nullptr;
    const int hour = timeManager->CurrentHour();
    const int minute = timeManager->CurrentMinute();
    for (const EventPtr& evt : Table().allEvents) {
        if (evt->ShouldTrigger(hour, minute) && EvaluateCondition(evt->condition)) return evt;
    }
    return nullptr;
}

void EventManager::Dispatch(const EventPtr& evt)
{
    if (_resultPanelOpen) return;
    lastEventId = evt->eventId;
    if (evt->category == LUNCH_CATEGORY) _hadLunchToday = true;
    if (!evt->site.empty()) OnSiteChanged.Emit(evt->site);
    if (gameUI) gameUI->UpdateSiteDisplay();
    if (_skipLowStatWarning && !IsInterruptingEvent(*evt)) _skipLowStatWarning = false;
    if (HoldForIntroduction(*evt)) {
        _pendingDispatchEvt = evt;
        // Requested afresh, the event introduces its character again.
        _heldRequest = evt->eventId;
        npcManager->TryIntroduceNpc(evt->relatedNpcId);
        return;
    }
    Announce(evt);
}

// Only a character of the cast can be introduced, and only a listener (the NPC panel) ever
// closes an introduction; without either the event is shown at once rather than held forever.
bool EventManager::HoldForIntroduction(const EventData& evt) const
{
    return !evt.relatedNpcId.empty() && npcManager && npcManager->IsFirstMeeting(evt.relatedNpcId) &&
           NPCManager::GetDef(evt.relatedNpcId) && npcManager->OnNpcFirstMeeting.HandlerCount() > 0;
}

void EventManager::Announce(const EventPtr& evt)
{
    // An auto event is shown like any other; the log tells them apart.
    if (evt->triggerType == EventTriggerType::Auto) {
        engine::Log::Info("EventManager: Auto " + evt->eventId + ": " + evt->eventTitle);
    }
    RaiseEventReady(evt);
}

void EventManager::RaiseEventReady(const EventPtr& evt)
{
    _heldRequest.reset();
    if (recentDays > 0 && timeManager) _lastShownDay[evt->eventId] = timeManager->CurrentDay();
    OnEventReady.Emit(evt);
}

void EventManager::ResumeAfterNpcIntro()
{
    if (!_pendingDispatchEvt) return;
    const EventPtr evt = std::exchange(_pendingDispatchEvt, nullptr);
    Announce(evt);
}

void EventManager::DispatchOffWorkSequence()
{
    if (EventPtr offWork = GetEventById(OFF_WORK_EVENT)) {
        Dispatch(offWork);
        return;
    }
    engine::Log::Warning("EventManager: 'off_work_time' 事件不存在，直接弹结算面板。建议在events.csv中添加。");
    OpenSettlement();
}

// Until the player confirms it, a continue opens the settlement again.
void EventManager::OpenSettlement()
{
    _settlementActive = true;
    _heldRequest = OFF_WORK;
    if (gameUI) gameUI->ShowOffWorkSettlement();
}

void EventManager::ResumeFromEvent(const std::string& eventId)
{
    lastProcessedMinute = MinuteOfDay();
    const EventPtr evt = eventId.empty() ? nullptr : GetEventById(eventId);
    if (!evt) {
        ContinueWithoutSavedRequest("ResumeFromEvent", eventId);
        return;
    }
    engine::Log::Info("EventManager: ResumeFromEvent " + eventId);
    RaiseEventReady(evt);
}

void EventManager::ResumeWithRequest(const std::string& chainedEventId)
{
    lastProcessedMinute = MinuteOfDay();
    if (!CanRequest(chainedEventId)) {
        ContinueWithoutSavedRequest("ResumeWithRequest", chainedEventId);
        return;
    }
    engine::Log::Info("EventManager: ResumeWithRequest " + text::EscapeForLog(chainedEventId));
    RequestNextEvent(chainedEventId);
}

bool EventManager::CanRequest(const std::string& chainedEventId) const
{
    if (IsSpecialRequest(chainedEventId)) return true;
    if (chainedEventId.starts_with(CATEGORY_PREFIX)) {
        const auto& pools = Table().categoryPool;
        const auto pool = pools.find(chainedEventId.substr(CATEGORY_PREFIX.size()));
        return pool != pools.end() && !pool->second.empty();
    }
    return GetEventById(chainedEventId) != nullptr;
}

bool EventManager::IsSpecialRequest(const std::string& id)
{
    static const std::array<const std::string*, 11> SPECIAL = {&DAY_END,     &WORK_SUMMARY, &OFF_WORK, &DINNER,
                                                               &PUNCH,       &OVERTIME,     &SLEEP_CHECK, &SLEEP,
                                                               &FORTUNE,     &QUIT_CHECK,   &LAID_OFF};
    return std::any_of(SPECIAL.begin(), SPECIAL.end(), [&](const std::string* s) { return *s == id; });
}

// The card or request a save holds left the table since: the day goes on with the site's usual
// next request (away from home and work, the way home's), rather than ending at once.
void EventManager::ContinueWithoutSavedRequest(const char* resume, const std::string& missingId)
{
    std::string chain = GetDefaultChain();
    if (chain.empty()) chain = CurrentHour() >= BEDTIME_HOUR ? SLEEP_CHECK : CATEGORY_PREFIX + OUTING_CATEGORY;
    engine::Log::Warning("EventManager: {} fallback, id={}, continuing with {}", resume, text::EscapeForLog(missingId),
                         chain);
    RequestNextEvent(chain);
}

// A forced event is made in code, not read from the table, so a continue cannot show it
// again; it goes on with the event the forced one leads to.
void EventManager::ForceNextEvent(const EventPtr& evt)
{
    if (!evt) return;
    Dispatch(evt);
    _heldRequest = evt->yesOption.nextEventId;
}

void EventManager::DispatchDirect(const EventPtr& evt)
{
    if (evt) Dispatch(evt);
}

void EventManager::SetResultPanelOpen(bool open) { _resultPanelOpen = open; }

void EventManager::TriggerOffWorkSettlement() { OpenSettlement(); }

void EventManager::ClearSettlementActive()
{
    _settlementActive = false;
    _skipLowStatWarning = true;
}

// Choosing overtime leaves the settlement: the work it dispatches must lead on.
void EventManager::SetSkipOffWorkUntil2200()
{
    _skipOffWorkUntil2200 = true;
    _settlementActive = false;
}

void EventManager::TriggerDayComplete() { OnDayComplete.Emit(); }

}  // namespace game
