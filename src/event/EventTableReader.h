#pragma once
// Reads one row of the events table into an EventData. The table is plain comma-separated
// text without quoting (a full-width comma is ordinary text); see the column constants.

#include <memory>
#include <string_view>
#include <vector>

#include "data/EventData.h"
#include "data/EventTriggerType.h"
#include "data/StatModifier.h"
#include "event/EventColumns.h"

namespace game {

class EventTableReader {
public:
    // Rows with fewer fields are refused; a 48th field (yesAchievement) is optional and any
    // further field is ignored.
    static constexpr std::size_t MIN_COLUMNS = event_column::ACHIEVEMENT;

    // Null (with a warning naming lineNum) for a row with too few fields or that is not
    // valid UTF-8. lineNum is the row's line of the file, counted from 1 as editors count. The caller drops rows with
    // an empty eventId.
    static std::shared_ptr<EventData> ParseLine(std::string_view line, int lineNum);

    // 0 for anything but a plain decimal integer.
    static int TryInt(std::string_view s);
    // 10, the default weight, for anything but a decimal number.
    static float TryFloat(std::string_view s);
    // Only the exact names select a type; anything else is Timed.
    static EventTriggerType ParseTrig(std::string_view s);
    // The columns of one choice's stat changes, in the order the table writes them.
    static std::vector<StatModifier> BuildStatMods(int mood, std::string_view hungerRaw, int health,
                                                   int workProgress, int workQuality, int daySalary,
                                                   int money, int performance, std::string_view otherRaw);
    // "Luck:5;Communication:-2"; malformed items are skipped.
    static std::vector<StatModifier> ParseMods(std::string_view raw);
};

}  // namespace game
