#pragma once
// The event scheduler. Reads the events table once, at creation, or is given one read
// already (EventTable); evaluates the table's conditions and keeps the day's flags; decides
// which event comes next and when the day is over (EventManagerSchedule.cpp), and applies the
// player's choices (EventManagerChoice.cpp).

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "buff/FortuneResult.h"
#include "data/EventData.h"
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Signal.h"
#include "event/EventTable.h"

namespace game {

class TimeManager;
class StatManager;
class NPCManager;
class RunState;
class GameScreen;

class EventManager : public engine::Component {
public:
    using FlagMap = std::map<std::string, std::string>;

    // Next-event ids with a meaning of their own; "CAT:" + category picks from a category.
    inline static const std::string DAY_END = "!DAY_END";
    inline static const std::string WORK_SUMMARY = "!WORK_SUMMARY";
    inline static const std::string OFF_WORK = "!OFF_WORK";
    inline static const std::string DINNER = "?DINNER";
    inline static const std::string PUNCH = "?PUNCH";
    inline static const std::string OVERTIME = "?OT";
    inline static const std::string SLEEP_CHECK = "?SLEEP_CHECK";
    inline static const std::string SLEEP = "?SLEEP";
    inline static const std::string FORTUNE = "?FORTUNE";
    inline static const std::string QUIT_CHECK = "?QUIT_CHECK";
    // Signing a layoff ends the run with its own ending, without rating the day.
    inline static const std::string LAID_OFF = "!LAID_OFF";
    inline static const std::string LAID_OFF_ENDING = "Laid_Off";
    // One of the ids above (not a category pick).
    static bool IsSpecialRequest(const std::string& id);

    // Path of the events table under the content folder, set on the scene.
    std::string eventCsv;
    // A category pick passes over cards shown in the last this many game days while another
    // card is eligible; 0 avoids only the card just shown. Set on the scene.
    int recentDays = 0;
    static constexpr int MAX_RECENT_DAYS = 60;

    // A table read already, used in place of reading eventCsv (runs that share one). Set on
    // the scene.
    std::shared_ptr<const EventTable> table;

    // Siblings on this object, taken at creation; any of them may be missing.
    TimeManager* timeManager = nullptr;
    StatManager* statManager = nullptr;
    NPCManager* npcManager = nullptr;
    // Found in the scene at creation; without it the requests that need a screen stop.
    GameScreen* gameUI = nullptr;

    // An event is to be shown; the day is over.
    engine::Signal<const EventPtr&> OnEventReady;
    engine::Signal<> OnDayComplete;
    // For the run's controller: the run ends (a spent vital stat's key, or a signed layoff's
    // ending), a card's achievement is earned, a card moves the player to its site.
    engine::Signal<const std::string&> OnRunEnds;
    engine::Signal<const std::string&> OnAchievementEarned;
    engine::Signal<const std::string&> OnSiteChanged;
    // A category pick where every card failed its condition, and the card drawn regardless:
    // the content's blind spots, counted by the simulator.
    engine::Signal<const std::string&, const EventPtr&> OnUnfilteredPick;
    // The events table (its path under the content folder) could not be read or holds no
    // card: nothing can be played. Raised once, in the second frame.
    engine::Signal<const std::string&> OnTableUnreadable;

    void Configure(engine::ComponentSettings& settings) override;

    // The table in use, empty when it could not be read. Read at its first use or in the
    // second frame, whichever comes first: the menu's first frame does not wait for it.
    const EventTable& Table() const;
    // The table read again while the run goes on (a designer edited it): flags, requests and
    // waiting affinity events stay; a card held back for an introduction takes its new row.
    // Returns the table it replaced (an empty one when none was read yet); a null
    // replacement changes nothing and returns null.
    std::shared_ptr<const EventTable> ReplaceTable(std::shared_ptr<const EventTable> replacement);
    // Null when the table has no such id.
    EventPtr GetEventById(const std::string& id) const;
    // In order of first appearance in the table.
    std::vector<std::string> GetCategoryIds() const;
    int GetCategoryCount(const std::string& cat) const;

    // Clauses joined by "&"; empty is true. Unreadable clauses pass, except the day, weekday
    // and site lists, which must match.
    bool EvaluateCondition(std::string_view expr) const;
    // The number a condition's "site:" list compares with; "10" for any unknown site.

    // The day's flags: cleared at each new day, saved with the game.
    void SetFlag(const std::string& k, const std::string& v);
    std::optional<std::string> GetFlag(const std::string& k) const;
    void ClearFlags();
    FlagMap GetFlags() const { return flags; }
    void RestoreFlags(std::optional<FlagMap> f);
    // "met_boss:1;late:yes"; items that are not exactly key:value are skipped.
    void ApplyFlags(std::string_view fs);

    // Scheduling. Each request announces at most one event, before it returns.
    void StartNewDay();
    // The day's part of StartNewDay without the morning event, for the pay day whose salary
    // event stands in for it: flags, lunch, timed events, overtime and the settlement.
    void ResetDay();
    // An empty id lets the scheduler decide.
    void RequestNextEvent(const std::string& chainedEventId);
    // Announces a saved game's event again; an unknown id falls back to a fresh request.
    void ResumeFromEvent(const std::string& eventId);
    // Continues a saved game that was saved while its next event was held back; a request the
    // table can no longer give (a card or a category gone) falls back as a gone card does.
    void ResumeWithRequest(const std::string& chainedEventId);
    // The next-event id a continue must request when the last request showed no card but
    // holds one back (an introduction, the sleep check) or waits for the player (a low-stat
    // warning, the work summary, the settlement), or showed a card made in code (the salary
    // event); none once a card of the table is shown.
    const std::optional<std::string>& HeldRequest() const { return _heldRequest; }
    void ForceNextEvent(const EventPtr& evt);
    // Shows a card of the table at once, as the scheduler would.
    void DispatchDirect(const EventPtr& evt);
    // A weighted draw among the events whose condition holds, the recently shown passed over
    // while others are eligible (recentDays), the least recent when none is; null for an
    // unknown category.
    EventPtr PickFromCategory(const std::string& catId, const std::string& excludeEventId);
    // Announces the event held back while its character was introduced.
    void ResumeAfterNpcIntro();
    void SetResultPanelOpen(bool open);
    void TriggerOffWorkSettlement();
    // What follows a confirmed settlement: dinner, or the sleep check late at night.
    std::string AfterSettlement() const;
    void ClearSettlementActive();
    void SetSkipOffWorkUntil2200();
    void TriggerDayComplete();
    bool HadLunchToday() const;
    void SetHadLunchToday(bool v);
    // The affinity events waiting for their site and condition, in the order their milestones
    // were crossed; the first one comes at the next request that suits it, the others after it.
    // Saved with the game.
    const std::vector<std::string>& PendingAffinityEventIds() const { return _pendingAffinityEventIds; }
    void SetPendingAffinityEventIds(std::vector<std::string> ids) { _pendingAffinityEventIds = std::move(ids); }

    // Choice processing. The next event is announced (or the day or the run ended) before
    // ProcessChoice returns; the event is held for that long.
    void ProcessChoice(EventPtr evt, bool isYes);
    FortuneResult DoFortune(const EventData& fortuneEvt);
    // Every affinity milestone fired in this run, as npcId + "_" + milestone.
    const std::set<std::string>& GetTriggeredMilestones() const;
    void LoadTriggeredMilestones(const std::vector<std::string>& list);

protected:
    void Awake() override;

private:
    const EventTable& ReadTable() const;
    engine::Sequence ReadTableAfterFirstFrame();

    // Scheduling (EventManagerSchedule.cpp).
    void WireScheduling();
    static bool IsInterruptingEvent(const EventData& evt);
    const RunState* Run() const;
    std::string CurrentSite() const;
    bool SettledToday() const;
    int CurrentHour() const;
    int MinuteOfDay() const;
    bool EndRunOnVitalStat();
    bool DispatchPendingAffinity(std::string& chained, const std::string& site);
    // offWorkStarted: resolving "?QUIT_CHECK" began the off-work sequence itself.
    EventPtr ResolveNext(const std::string& id, bool& offWorkStarted);
    EventPtr ResolveOvertime();
    void ResumeNormalChain(const std::string& chainedEventId);
    void Dispatch(const EventPtr& evt);
    bool HoldForIntroduction(const EventData& evt) const;
    void Announce(const EventPtr& evt);
    // Every announcement goes through here: a card on screen holds nothing back any more.
    void RaiseEventReady(const EventPtr& evt);
    void OpenSettlement();
    void DispatchOffWorkSequence();
    // Drops the recently shown cards from a pick; when all are recent, keeps those shown
    // longest ago.
    void PassOverRecent(std::vector<const EventPtr*>& eligible) const;
    EventPtr CheckMissedTimed();
    bool DispatchMissedTimed();
    EventPtr FindTimedEvent() const;
    std::string GetDefaultChain() const;
    // Whether a saved request still leads somewhere: a special id, a filled category, a row.
    bool CanRequest(const std::string& chainedEventId) const;
    // `resume` names the continue for the log line, which names the id that is gone.
    void ContinueWithoutSavedRequest(const char* resume, const std::string& missingId);

    // Choice processing (EventManagerChoice.cpp).
    void ProcessYes(const EventData& evt);
    void ProcessNo(const EventData& evt);
    void SpendTime(int minutes);
    std::string GetResolvedNextEventId(const EventData& evt, const std::string& csvNextEvent);
    void ApplyNpcRelationWithBuffs(const std::string& npcRelation);
    void CheckAffinityMilestone(const std::string& npcId, int oldVal, int newVal);
    void OnNpcAffinityChanged(const std::string& npcId, int oldVal, int newVal);

    mutable std::shared_ptr<const EventTable> _table;  // null until read
    FlagMap flags;

    std::string lastEventId;
    // The game day each card was last announced on, for recentDays; not saved, so a continue
    // only forgets which cards are recent.
    std::unordered_map<std::string, int> _lastShownDay;
    int lastProcessedMinute = 0;  // hour * 60 + minute up to which timed events were considered
    EventPtr _pendingDispatchEvt;
    std::string _interruptedNextEventId;
    std::vector<std::string> _pendingAffinityEventIds;
    bool _skipOffWorkUntil2200 = false;
    bool _settlementActive = false;
    bool _resultPanelOpen = false;
    bool _skipLowStatWarning = false;
    bool _restoringChain = false;
    bool _hadLunchToday = false;
    std::optional<std::string> _heldRequest;
    std::set<std::string> triggeredAffinityMilestones;
    engine::ScopedConnection _affinityConnection;
};

}  // namespace game
