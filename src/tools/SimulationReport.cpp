/*
 * Folds finished runs into running sums and small samples, then turns these into percentiles,
 * shares and lists that can be printed as text, JSON or a web page. Add takes one run at a time
 * and keeps counts rather than the run itself. Finish has to follow the last Add and precede the
 * output, because the formatters read the fields it derives. The web page embeds the text report
 * and draws its charts from the same samples. Nothing here locks, so calls to Add on one report
 * must not overlap.
 */
#include "tools/SimulationReport.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/StatNames.h"
#include "data/StatTable.h"

namespace tools {
namespace {

constexpr double MOST_DAYS_SHARE = 0.5;
constexpr double LOPSIDED_SHARE = 0.95;
constexpr int LOPSIDED_MIN_ANSWERS = 20;
// These three arrays run in parallel: index n means the same stat in each, and the same slot in a
// day's sample. Reordering one alone would file values under the wrong name. The names here also
// serve as the keys of statsOverDays.
constexpr std::array<const char*, 4> STAT_NAMES = {"money", "health", "spirit", "power"};
constexpr std::array<std::string_view, 4> STAT_KEYS = {game::stat::MONEY, game::stat::HEALTH, game::stat::SPIRIT,
                                                      game::stat::POWER};
constexpr std::array<int DayRecord::*, 4> STAT_FIELDS = {&DayRecord::money, &DayRecord::health, &DayRecord::spirit,
                                                        &DayRecord::power};
// Compared with a strict less-than against the gap in days, so a card drawn on day 3 counts as
// repeated on day 9 (gap 6) but not on day 10 (gap 7).
constexpr int REPEAT_WINDOW_DAYS = 7;
constexpr int FIRST_YEAR = 365;
constexpr int AFFINITY_CHECK_DAY = 90;
constexpr int STAMINA_HIGH = 90;
constexpr int SPIRIT_FULL = 100;
constexpr std::size_t MOST_SHOWN_LISTED = 12;
// Tried from the top, and the first prefix that fits decides the family. Two prefixes may share a
// family, as the first two do; their runs are then added together.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> ENDING_PREFIXES = {{{"Fired_", "fired"},
                                                                                           {"Laid_Off", "fired"},
                                                                                           {"Dead_", "dead"},
                                                                                           {"Promotion", "promotion"},
                                                                                           {"Quit_", "resignation"}}};

// A whole of zero gives 0 rather than a division by zero, so callers can pass counts that stayed
// empty.
double Percent(long long part, long long whole)
{
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// Takes its values by copy because it sorts them: the caller's order, such as the seed order of
// days, stays as it was. Returns a value that really occurs, without interpolation: for 11 values,
// 90 percent gives index 10 * 90 / 100 = 9, the tenth smallest. Percent 0 is the minimum and 100
// the maximum; the range must stay within these.
int Percentile(std::vector<int> values, int percent)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = (values.size() - 1) * static_cast<std::size_t>(percent) / 100;
    return values[at];
}

// Every day of the first two months, then weekly (and every 30th day) to a year, then
// monthly: a run that lasts ten years keeps a few hundred samples, not thousands.
bool Sampled(int day)
{
    if (day <= 60) return true;
    if (day <= 365) return day % 7 == 0 || day % 30 == 0;
    return day % 30 == 0;
}

// Works character by character, so the ampersands it writes are not escaped again. Quotes pass
// unchanged: the result is meant for text between tags, not for an attribute value.
std::string EscapeHtml(std::string_view s)
{
    std::string out;
    for (const char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

}  // namespace

// Each run gets its slot up front, so Add can write by index in whatever order runs finish. A
// negative count is raised to 0 for the size, as it would otherwise convert to a huge one.
SimulationReport::SimulationReport(Policy p, int runCount)
    : policy(PolicyName(p)), runs(runCount), days(static_cast<std::size_t>(std::max(runCount, 0)), 0)
{
}

// A stuck run is kept apart from the real endings and its romance is not counted, but its days
// still feed the daily sums below like those of other runs.
void SimulationReport::Add(std::size_t index, const RunResult& run)
{
    if (index < days.size()) days[index] = run.days;
    if (run.stuck.empty()) {
        ++endings[run.ending];
        if (!run.romance.empty()) ++romances[run.romance];
    } else {
        ++endings["(stuck)"];
        _stuckBySeed[index] = fmt::format("{}: {}", run.seed, run.stuck);
    }
    // The keys are views into the run's own strings, which is enough because the map dies with
    // this call. Starting empty for each run keeps a draw in one run from counting as a repeat in
    // another.
    std::map<std::string_view, int> lastDrawn;  // card, day
    for (std::size_t d = 0; d < run.dayRecords.size(); ++d) {
        const DayRecord& day = run.dayRecords[d];
        // Days are numbered by their position in the record, from 1, not by the record's own day
        // field.
        const int dayNumber = static_cast<int>(d) + 1;
        ++totalDays;
        _totalCards += static_cast<long long>(day.cards.size());
        _totalTaps += day.taps;
        moneyEarned += day.earned;
        moneySpent += day.spent;
        if (dayNumber <= FIRST_YEAR) {
            moneyEarnedFirstYear += day.earned;
            moneySpentFirstYear += day.spent;
        }
        if (day.power >= STAMINA_HIGH) ++_staminaHigh;
        if (day.spirit >= SPIRIT_FULL) ++_spiritFull;
        // Runs with fewer than 90 recorded days add nothing, so the later percentiles cover only
        // those that got that far.
        if (dayNumber == AFFINITY_CHECK_DAY) _friendsAtTopDay90.push_back(day.friendsAtTop);
        // Separates days from shows: a card that appears three times in one day adds 1 to
        // _daysShown but 3 to _timesShown.
        std::set<std::string_view> today;
        for (const ShownCard& card : day.cards) {
            if (today.insert(card.eventId).second) {
                _shown.insert(card.eventId);
                ++_daysShown[card.eventId];
            }
            if (!card.outsideWords.empty()) {
                Outside& o = _outside[card.eventId];
                // The counter is tested before it rises, so the moment is written once and later
                // cases only add to the count. Minute 875 reads 14:35.
                if (o.count++ == 0) o.first = fmt::format("{}:{:02} ({})", card.minute / 60, card.minute % 60, card.outsideWords);
            }
            ++_timesShown[card.eventId];
            if (card.choice == 'Y') ++_answers[card.eventId].first;
            if (card.choice == 'N') ++_answers[card.eventId].second;
            // Cards that were not picked by weight stop here, which leaves them out of both the
            // repeat count and the total it is divided by.
            if (!card.drawn) continue;
            ++_drawnCards;
            const auto last = lastDrawn.find(card.eventId);
            // The earlier day must be read before the next line overwrites it. A second draw on
            // the same day has a gap of 0 and counts as a repeat.
            if (last != lastDrawn.end() && dayNumber - last->second < REPEAT_WINDOW_DAYS) ++_repeatedCards;
            lastDrawn[card.eventId] = dayNumber;
        }
        for (const UnfilteredPick& pick : day.unfiltered) {
            // The key holds the hour only, so picks at 9:05 and 9:50 in the same category, kind of
            // day and place fall into one entry.
            Unfiltered& u = _unfiltered[fmt::format("{} on a {} at {:02}:xx, {}", pick.category,
                                                    day.weekend ? "weekend" : "workday", pick.minute / 60, pick.site)];
            ++u.count;
            u.cards.insert(pick.eventId);
        }
        // An end minute of -1 marks a day the run ended in; it has no bedtime to count and would
        // be no valid index.
        if (day.weekend && day.endMinute >= 0) {
            // One counter per minute over two days replaces a list of all weekend days. Later ends
            // go into the last counter, 2879, which keeps the index inside the array.
            ++_weekendEnds[std::min(static_cast<std::size_t>(day.endMinute), TWO_DAYS - 1)];
            ++weekendDays;
        }
        // Must stay the last step of the loop, since it skips whatever follows on days that are
        // not sampled.
        if (!Sampled(dayNumber)) continue;
        auto& sample = _sampled[dayNumber];
        for (std::size_t s = 0; s < STATS; ++s) sample[s].push_back(day.*STAT_FIELDS[s]);
    }
}

// Clears each list before filling it, so a second call does not append duplicates. The counters
// gathered by Add are only read.
void SimulationReport::Finish(const std::vector<std::string>& tableIds, double elapsed)
{
    seconds = elapsed;
    stuck.clear();
    // The map is ordered by run index, which puts the lines in seed order however the runs
    // arrived.
    for (const auto& [index, line] : _stuckBySeed) stuck.push_back(line);
    neverShown.clear();
    for (const std::string& id : tableIds) {
        if (!_shown.contains(id)) neverShown.push_back(id);
    }
    mostDays.clear();
    for (const auto& [id, count] : _daysShown) {
        // Strictly more than half: of 10 days in total, a card seen on 5 is left out and one seen
        // on 6 is listed.
        if (totalDays > 0 && count > MOST_DAYS_SHARE * static_cast<double>(totalDays)) mostDays.push_back(id);
    }
    lopsided.clear();
    // The report keeps the policy as its name only, hence the comparison of names. Under other
    // policies the list stays empty.
    if (policy == PolicyName(Policy::Random)) {
        for (const auto& [id, yn] : _answers) {
            const int total = yn.first + yn.second;
            const int bigger = std::max(yn.first, yn.second);
            // Of 40 answers, 39 on one side beat the limit of 38 and print as 97%, the division
            // dropping the half. Of exactly 20 answers, 19 only equal the limit of 19, so all 20
            // are needed.
            if (total >= LOPSIDED_MIN_ANSWERS && bigger > LOPSIDED_SHARE * total) {
                lopsided.push_back(fmt::format("{}: {} {}%", id, yn.first >= yn.second ? "yes" : "no", 100 * bigger / total));
            }
        }
    }
    weekendEndsByHour.clear();
    // Finds the value at a zero-based rank by adding up the counters, which matches Percentile on
    // a sorted list. With 3 days ending at minute 1320 and 2 at 1380, rank 2 gives 1320 and rank 3
    // gives 1380.
    const auto minuteAt = [&](long long rank) {
        long long seen = 0;
        for (std::size_t m = 0; m < TWO_DAYS; ++m) {
            seen += _weekendEnds[m];
            if (seen > rank) return static_cast<int>(m);
        }
        return 0;
    };
    for (std::size_t m = 0; m < TWO_DAYS; ++m) {
        // Hours run on past midnight, so minute 1500 is filed under 25. Hours without any day get
        // no entry.
        if (_weekendEnds[m] > 0) weekendEndsByHour[static_cast<int>(m / 60)] += _weekendEnds[m];
    }
    // Without weekend days, -1 * 10 / 100 truncates to rank 0, no counter exceeds it and the
    // result is 0. The two lines below behave the same way.
    weekendEndP10 = minuteAt((weekendDays - 1) * 10 / 100);
    weekendEndMedian = minuteAt((weekendDays - 1) * 50 / 100);
    weekendEndP90 = minuteAt((weekendDays - 1) * 90 / 100);
    outsideMoment.clear();
    for (const auto& [id, o] : _outside) outsideMoment.push_back(fmt::format("{}: {} times, first at {}", id, o.count, o.first));
    unfilteredPicks.clear();
    for (const auto& [moment, u] : _unfiltered) {
        unfilteredPicks.push_back(fmt::format("{}: {} times ({})", moment, u.count, fmt::join(u.cards, ", ")));
    }
    cardsPerDay = totalDays > 0 ? static_cast<double>(_totalCards) / static_cast<double>(totalDays) : 0;
    tapsPerDay = totalDays > 0 ? static_cast<double>(_totalTaps) / static_cast<double>(totalDays) : 0;
    repeatsWithinWeek = Percent(_repeatedCards, _drawnCards);
    staminaHighDays = Percent(_staminaHigh, totalDays);
    spiritFullDays = Percent(_spiritFull, totalDays);
    friendsAtTopDay90Median = Percentile(_friendsAtTopDay90, 50);
    friendsAtTopDay90P90 = Percentile(_friendsAtTopDay90, 90);
    int ended = 0, romanced = 0;
    endingFamilies.clear();
    // Each family starts at 0 so that one no run reached still appears in the output.
    for (const auto& [prefix, family] : ENDING_PREFIXES) endingFamilies[std::string(family)] = 0;
    for (const auto& [ending, count] : endings) {
        if (ending == "(stuck)") continue;
        ended += count;
        // An ending with no known prefix joins no family but stays in the total, so the family
        // shares may add up to less than 100.
        if (const std::string family = FamilyOf(ending); !family.empty()) endingFamilies[family] += count;
    }
    for (const auto& [romance, count] : romances) romanced += count;
    // Romance is counted from its own map, so one run can be in this share and in another family's
    // too.
    endingFamilies["romance"] = romanced;
    // Turns the counts into percentages in place, so it has to come after all counting. Stuck runs
    // are not in the divisor: with 10 runs, 2 of them stuck and 4 fired, fired is 50%.
    for (auto& [family, share] : endingFamilies) share = Percent(static_cast<long long>(share), ended);
    cardShows.assign(_timesShown.begin(), _timesShown.end());
    // The entries arrive sorted by id, and a stable sort keeps that order among equal counts, so
    // ties do not depend on the order of runs.
    std::stable_sort(cardShows.begin(), cardShows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    statsOverDays.clear();
    // Days come out ascending, and each one adds an entry to all four stats. MedianOn relies on
    // the order, and the table in Text on equal positions meaning equal days.
    for (const auto& [day, values] : _sampled) {
        for (std::size_t s = 0; s < STATS; ++s) {
            statsOverDays[STAT_NAMES[s]].push_back(
                {day, Percentile(values[s], 50), Percentile(values[s], 10), Percentile(values[s], 90)});
        }
    }
}

std::string SimulationReport::FamilyOf(const std::string& ending)
{
    for (const auto& [prefix, family] : ENDING_PREFIXES) {
        if (ending.starts_with(prefix)) return std::string(family);
    }
    return {};
}

// Keeps overwriting the result until the samples pass the day: asked for 65 with 63 and 70
// sampled, it answers with 63. A day beyond the last sample gets that last median. An unknown
// stat, or no sample early enough, gives no value.
std::optional<int> SimulationReport::MedianOn(const std::string& stat, int day) const
{
    const auto it = statsOverDays.find(stat);
    if (it == statsOverDays.end()) return std::nullopt;
    std::optional<int> median;
    for (const DayStat& s : it->second) {
        if (s.day <= day) median = s.median;
    }
    return median;
}

// Reads the fields Finish derives, so it is meant to be called after it. Divisors are kept above
// zero, which lets a report without runs print as well.
std::string SimulationReport::Text() const
{
    const double perSecond = seconds > 0 ? 1.0 / seconds : 0.0;
    std::string out = fmt::format("{} runs, policy {}, {:.1f} s ({:.0f} runs/s, {:.0f} game days/s)\n", runs, policy, seconds,
                                  runs * perSecond, static_cast<double>(totalDays) * perSecond);
    out += "endings:\n";
    for (const auto& [ending, count] : endings) {
        out += fmt::format("  {:<20} {:>6}  {:5.1f}%\n", ending, count, 100.0 * count / std::max(runs, 1));
    }
    out += fmt::format("days survived: min {}  p10 {}  p50 {}  p90 {}  max {}\n", Percentile(days, 0),
                       Percentile(days, 10), Percentile(days, 50), Percentile(days, 90), Percentile(days, 100));
    // Runs by days survived, in bands that double.
    for (int low = 1; low <= std::max(1, Percentile(days, 100)); low *= 2) {
        const int high = low * 2 - 1;
        const auto count = std::count_if(days.begin(), days.end(), [&](int d) { return d >= low && d <= high; });
        // A full bar of 40 marks stands for all runs, so 10 of 100 runs draw 4. Small bands can
        // round down to no mark, with the count still printed.
        out += fmt::format("  {:>5}-{:<5} {:>6}  {}\n", low, high, count,
                           std::string(static_cast<std::size_t>(40 * count / std::max(runs, 1)), '#'));
    }
    out += fmt::format("cards per day: {:.1f}, taps per day: {:.1f}\n", cardsPerDay, tapsPerDay);
    const auto clock = [](int minute) { return fmt::format("{:02}:{:02}", minute / 60, minute % 60); };
    out += fmt::format("weekend day ends ({} days): p10 {}  p50 {}  p90 {}\n", weekendDays, clock(weekendEndP10),
                       clock(weekendEndMedian), clock(weekendEndP90));
    for (const auto& [hour, count] : weekendEndsByHour) {
        out += fmt::format("  {:02}:00 {:>7}  {}\n", hour, count,
                           std::string(static_cast<std::size_t>(40 * count / std::max(weekendDays, 1LL)), '#'));
    }
    out += "ending families:";
    for (const auto& [family, share] : endingFamilies) out += fmt::format("  {} {:.1f}%", family, share);
    out += "\nromances:";
    for (const auto& [romance, count] : romances) out += fmt::format("  {} {}", romance, count);
    out += fmt::format("\nmoney: earned {}, spent {} ({:.0f}%); in the first year earned {}, spent {} ({:.0f}%)\n",
                       moneyEarned, moneySpent, Percent(moneySpent, moneyEarned), moneyEarnedFirstYear,
                       moneySpentFirstYear, Percent(moneySpentFirstYear, moneyEarnedFirstYear));
    out += fmt::format("category-drawn cards seen again within a week: {:.1f}%\n", repeatsWithinWeek);
    out += fmt::format("day ends with stamina >= {}: {:.1f}%, spirit at {}: {:.1f}%\n", STAMINA_HIGH, staminaHighDays,
                       SPIRIT_FULL, spiritFullDays);
    out += fmt::format("colleagues at the top of affinity on day {}: median {}, p90 {}\n", AFFINITY_CHECK_DAY,
                       friendsAtTopDay90Median, friendsAtTopDay90P90);
    out += "most shown cards (times per 100 game days):";
    for (std::size_t i = 0; i < std::min(MOST_SHOWN_LISTED, cardShows.size()); ++i) {
        // Percent serves as a rate per 100 days here, so a card shown more than once a day on
        // average goes above 100.
        out += fmt::format("  {} {:.0f}", cardShows[i].first, Percent(cardShows[i].second, totalDays));
    }
    out += "\n";
    out += "stats at the end of day (median, p10-p90, over the runs still going):\n";
    out += "  day   " ;
    for (const char* name : STAT_NAMES) out += fmt::format("{:<20}", name);
    out += "\n";
    if (const auto it = statsOverDays.find(STAT_NAMES[0]); it != statsOverDays.end()) {
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const int day = it->second[i].day;
            // Thins the samples to a short table. A listed day must also have been sampled: after
            // day 365 only multiples of 30 are, so 720 gets a row while 728, a multiple of 91,
            // does not.
            if (day != 1 && day != 7 && day != 30 && day % 91 != 0 && day % 360 != 0) continue;
            out += fmt::format("  {:<6}", day);
            for (const char* name : STAT_NAMES) {
                // The row index comes from the first stat; it fits the others because Finish gives
                // all of them the same days.
                const DayStat& v = statsOverDays.at(name)[i];
                out += fmt::format("{:<20}", fmt::format("{} ({}-{})", v.median, v.p10, v.p90));
            }
            out += "\n";
        }
    }
    const auto list = [&](const char* title, const std::vector<std::string>& items) {
        out += fmt::format("{} ({}):\n", title, items.size());
        for (const std::string& item : items) out += "  " + item + "\n";
    };
    list("never shown", neverShown);
    list("shown on more than half of all days", mostDays);
    // Left out for other policies, where an empty list would look like a finding.
    if (policy == PolicyName(Policy::Random)) list("choices one side takes over 95% of the time", lopsided);
    list("cards shown outside the moment their words name", outsideMoment);
    list("category picks where every card failed its condition", unfilteredPicks);
    list("stuck runs", stuck);
    return out;
}

// Uses the ordered JSON type, so keys are written in the order they are set here.
nlohmann::ordered_json SimulationReport::Json() const
{
    nlohmann::ordered_json j;
    j["policy"] = policy;
    j["runs"] = runs;
    j["seconds"] = seconds;
    j["gameDays"] = totalDays;
    j["endings"] = endings;
    j["days"] = {{"min", Percentile(days, 0)}, {"p10", Percentile(days, 10)}, {"p50", Percentile(days, 50)},
                 {"p90", Percentile(days, 90)}, {"max", Percentile(days, 100)}};
    j["daysPerRun"] = days;
    j["cardsPerDay"] = cardsPerDay;
    j["tapsPerDay"] = tapsPerDay;
    j["endingFamilies"] = endingFamilies;
    j["romances"] = romances;
    j["money"] = {{"earned", moneyEarned},
                  {"spent", moneySpent},
                  {"earnedFirstYear", moneyEarnedFirstYear},
                  {"spentFirstYear", moneySpentFirstYear}};
    j["repeatsWithinWeek"] = repeatsWithinWeek;
    j["staminaHighDays"] = staminaHighDays;
    j["spiritFullDays"] = spiritFullDays;
    j["friendsAtTopDay90"] = {{"p50", friendsAtTopDay90Median}, {"p90", friendsAtTopDay90P90}};
    // Insertion order keeps the cards most shown first. Starting from an explicit object also
    // writes {} instead of null when there are none; the stats below do the same.
    nlohmann::ordered_json shows = nlohmann::ordered_json::object();
    for (const auto& [id, count] : cardShows) shows[id] = count;
    j["cardShows"] = shows;
    j["neverShown"] = neverShown;
    j["shownOnMostDays"] = mostDays;
    j["lopsidedChoices"] = lopsided;
    j["stuck"] = stuck;
    j["weekendDayEnds"] = {{"days", weekendDays}, {"p10", weekendEndP10}, {"p50", weekendEndMedian}, {"p90", weekendEndP90},
                           {"byHour", weekendEndsByHour}};
    j["outsideMoment"] = outsideMoment;
    j["unfilteredPicks"] = unfilteredPicks;
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    for (const auto& [name, samples] : statsOverDays) {
        for (const DayStat& s : samples) stats[name].push_back({{"day", s.day}, {"median", s.median}, {"p10", s.p10}, {"p90", s.p90}});
    }
    j["statsOverDays"] = stats;
    return j;
}

// Embeds the whole of Text and adds charts from days and statsOverDays, so it too needs Finish to
// have run.
std::string SimulationReport::Html() const
{
    // Every chart is inline SVG, so the page opens without a network.
    constexpr int W = 600, H = 200, BINS = 30;
    const int most = std::max(Percentile(days, 100), 1);
    std::vector<int> bins(BINS, 0);
    // Dividing by most + 1 keeps the longest run inside the last bin: with most at 99, day 99
    // gives 99 * 30 / 100 = 29.
    for (const int d : days) ++bins[static_cast<std::size_t>(std::min(BINS - 1, d * BINS / (most + 1)))];
    const int tallest = std::max(1, *std::max_element(bins.begin(), bins.end()));
    std::string histogram;
    for (int b = 0; b < BINS; ++b) {
        // The tallest bar is 180 of the 200 high, leaving a gap at the top. SVG counts y
        // downwards, so each bar starts at H - h to stand on the bottom edge.
        const int h = bins[static_cast<std::size_t>(b)] * (H - 20) / tallest;
        histogram += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='#e07a5f'/>", b * W / BINS, H - h,
                                 W / BINS - 2, h);
    }
    std::string charts;
    for (std::size_t n = 0; n < STAT_NAMES.size(); ++n) {
        const auto it = statsOverDays.find(STAT_NAMES[n]);
        if (it == statsOverDays.end() || it->second.empty()) continue;
        const std::vector<DayStat>& s = it->second;
        // The scale always includes 0 and stretches below it only for negative values. Starting
        // high at 1 gives a stat that stays at 0 a range to divide by.
        int low = 0, high = 1;
        for (const DayStat& v : s) low = std::min(low, v.p10), high = std::max(high, v.p90);
        // At least 2, because x divides by lastDay - 1 and a single sampled day would make that
        // zero.
        const int lastDay = std::max(2, s.back().day);
        const auto x = [&](int day) { return (day - 1) * W / (lastDay - 1); };
        // Flips the axis: the lowest value lands at 200, the bottom, and the highest at 0. The
        // product is taken in 64 bits since a large amount times the height could overflow an int.
        const auto y = [&](int v) { return H - static_cast<int>(static_cast<long long>(v - low) * H / std::max(1, high - low)); };
        std::string median, band;
        for (const DayStat& v : s) median += fmt::format("{},{} ", x(v.day), y(v.median));
        for (const DayStat& v : s) band += fmt::format("{},{} ", x(v.day), y(v.p90));
        // Walks back along the lower edge, so the points go out on p90 and return on p10 and
        // enclose the band. In forward order the outline would cross itself.
        for (auto v = s.rbegin(); v != s.rend(); ++v) band += fmt::format("{},{} ", x(v->day), y(v->p10));
        charts += fmt::format(
            "<h2>{}：中位数与 10%–90% 区间（第 1–{} 天，{}–{}）</h2><svg width='{}' height='{}'>"
            "<polygon fill='#81b29a55' stroke='none' points='{}'/>"
            "<polyline fill='none' stroke='#3d405b' stroke-width='2' points='{}'/></svg>",
            game::StatNames::GetDisplayName(STAT_KEYS[n]), lastDay, low, high, W, H, band, median);
    }
    // The text goes through EscapeHtml because it holds characters such as the > in its stamina
    // line. The charts are markup already and must go in as they are.
    return fmt::format(
        "<!doctype html><html lang='zh'><meta charset='utf-8'><title>平衡模拟报告</title>"
        "<body style='font-family:sans-serif;max-width:720px;margin:2em auto'>"
        "<h1>平衡模拟：{} 局，策略 {}</h1><pre>{}</pre>"
        "<h2>存活天数分布（0–{} 天）</h2><svg width='{}' height='{}'>{}</svg>{}"
        "</body></html>\n",
        runs, policy, EscapeHtml(Text()), most, W, H, histogram, charts);
}

}  // namespace tools
