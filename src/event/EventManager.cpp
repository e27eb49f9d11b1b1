/*
 * Supplies the event table, the condition checks and the day's flags. The table is either preset
 * or read from eventCsv; lookups go through Table(), which reads the file on first use and caches
 * it in the mutable _table. Conditions are tested against the sibling managers, the current site
 * and the flags held here.
 */
#include "event/EventManager.h"

#include <unordered_set>
#include <utility>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/Sites.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Text.h"
#include "event/ConditionEvaluator.h"

namespace game {

namespace text = engine::text;

void EventManager::Configure(engine::ComponentSettings& settings)
{
    settings.Read("eventCsv", eventCsv);
    settings.Read("recentDays", recentDays, 0, MAX_RECENT_DAYS);
}

void EventManager::Awake()
{
    timeManager = GetComponent<TimeManager>();
    statManager = GetComponent<StatManager>();
    npcManager = GetComponent<NPCManager>();
    WireScheduling();
    // A preset table is adopted at once and starts no sequence, so OnTableUnreadable is not raised
    // for it, even if it is empty.
    if (table) {
        _table = table;
    } else {
        StartSequence(ReadTableAfterFirstFrame());
    }
}

engine::Sequence EventManager::ReadTableAfterFirstFrame()
{
    // The first wait ends in the first frame, the second after it has been drawn.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // If a lookup has already loaded the table, ReadTable returns that one without reading again.
    // An empty path raises no signal; ReadTable only logs it.
    if (ReadTable().allEvents.empty() && !eventCsv.empty()) OnTableUnreadable.Emit(eventCsv);
}

const EventTable& EventManager::Table() const { return _table ? *_table : ReadTable(); }

const EventTable& EventManager::ReadTable() const
{
    if (_table) return *_table;
    // Set before the read, so a failure leaves an empty table cached: the return below has
    // something to dereference, and later calls neither retry the file nor log again.
    _table = EventTable::Empty();
    std::optional<std::string> text;
    if (!eventCsv.empty()) {
        if (const engine::ResourceLookup* resources = scene().services().resources) {
            text = resources->ReadText(eventCsv);
        }
        if (!text) engine::Log::Warning("EventManager: cannot read \"{}\"", text::EscapeForLog(eventCsv));
    }
    if (!text) {
        engine::Log::Error("EventManager: eventCsv missing");
    } else {
        _table = EventTable::Read(*text);
    }
    return *_table;
}

std::shared_ptr<const EventTable> EventManager::ReplaceTable(std::shared_ptr<const EventTable> replacement)
{
    if (!replacement) return nullptr;
    std::shared_ptr<const EventTable> previous = std::exchange(_table, std::move(replacement));
    // Not read yet: no card of it was shown, so none can have left.
    if (!previous) previous = EventTable::Empty();
    // The swap comes first, so this lookup searches the new table. If the held event's id is gone
    // from it, the old event stays held.
    if (_pendingDispatchEvt) {
        if (EventPtr fresh = GetEventById(_pendingDispatchEvt->eventId)) _pendingDispatchEvt = std::move(fresh);
    }
    return previous;
}

EventPtr EventManager::GetEventById(const std::string& id) const
{
    const auto& lookup = Table().eventLookup;
    const auto it = lookup.find(id);
    return it == lookup.end() ? nullptr : it->second;
}

std::vector<std::string> EventManager::GetCategoryIds() const
{
    std::vector<std::string> ids;
    // The views point into the table's own category strings, which outlive this loop.
    std::unordered_set<std::string_view> seen;
    for (const EventPtr& evt : Table().allEvents) {
        if (!evt->category.empty() && seen.insert(evt->category).second) ids.push_back(evt->category);
    }
    return ids;
}

int EventManager::GetCategoryCount(const std::string& cat) const
{
    const auto& pools = Table().categoryPool;
    const auto it = pools.find(cat);
    return it == pools.end() ? 0 : static_cast<int>(it->second.size());
}

bool EventManager::EvaluateCondition(std::string_view expr) const
{
    // Built anew for each call, so a changed site or flag counts at the next check.
    const ConditionEvaluator evaluator(timeManager, statManager, npcManager,
                                       std::string(sites::NumberOf(CurrentSite())), flags);
    return evaluator.Evaluate(expr);
}

void EventManager::SetFlag(const std::string& k, const std::string& v) { flags[k] = v; }

std::optional<std::string> EventManager::GetFlag(const std::string& k) const
{
    const auto it = flags.find(k);
    if (it == flags.end()) return std::nullopt;
    return it->second;
}

void EventManager::ClearFlags() { flags.clear(); }

// Replaces the whole map rather than merging; no saved map means no flags.
void EventManager::RestoreFlags(std::optional<FlagMap> f) { flags = f ? std::move(*f) : FlagMap{}; }

void EventManager::ApplyFlags(std::string_view fs)
{
    // Flags not named in the list stay, and a key already set takes the new value.
    for (const text::KeyValue& item : text::ParseKeyValues(fs)) SetFlag(std::string(item.key), std::string(item.value));
}

}  // namespace game
