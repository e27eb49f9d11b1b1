#include "event/EventManager.h"

#include <unordered_set>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/Sites.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Text.h"
#include "event/ConditionEvaluator.h"
#include "event/EventTableReader.h"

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
    std::optional<std::string> table;
    if (!eventCsv.empty()) {
        if (const engine::ResourceLookup* resources = scene().services().resources) {
            table = resources->ReadText(eventCsv);
        }
        if (!table) engine::Log::Warning("EventManager: cannot read \"{}\"", text::EscapeForLog(eventCsv));
    }
    if (!table) {
        engine::Log::Error("EventManager: eventCsv missing");
        return;
    }

    allEvents.clear();
    eventLookup.clear();
    categoryPool.clear();

    // Splitting at "\n" and trimming each line splits at "\r\n" too, so a table whose lines
    // mix both endings reads the same as either.
    const std::vector<std::string_view> lines = text::Split(*table, '\n');
    engine::Log::Info("EventManager: CSV lines={0}", lines.size());
    allEvents.reserve(lines.size());

    // Line 0 is the header, whatever it holds (a byte-order mark included).
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = text::Trim(lines[i]);
        if (line.empty()) continue;
        std::shared_ptr<EventData> parsed = EventTableReader::ParseLine(line, static_cast<int>(i) + 1);
        if (!parsed || parsed->eventId.empty()) continue;
        EventPtr evt = std::move(parsed);
        allEvents.push_back(evt);
        eventLookup[evt->eventId] = evt;
        if (!evt->category.empty()) categoryPool[evt->category].push_back(evt);
    }
    engine::Log::Info("EventManager: {0} events, {1} categories", allEvents.size(), categoryPool.size());
}

EventPtr EventManager::GetEventById(const std::string& id) const
{
    const auto it = eventLookup.find(id);
    return it == eventLookup.end() ? nullptr : it->second;
}

std::vector<std::string> EventManager::GetCategoryIds() const
{
    std::vector<std::string> ids;
    std::unordered_set<std::string_view> seen;
    for (const EventPtr& evt : allEvents) {
        if (!evt->category.empty() && seen.insert(evt->category).second) ids.push_back(evt->category);
    }
    return ids;
}

int EventManager::GetCategoryCount(const std::string& cat) const
{
    const auto it = categoryPool.find(cat);
    return it == categoryPool.end() ? 0 : static_cast<int>(it->second.size());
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
