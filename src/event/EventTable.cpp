#include "event/EventTable.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventTableReader.h"

namespace game {

std::shared_ptr<const EventTable> EventTable::Read(std::string_view text)
{
    auto table = std::make_shared<EventTable>();
    // Splitting at "\n" and trimming each line splits at "\r\n" too, so a table whose lines
    // mix both endings reads the same as either.
    const std::vector<std::string_view> lines = engine::text::Split(text, '\n');
    engine::Log::Info("EventManager: CSV lines={0}", lines.size());
    table->allEvents.reserve(lines.size());
    table->eventLookup.reserve(lines.size());

    // Line 0 is the header, whatever it holds (a byte-order mark included).
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = engine::text::Trim(lines[i]);
        if (line.empty()) continue;
        std::shared_ptr<EventData> parsed = EventTableReader::ParseLine(line, static_cast<int>(i) + 1);
        if (!parsed || parsed->eventId.empty()) continue;
        EventPtr evt = std::move(parsed);
        table->allEvents.push_back(evt);
        table->eventLookup[evt->eventId] = evt;
        if (!evt->category.empty()) table->categoryPool[evt->category].push_back(evt);
    }
    engine::Log::Info("EventManager: {0} events, {1} categories", table->allEvents.size(),
                      table->categoryPool.size());
    return table;
}

std::shared_ptr<const EventTable> EventTable::Empty()
{
    static const auto empty = std::make_shared<const EventTable>();
    return empty;
}

}  // namespace game
