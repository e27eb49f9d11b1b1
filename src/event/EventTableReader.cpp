/*
 * Turns one comma-separated row of the event table into an EventData, or returns null when the row
 * cannot be used. ParseLine checks the encoding and the column count, cleans the fields, and then
 * fills the event by column index, reading the yes and no choices through one helper given two
 * starting columns. After those checks a bad value no longer costs the row: it falls back to a
 * default, with a warning if it is out of range. No state is kept between rows.
 */
#include "event/EventTableReader.h"

#include <algorithm>
#include <string>

#include "data/CleanField.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventColumns.h"

namespace game {
namespace {

namespace text = engine::text;

// A choice takes at most a day; a weight beyond this would drown every other card anyway.
constexpr int MAX_TIME_COST = 24 * 60;
constexpr float MAX_WEIGHT = 10000.0f;
// Stands in both for a weight that does not parse, silently, and for one out of range, with a
// warning.
constexpr float DEFAULT_WEIGHT = 10.0f;

// Accepts "1" or "true" in any ASCII case; everything else, an empty field included, is false.
bool IsTrue(std::string_view s)
{
    if (s == "1") return true;
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower == "true";
}

void Refuse(int lineNum, std::string_view field, std::string_view value, std::string_view rule)
{
    engine::Log::Warning("EventManager: line{0} {1} \"{2}\" {3}", lineNum, field, text::EscapeForLog(value), rule);
}

// Offsets in choice_column are relative to first, so the same code reads either block. Indexing is
// unchecked and relies on ParseLine having refused short rows.
ChoiceOption ReadChoice(const std::vector<std::string_view>& f, std::size_t first, std::string_view side,
                        int lineNum)
{
    using namespace choice_column;
    const auto at = [&](std::size_t c) { return f[first + c]; };
    ChoiceOption o;
    o.resultText = at(RESULT_TEXT);
    o.des = at(DES);
    o.timeCostMinutes = EventTableReader::TryInt(at(TIME_COST));
    // 1440 is still accepted, while "1500" or "-5" is logged and becomes 0. Text that is no number
    // is already 0 here and passes without a warning.
    if (o.timeCostMinutes < 0 || o.timeCostMinutes > MAX_TIME_COST) {
        Refuse(lineNum, std::string(side) + "Time", at(TIME_COST), "is not 0 to 1440 minutes, read as 0");
        o.timeCostMinutes = 0;
    }
    o.eventImage = at(IMAGE);
    o.nextEventId = at(NEXT_EVENT);
    o.statModifiers = EventTableReader::BuildStatMods(
        EventTableReader::TryInt(at(MOOD)), at(HUNGER), EventTableReader::TryInt(at(HEALTH)),
        EventTableReader::TryInt(at(WORK_PROGRESS)), EventTableReader::TryInt(at(WORK_QUALITY)),
        EventTableReader::TryInt(at(DAY_SALARY)), EventTableReader::TryInt(at(MONEY)),
        EventTableReader::TryInt(at(PERFORMANCE)), at(OTHER));
    o.npcRelation = at(NPC_RELATION);
    return o;
}

}  // namespace

std::shared_ptr<EventData> EventTableReader::ParseLine(std::string_view line, int lineNum)
{
    // Bytes that are not UTF-8 would reach the screen, the log and the saved game's JSON
    // (which refuses them), so such a row is dropped whole rather than half read.
    if (!text::IsValidUtf8(line)) {
        engine::Log::Warning("EventManager: line{0} is not valid UTF-8, skipped", lineNum);
        return nullptr;
    }
    // Declared outside the if because line, and then the views in f, point into it until the
    // event's strings are copied.
    std::string withoutCr;
    if (line.find('\r') != std::string_view::npos) {
        withoutCr.reserve(line.size());
        std::copy_if(line.begin(), line.end(), std::back_inserter(withoutCr), [](char c) { return c != '\r'; });
        line = withoutCr;
    }
    std::vector<std::string_view> f = text::Split(line, ',');
    if (f.size() < MIN_COLUMNS) {
        engine::Log::Warning("EventManager: line{0} cols={1}<47", lineNum, f.size());
        return nullptr;
    }
    for (std::string_view& field : f) field = CleanField(field);

    auto e = std::make_shared<EventData>();
    using namespace event_column;
    e->id = TryInt(f[ID]);
    e->eventId = f[EVENT_ID];
    e->category = f[CATEGORY];
    e->weight = TryFloat(f[WEIGHT]);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(e->weight >= 0.0f && e->weight <= MAX_WEIGHT)) {
        Refuse(lineNum, "weight", f[WEIGHT], "is not a weight from 0 to 10000, read as 10");
        e->weight = DEFAULT_WEIGHT;
    }
    e->triggerType = ParseTrig(f[TRIGGER_TYPE]);
    e->triggerTime = f[TRIGGER_TIME];
    // Parsing takes no argument, so triggerTime has to be set first. A failure keeps the row.
    if (!e->ParseTriggerTime()) {
        Refuse(lineNum, "triggerTime", f[TRIGGER_TIME],
               "is not a time of day from 0:00 to 23:59, the event has no trigger time");
    }
    e->site = f[SITE];
    e->eventTitle = f[TITLE];
    e->eventDes = f[DES];
    e->eventImage = f[IMAGE];
    e->relatedNpcId = f[NPC];
    e->yesOption = ReadChoice(f, YES_FIRST, "yes", lineNum);
    e->noOption = ReadChoice(f, NO_FIRST, "no", lineNum);
    e->condition = f[CONDITION];
    e->flagSet = f[FLAG_SET];
    // These follow ReadChoice because its result replaces the whole yesOption; set earlier, they
    // would be lost.
    e->yesOption.yesCondition = f[YES_CONDITION];
    e->yesOption.yesFailText = f[YES_FAIL_TEXT];
    e->yesOption.yesFailStatMods = ParseMods(f[YES_FAIL_MODS]);
    e->isSpecial = IsTrue(f[IS_SPECIAL]);
    // A row can pass the width check and still end before this column; yesAchievement then stays
    // empty and ProcessYes unlocks nothing.
    if (f.size() > ACHIEVEMENT) e->yesAchievement = f[ACHIEVEMENT];
    return e;
}

// An empty or unreadable cell gives 0, which BuildStatMods treats as no change.
int EventTableReader::TryInt(std::string_view s) { return text::ParseInt(text::Trim(s)).value_or(0); }

float EventTableReader::TryFloat(std::string_view s)
{
    return text::ParseFloat(text::Trim(s)).value_or(DEFAULT_WEIGHT);
}

// Matching is exact and case-sensitive: "chained" falls through to Timed, and CheckMissedTimed
// would then consider the event if it has a trigger time.
EventTriggerType EventTableReader::ParseTrig(std::string_view s)
{
    if (s == "Auto") return EventTriggerType::Auto;
    if (s == "Chained") return EventTriggerType::Chained;
    if (s == "Fortune") return EventTriggerType::Fortune;
    return EventTriggerType::Timed;
}

// Zero deltas from the dedicated columns are left out. Hunger arrives as text so its plus sign can
// be removed: "+5" becomes {"Power", 5}. Entries from otherRaw are appended unmerged, so a stat
// given in both places appears twice.
std::vector<StatModifier> EventTableReader::BuildStatMods(int mood, std::string_view hungerRaw, int health,
                                                          int workProgress, int workQuality, int daySalary,
                                                          int money, int performance, std::string_view otherRaw)
{
    std::vector<StatModifier> mods;
    const auto add = [&](const char* stat, int delta) {
        if (delta != 0) mods.push_back({stat, delta});
    };
    add("Spirit", mood);
    add("Health", health);
    add("WorkProgress", workProgress);
    add("WorkQuality", workQuality);
    add("DaySalary", daySalary);
    add("Money", money);
    add("Performance", performance);
    // Hunger is written "+5" as often as "5".
    hungerRaw = text::Trim(hungerRaw);
    if (hungerRaw.starts_with('+')) hungerRaw.remove_prefix(1);
    if (!hungerRaw.empty()) add("Power", TryInt(hungerRaw));
    if (!otherRaw.empty()) {
        std::vector<StatModifier> other = ParseMods(otherRaw);
        mods.insert(mods.end(), std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
    }
    return mods;
}

std::vector<StatModifier> EventTableReader::ParseMods(std::string_view raw)
{
    std::vector<StatModifier> mods;
    for (const text::KeyNumber& item : text::ParseKeyNumbers(raw)) mods.push_back({std::string(item.key), item.number});
    return mods;
}

}  // namespace game
