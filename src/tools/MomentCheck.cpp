#include "tools/MomentCheck.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/TimeManager.h"
#include "data/Weathers.h"
#include "engine/DateTime.h"
#include "engine/Text.h"
#include "event/ConditionGrammar.h"
#include "event/EventColumns.h"
#include "tools/ContentFile.h"

namespace tools {
namespace {

using game::EventData;
namespace condition = game::condition;
namespace weathers = game::weathers;

constexpr int DAY = 24 * 60;
using Minutes = DayMinutes;

constexpr int At(int hour, int minute) { return hour * 60 + minute; }

// Both ends included; from after to wraps past midnight.
Minutes Window(int from, int to)
{
    Minutes m;
    for (int t = from;; t = (t + 1) % DAY) {
        m.set(static_cast<std::size_t>(t));
        if (t == to) break;
    }
    return m;
}

Minutes Later(const Minutes& m, int minutes)
{
    const int shift = ((minutes % DAY) + DAY) % DAY;
    return shift == 0 ? m : (m << static_cast<std::size_t>(shift)) | (m >> static_cast<std::size_t>(DAY - shift));
}

std::string Clock(int minute) { return fmt::format("{:02}:{:02}", minute / 60, minute % 60); }

// "08:00–19:00, 21:00–23:59": the runs of the set, one past midnight joined to its end.
std::string Describe(const Minutes& m)
{
    if (m.all()) return "the whole day";
    std::vector<std::string> runs;
    // Start at a minute outside the set so that a run across midnight is read whole.
    int start = 0;
    while (m.test(static_cast<std::size_t>(start))) ++start;
    for (int i = 1; i <= DAY; ++i) {
        const int t = (start + i) % DAY;
        if (!m.test(static_cast<std::size_t>(t))) continue;
        int end = t;
        while (m.test(static_cast<std::size_t>((end + 1) % DAY))) end = (end + 1) % DAY;
        runs.push_back(Clock(t) + "–" + Clock(end));
        i += (end - t + DAY) % DAY;
    }
    return fmt::format("{}", fmt::join(runs, ", "));
}

// When the scheduler asks for a category (EventManagerSchedule.cpp): the work pool serves
// overtime too, the warnings and fortunes any time.
struct Moment {
    std::string_view name;
    int from, to;
};
constexpr std::array<Moment, 12> CATEGORY_WINDOWS = {{
    {"126", At(8, 0), At(8, 0)},    // the weekend's morning
    {"105", At(8, 0), At(10, 0)},   // commute
    {"106", At(8, 0), At(10, 0)},   // pay-day morning
    {"111", At(8, 0), At(22, 0)},   // work, overtime until 22:00
    {"120", At(12, 0), At(15, 0)},  // lunch
    {"123", At(17, 0), At(22, 0)},  // dinner
    {"124", At(11, 0), At(14, 30)}, // weekend lunch
    {"125", At(8, 0), At(11, 0)},   // the weekend's way out
    {"129", At(18, 0), At(23, 30)}, // evening at home
    {"130", At(20, 0), At(2, 0)},   // late evening
    {"109", At(21, 0), At(3, 0)},   // sleep
    {"201", At(8, 0), At(22, 59)},  // a day off at home, in the mall or the park
}};
// The cards the scheduler fetches by id.
constexpr std::array<Moment, 10> FIXED_WINDOWS = {{
    {"wd_h_alarm800", At(8, 0), At(8, 0)},
    {"alarm_800", At(8, 0), At(8, 0)},
    {"punch_on_time", At(8, 0), At(9, 59)},
    {"punch_late", At(10, 0), At(12, 0)},
    {"off_work_time", At(19, 0), At(22, 0)},
    {"overtime_done", At(19, 0), At(22, 0)},
    {"sleep_home", At(21, 0), At(3, 0)},
    {"stay_up_late", At(21, 0), At(3, 0)},
    {"night_wanderer", At(21, 0), At(3, 0)},
    {"night_exhausted", At(21, 0), At(3, 0)},
}};

std::optional<Minutes> Lookup(const auto& table, std::string_view name)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const Moment& m) { return m.name == name; });
    if (it == table.end()) return std::nullopt;
    return Window(it->from, it->to);
}

// Where the card may come before any chain leads to it.
Minutes OwnWindow(const EventRow& e)
{
    if (e.triggerType != game::EventTriggerType::Chained && e.triggerHour >= 0) {
        // A timed card missed behind a long choice comes late, at any later minute of the day.
        return Window(At(e.triggerHour, e.triggerMinute), DAY - 1);
    }
    if (const auto fixed = Lookup(FIXED_WINDOWS, e.eventId)) return *fixed;
    if (!e.category.empty()) {
        if (const auto window = Lookup(CATEGORY_WINDOWS, e.category)) return *window;
        return Minutes().set();  // warnings and fortunes interrupt any moment
    }
    // Affinity events wait for the colleague's site, at any hour.
    if (e.eventId.starts_with("affinity_")) return Minutes().set();
    return {};
}

struct Holds {
    Minutes minutes;
    std::set<std::string_view> weathers;
    std::set<std::string_view> seasons;
};

// What the card's condition keeps it to: its time windows, weathers and seasons, and the
// seasons of the run days it names (counted from the default start date).
Holds ConditionHolds(std::string_view cardCondition)
{
    Holds h{Minutes().set(), {weathers::ALL.begin(), weathers::ALL.end()}, {condition::SEASONS.begin(), condition::SEASONS.end()}};
    const game::TimeManager defaults;
    const engine::DateTime start = engine::DateTime::FromCivil(defaults.startYear, defaults.startMonth, defaults.startDay);
    const auto keep = [](std::set<std::string_view>& set, const std::set<std::string_view>& allowed) {
        std::erase_if(set, [&](std::string_view s) { return !allowed.contains(s); });
    };
    for (const condition::Clause& c : condition::Parse(cardCondition)) {
        if (c.kind == condition::Kind::TimeOfDay && c.fromMinute) h.minutes &= Window(*c.fromMinute, *c.toMinute);
        if (c.kind == condition::Kind::Weather) keep(h.weathers, {c.items.begin(), c.items.end()});
        if (c.kind == condition::Kind::Season) keep(h.seasons, {c.items.begin(), c.items.end()});
        if (c.kind == condition::Kind::RunDay) {
            std::set<std::string_view> seasons;
            for (const std::string_view item : c.items) {
                if (const auto day = engine::text::ParseInt(item); day && *day >= 1) {
                    seasons.insert(condition::SeasonOfMonth(start.AddDays(*day - 1).Month()));
                }
                if (const auto shifted = condition::ReadShiftedDay(item); shifted && shifted->firstDay >= 1) {
                    for (int week = 0; week <= shifted->weeks; ++week) {
                        const int day = shifted->firstDay + 7 * week;
                        seasons.insert(condition::SeasonOfMonth(start.AddDays(day - 1).Month()));
                    }
                }
            }
            keep(h.seasons, seasons);
        }
    }
    return h;
}

// Words that name a part of the day. "晚上" and "今晚" are left out: the cards use them for
// plans ("晚上一起吃饭") as often as for the moment.
constexpr std::array<Moment, 14> DAY_PART_WORDS = {{
    {"早上", At(5, 0), At(10, 29)},
    {"早晨", At(5, 0), At(10, 29)},
    {"清晨", At(4, 30), At(8, 59)},
    {"上午", At(6, 0), At(11, 59)},
    {"中午", At(11, 0), At(13, 59)},
    {"午后", At(12, 0), At(16, 59)},
    {"下午", At(12, 0), At(18, 59)},
    {"傍晚", At(16, 30), At(19, 59)},
    {"黄昏", At(16, 30), At(19, 59)},
    {"夜里", At(21, 0), At(4, 59)},
    {"深夜", At(22, 0), At(4, 59)},
    {"半夜", At(23, 0), At(4, 59)},
    {"凌晨", At(0, 0), At(5, 59)},
    {"睡前", At(19, 0), At(3, 59)},
}};

struct Named {
    std::string_view word;
    std::array<std::string_view, 2> values;  // the second may be empty
};
constexpr std::array<Named, 14> WEATHER_WORDS = {{
    {"下雨", {weathers::RAIN, ""}},     {"雨伞", {weathers::RAIN, ""}},  {"淋雨", {weathers::RAIN, ""}},
    {"雨声", {weathers::RAIN, ""}},     {"雨天", {weathers::RAIN, ""}},  {"下着雨", {weathers::RAIN, ""}},
    {"阳光", {weathers::SUNNY, weathers::CLOUDY}}, {"太阳", {weathers::SUNNY, weathers::CLOUDY}},
    {"晴天", {weathers::SUNNY, ""}},    {"晴朗", {weathers::SUNNY, ""}}, {"大风", {weathers::WINDY, ""}},
    {"刮风", {weathers::WINDY, ""}},    {"风很大", {weathers::WINDY, ""}}, {"阴天", {weathers::OVERCAST, weathers::RAIN}},
}};
constexpr std::array<Named, 12> SEASON_WORDS = {{
    {"下雪", {"冬", ""}}, {"雪花", {"冬", ""}}, {"冬天", {"冬", ""}}, {"入冬", {"冬", ""}},
    {"天冷", {"秋", "冬"}}, {"夏天", {"夏", ""}}, {"盛夏", {"夏", ""}}, {"酷暑", {"夏", ""}},
    {"秋天", {"秋", ""}}, {"入秋", {"秋", ""}}, {"春天", {"春", ""}}, {"开春", {"春", ""}},
}};

// The number written just before at, in Chinese numerals up to 十二 or in digits.
struct Numeral {
    int value = 0;
    std::string_view text;
};
std::optional<Numeral> NumeralBefore(std::string_view s, std::size_t at)
{
    constexpr std::array<std::string_view, 11> DIGITS = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    std::size_t start = at;
    while (start > 0 && s[start - 1] >= '0' && s[start - 1] <= '9' && at - start < 2) --start;
    if (start < at) {
        const int value = *engine::text::ParseInt(s.substr(start, at - start));
        return Numeral{value, s.substr(start, at - start)};
    }
    // Chinese numerals are three bytes each; "两" stands for two before a measure.
    std::vector<int> digits;
    while (start >= 3 && digits.size() < 2) {
        const std::string_view ch = s.substr(start - 3, 3);
        const auto it = std::find(DIGITS.begin(), DIGITS.end(), ch);
        if (it != DIGITS.end()) {
            digits.insert(digits.begin(), static_cast<int>(it - DIGITS.begin()));
        } else if (ch == "两") {
            digits.insert(digits.begin(), 2);
        } else {
            break;
        }
        start -= 3;
    }
    if (digits.empty()) return std::nullopt;
    // 十一 and 十二 are one number; in "周五五点" only the last digit is the hour.
    if (digits.size() == 2 && digits[0] == 10) return Numeral{10 + digits[1], s.substr(start, at - start)};
    return Numeral{digits.back(), s.substr(at - 3, 3)};
}

// The part-of-day word that ends just before at, if any.
const Moment* PartOfDayBefore(std::string_view s, std::size_t at)
{
    const std::string_view before = s.substr(0, at);
    for (const Moment& w : DAY_PART_WORDS) {
        if (before.ends_with(w.name)) return &w;
    }
    return nullptr;
}

// A word names the moment the card shows unless it is someone's words (inside “…”) or tied
// to a day ("今天下午", "昨天凌晨两点", "每天早上"): those name a plan or the past.
bool NamesTheMoment(std::string_view s, std::size_t at)
{
    const std::string_view before = s.substr(0, at);
    const std::size_t open = before.rfind("“");
    if (open != std::string_view::npos && before.find("”", open) == std::string_view::npos) return false;
    std::size_t end = at;
    if (const Moment* part = PartOfDayBefore(s, at)) end -= part->name.size();
    const std::string_view lead = s.substr(0, end);
    for (const std::string_view day : {"今天", "昨天", "明天", "每天", "那天", "今", "昨", "明", "周一", "周二", "周三",
                                       "周四", "周五", "周六", "周日", "周末"}) {
        if (lead.ends_with(day)) return false;
    }
    return true;
}

struct Found {
    std::string words;
    Minutes minutes;
};

// Clock hours in the text: "三点整", "五点半", "十一点多", "9点", "18:30".
std::vector<Found> ClockWords(std::string_view s)
{
    std::vector<Found> found;
    constexpr std::string_view POINT = "点";
    for (std::size_t at = s.find(POINT); at != std::string_view::npos; at = s.find(POINT, at + POINT.size())) {
        const std::optional<Numeral> n = NumeralBefore(s, at);
        if (!n || n->value < 1 || n->value > 12) continue;
        const std::string_view after = s.substr(at + POINT.size());
        std::string_view suffix;
        for (const std::string_view sfx : {"整", "半", "多", "钟"}) {
            if (after.starts_with(sfx)) suffix = sfx;
        }
        // "一点" and "两点" alone are "a little" and "two points"; "第三点", "分三点" count points.
        if (suffix.empty() && (n->text == "一" || n->text == "两")) continue;
        const std::size_t numeralAt = static_cast<std::size_t>(n->text.data() - s.data());
        const std::string_view before = s.substr(0, numeralAt);
        // "分了四点：" lists points too.
        if (before.ends_with("第") || before.ends_with("分") || after.starts_with("：") || !NamesTheMoment(s, numeralAt)) {
            continue;
        }
        // "下午三点" is in the afternoon, "凌晨三点" before dawn; a bare hour may be either.
        const int hour = n->value % 12;
        const Moment* part = PartOfDayBefore(s, numeralAt);
        const bool afternoon = part != nullptr && part->from >= At(12, 0) && part->from < part->to;
        const bool morning = part != nullptr && part->to < At(12, 0) && part->from < part->to;
        Minutes m;
        for (const int h : {hour, hour + 12}) {
            if ((afternoon && h < 12) || (morning && h >= 12)) continue;
            const int base = At(h, 0);
            if (suffix == "整") {
                m |= Window(base, base + 15);
            } else if (suffix == "半") {
                m |= Window(base + 20, (base + 60) % DAY);
            } else {
                m |= Window((base + DAY - 30) % DAY, base + 59);
            }
        }
        found.push_back({std::string(n->text) + std::string(POINT) + std::string(suffix), m});
    }
    for (std::size_t colon = s.find(':'); colon != std::string_view::npos; colon = s.find(':', colon + 1)) {
        std::size_t start = colon;
        while (start > 0 && colon - start < 2 && s[start - 1] >= '0' && s[start - 1] <= '9') --start;
        const std::string_view written = s.substr(start, colon + 3 - start);
        const std::optional<int> minute = condition::ReadMinuteOfDay(written);
        if (start < colon && minute && NamesTheMoment(s, start)) {
            found.push_back({std::string(written), Window((*minute + DAY - 30) % DAY, (*minute + 45) % DAY)});
        }
    }
    return found;
}

template <std::size_t N>
std::vector<std::pair<std::string_view, std::set<std::string_view>>> NamedWords(std::string_view s,
                                                                             const std::array<Named, N>& words)
{
    std::vector<std::pair<std::string_view, std::set<std::string_view>>> found;
    for (const Named& w : words) {
        // "太阳穴" is no sunshine.
        const std::size_t at = s.find(w.word);
        if (at == std::string_view::npos || !NamesTheMoment(s, at) || s.substr(at + w.word.size()).starts_with("穴")) continue;
        std::set<std::string_view> values{w.values[0]};
        if (!w.values[1].empty()) values.insert(w.values[1]);
        found.emplace_back(w.word, std::move(values));
    }
    return found;
}

bool IsNamedNext(std::string_view next)
{
    return !next.empty() && !next.starts_with("CAT:") && next.front() != '!' && next.front() != '?';
}

// Every card's window: its own, and the windows of the cards that lead to it moved on by the
// choice's time, narrowed by its condition; repeated until nothing grows. One window per id
// (the last row of an id sets its own), indexed as `ids` numbers them; the conditions' few
// distinct windows are held once.
std::vector<Minutes> Windows(const std::vector<EventRow>& rows,
                             const std::unordered_map<std::string_view, std::size_t>& ids)
{
    std::vector<Minutes> windows(ids.size());
    std::vector<std::size_t> heldOf(ids.size());
    std::vector<Minutes> held;
    std::unordered_map<Minutes, std::size_t> heldIndex;
    for (const EventRow& row : rows) {
        const std::size_t id = ids.at(row.eventId);
        const Minutes holds = ConditionHolds(row.condition).minutes;
        const auto [it, fresh] = heldIndex.try_emplace(holds, held.size());
        if (fresh) held.push_back(holds);
        heldOf[id] = it->second;
        windows[id] = OwnWindow(row) & holds;
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const EventRow& row : rows) {
            const Minutes from = windows[ids.at(row.eventId)];
            if (from.none()) continue;
            for (const EventRow::Choice* choice : {&row.yesOption, &row.noOption}) {
                const auto it = ids.find(choice->nextEventId);
                if (!IsNamedNext(choice->nextEventId) || it == ids.end()) continue;
                Minutes& to = windows[it->second];
                const Minutes grown = to | (Later(from, choice->timeCostMinutes) & held[heldOf[it->second]]);
                if (grown != to) {
                    to = grown;
                    grew = true;
                }
            }
        }
    }
    return windows;
}

std::vector<TimeNamed> TimesNamedIn(const std::string& title, const std::string& des)
{
    std::vector<TimeNamed> named;
    for (const auto& [titleOrText, text] :
         {std::pair{game::event_column::TITLE, &title}, std::pair{game::event_column::DES, &des}}) {
        // A copy, not the binding: clang 14 cannot capture a structured binding in a lambda.
        const auto column = titleOrText;
        const auto add = [&](std::string words, const Minutes& minutes) {
            const bool repeated = std::any_of(named.begin(), named.end(), [&](const TimeNamed& t) {
                return t.column == column && t.words == words;
            });
            if (!repeated) named.push_back({std::move(words), minutes, column});
        };
        for (Found& f : ClockWords(*text)) add(std::move(f.words), f.minutes);
        for (const Moment& w : DAY_PART_WORDS) {
            for (std::size_t at = text->find(w.name); at != std::string::npos; at = text->find(w.name, at + 1)) {
                if (NamesTheMoment(*text, at)) add(std::string(w.name), Window(w.from, w.to));
            }
        }
    }
    return named;
}

}  // namespace

std::vector<TimeNamed> TimesNamed(const EventData& e) { return TimesNamedIn(e.eventTitle, e.eventDes); }

bool NamesAMoment(const EventData& e)
{
    const auto names = [](const std::string& text) {
        return !NamedWords(text, WEATHER_WORDS).empty() || !NamedWords(text, SEASON_WORDS).empty();
    };
    return !TimesNamed(e).empty() || names(e.eventTitle) || names(e.eventDes);
}

std::vector<LintFinding> CheckMoments(const std::vector<EventRow>& rows, const std::vector<std::string>& header)
{
    std::vector<LintFinding> findings;
    std::unordered_map<std::string_view, std::size_t> ids;
    ids.reserve(rows.size());
    for (const EventRow& row : rows) ids.try_emplace(row.eventId, ids.size());
    const std::vector<Minutes> windows = Windows(rows, ids);
    const auto warn = [&](const EventRow& row, std::size_t column, std::string message) {
        findings.push_back({EVENTS_TABLE, row.line, ColumnLabel(header, column), Severity::Warning, std::move(message)});
    };
    // In the order the game lists them, not by their bytes.
    const auto listed = [](const auto& all, const std::set<std::string_view>& set) {
        std::vector<std::string_view> in;
        std::copy_if(all.begin(), all.end(), std::back_inserter(in), [&](std::string_view v) { return set.contains(v); });
        return fmt::format("{}", fmt::join(in, "，"));
    };
    const auto outside = [](const std::set<std::string_view>& can, const std::set<std::string_view>& named) {
        return std::any_of(can.begin(), can.end(), [&](std::string_view v) { return !named.contains(v); });
    };
    for (const EventRow& row : rows) {
        const EventRow& e = row;
        const Minutes window = windows[ids.at(e.eventId)];
        if (window.none()) continue;
        for (const TimeNamed& t : TimesNamedIn(e.eventTitle, e.eventDes)) {
            if ((window & ~t.minutes).any()) {
                warn(row, t.column, fmt::format("\"{}\" names {}; the card can show {}", t.words, Describe(t.minutes), Describe(window)));
            }
        }
        const Holds holds = ConditionHolds(e.condition);
        for (const auto& [column, text] : {std::pair{game::event_column::TITLE, &e.eventTitle}, std::pair{game::event_column::DES, &e.eventDes}}) {
            for (const auto& [word, named] : NamedWords(*text, WEATHER_WORDS)) {
                if (outside(holds.weathers, named)) {
                    warn(row, column, fmt::format("\"{}\" names the weather {}; the card can show in {}", word,
                                                  listed(weathers::ALL, named), listed(weathers::ALL, holds.weathers)));
                }
            }
            for (const auto& [word, named] : NamedWords(*text, SEASON_WORDS)) {
                if (outside(holds.seasons, named)) {
                    warn(row, column, fmt::format("\"{}\" names the season {}; the card can show in {}", word,
                                                  listed(condition::SEASONS, named), listed(condition::SEASONS, holds.seasons)));
                }
            }
        }
    }
    return findings;
}

}  // namespace tools
