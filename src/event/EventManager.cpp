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
    LoadEventsFromCsv();
}

void EventManager::LoadEventsFromCsv()
{
    if (table) {
        _table = table;
        return;
    }
    std::optional<std::string> text;
    if (!eventCsv.empty()) {
        if (const engine::ResourceLookup* resources = scene().services().resources) {
            text = resources->ReadText(eventCsv);
        }
        if (!text) engine::Log::Warning("EventManager: cannot read \"{}\"", text::EscapeForLog(eventCsv));
    }
    if (!text) {
        engine::Log::Error("EventManager: eventCsv missing");
        return;
    }
    _table = EventTable::Read(*text);
}

std::shared_ptr<const EventTable> EventManager::ReplaceTable(std::shared_ptr<const EventTable> replacement)
{
    if (!replacement) return nullptr;
    std::shared_ptr<const EventTable> previous = std::exchange(_table, std::move(replacement));
    if (_pendingDispatchEvt) {
        if (EventPtr fresh = GetEventById(_pendingDispatchEvt->eventId)) _pendingDispatchEvt = std::move(fresh);
    }
    return previous;
}

EventPtr EventManager::GetEventById(const std::string& id) const
{
    const auto it = _table->eventLookup.find(id);
    return it == _table->eventLookup.end() ? nullptr : it->second;
}

std::vector<std::string> EventManager::GetCategoryIds() const
{
    std::vector<std::string> ids;
    std::unordered_set<std::string_view> seen;
    for (const EventPtr& evt : _table->allEvents) {
        if (!evt->category.empty() && seen.insert(evt->category).second) ids.push_back(evt->category);
    }
    return ids;
}

int EventManager::GetCategoryCount(const std::string& cat) const
{
    const auto it = _table->categoryPool.find(cat);
    return it == _table->categoryPool.end() ? 0 : static_cast<int>(it->second.size());
}

bool EventManager::EvaluateCondition(std::string_view expr) const
{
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

void EventManager::RestoreFlags(std::optional<FlagMap> f) { flags = f ? std::move(*f) : FlagMap{}; }

void EventManager::ApplyFlags(std::string_view fs)
{
    for (const text::KeyValue& item : text::ParseKeyValues(fs)) SetFlag(std::string(item.key), std::string(item.value));
}

}  // namespace game
