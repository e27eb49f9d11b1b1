/*
 * Reads a JSON state file into a CardState, and builds the saved game that puts a card on screen
 * from such a state. ReadCardState loads and parses the file, and ReadInto walks its keys, sending
 * the money and each stat through AddStat, so that the stats list holds only saved stats within
 * their range. SaveOnCard relies on this and looks the keys up again without a check. What the
 * file leaves out stays unset in the CardState and gets its default in SaveOnCard, where the card
 * is known.
 */
#include "tools/CardState.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "data/Sites.h"
#include "data/StatTable.h"
#include "engine/Json.h"
#include "tools/ContentFile.h"

namespace tools {
namespace {

constexpr int MAX_DAY = 99999;
constexpr std::string_view MONEY_KEY = "money";
// A key added here also needs a branch in ReadInto, whose last else treats whatever is left as
// "stats".
const std::vector<std::string> KEYS = {"day", "time", "location", "money", "stats"};

// Null both for an unknown key and for a stat that has no field in the saved game. The result
// points into game::STATS, so there is nothing to free.
const game::StatDef* SavedStat(std::string_view key)
{
    const auto it = std::ranges::find_if(game::STATS, [&](const game::StatDef& s) { return s.key == key; });
    return it != game::STATS.end() && it->saved ? &*it : nullptr;
}

// Feeds the message for an unknown stat key. Money is left out because it has its own key beside
// "stats".
std::vector<std::string_view> SavedStatKeys()
{
    std::vector<std::string_view> keys;
    for (const game::StatDef& s : game::STATS) {
        if (s.saved && s.key != game::stat::MONEY) keys.push_back(s.key);
    }
    return keys;
}

// Goes by the JSON type, so 35.0 and "35" are both refused. Reading into a long long first lets
// 3000000000 fail the range test instead of being narrowed to some other int.
std::optional<int> Integer(const engine::json::Value& v)
{
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

// "8:05" or "14:30".
std::optional<std::pair<int, int>> ClockTime(const std::string& text)
{
    const std::size_t colon = text.find(':');
    const auto digits = [](std::string_view s) {
        return std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
    };
    // One or two hour digits and exactly two for the minutes: "8:05" has its colon at 1 and length
    // 4, "14:30" at 2 and length 5. "8:5" and "14:30:00" fail on the length.
    if (colon == std::string::npos || colon < 1 || colon > 2 || text.size() != colon + 3) return std::nullopt;
    const std::string_view hours(text.data(), colon), minutes(text.data() + colon + 1, 2);
    // Must come before std::stoi, which would throw on letters and accept a sign or a leading
    // space.
    if (!digits(hours) || !digits(minutes)) return std::nullopt;
    const int hour = std::stoi(std::string(hours)), minute = std::stoi(std::string(minutes));
    if (hour > 23 || minute > 59) return std::nullopt;
    return std::pair{hour, minute};
}

// The stat, checked against the range a saved game may hold and against ending the run.
std::string AddStat(CardState& state, std::string_view key, const engine::json::Value& value)
{
    // Used below without a null check, so callers may pass only keys of saved stats: ReadInto
    // tests those under "stats" first, and money has to be one in game::STATS.
    const game::StatDef* def = SavedStat(key);
    const std::optional<int> n = Integer(value);
    if (!n) return fmt::format("\"{}\" takes a whole number, not {}", key, value.dump());
    const bool vital = std::ranges::find(game::StatManager::VITALS, def->key) != game::StatManager::VITALS.end();
    // A vital stat starts at 1 even where its table minimum is lower, so the card is not lost to
    // the end of the run.
    const int least = vital ? 1 : def->min;
    if (*n < least || *n > def->SetMax()) {
        return fmt::format("\"{}\" is {}; it goes from {} to {}{}", key, *n, least, def->SetMax(),
                           vital ? " (at 0 the run ends before the card shows)" : "");
    }
    state.stats.emplace_back(def->key, *n);
    return {};
}

// Stops at the first problem and may leave the state half filled; ReadCardState then discards it.
std::string ReadInto(CardState& state, const engine::json::Value& doc)
{
    if (!doc.is_object()) return "the state is not a JSON object";
    for (const auto& [key, value] : doc.items()) {
        if (std::ranges::find(KEYS, key) == KEYS.end())
            return fmt::format("unknown key \"{}\" (the keys are {})", key, fmt::join(KEYS, ", "));
        if (key == "day") {
            state.day = Integer(value);
            if (!state.day || *state.day < 1 || *state.day > MAX_DAY)
                return fmt::format("\"day\" takes a day from 1 to {}, not {}", MAX_DAY, value.dump());
        } else if (key == "time") {
            // A value that is not a string leaves the time unset, just as unreadable text does, so
            // the one test below catches both.
            if (value.is_string()) state.time = ClockTime(value.get<std::string>());
            if (!state.time) return fmt::format("\"time\" takes a time of day like \"14:30\", not {}", value.dump());
        } else if (key == "location") {
            std::vector<std::string_view> places;
            for (const game::sites::SiteDef& s : game::sites::ALL) places.push_back(s.text);
            // The text must match a site's exactly; the message lists them all.
            if (value.is_string() && std::ranges::find(places, value.get<std::string>()) != places.end()) {
                state.location = value.get<std::string>();
            } else {
                return fmt::format("\"location\" takes one of {}, not {}", fmt::join(places, " "), value.dump());
            }
        } else if (key == MONEY_KEY) {
            if (std::string why = AddStat(state, game::stat::MONEY, value); !why.empty()) return why;
        } else {
            if (!value.is_object()) return "\"stats\" takes an object of stat keys and numbers";
            for (const auto& [stat, n] : value.items()) {
                // Refused here so that money has a single source and cannot be set twice.
                if (stat == game::stat::MONEY) return "money is set by \"money\", outside \"stats\"";
                if (!SavedStat(stat))
                    return fmt::format("\"{}\" is not a stat key (the keys are {})", stat,
                                       fmt::join(SavedStatKeys(), ", "));
                if (std::string why = AddStat(state, stat, n); !why.empty()) return why;
            }
        }
    }
    return {};
}

}  // namespace

std::optional<CardState> ReadCardState(const std::filesystem::path& file, std::string& error)
{
    const std::optional<std::string> text = ReadContentFile(file);
    if (!text) {
        error = fmt::format("cannot read the state file \"{}\"", file.string());
        return std::nullopt;
    }
    const std::optional<engine::json::Value> doc = engine::json::Parse(*text);
    if (!doc) {
        error = fmt::format("the state file \"{}\" is not JSON", file.string());
        return std::nullopt;
    }
    CardState state;
    if (const std::string why = ReadInto(state, *doc); !why.empty()) {
        error = fmt::format("the state file \"{}\": {}", file.string(), why);
        return std::nullopt;
    }
    return state;
}

game::SaveData SaveOnCard(const CardState& state, const game::EventData& card)
{
    game::SaveData save;
    // Starting values go in first, so that the state's stats, written next, override just the ones
    // it names.
    for (const game::StatDef& s : game::STATS) {
        if (s.saved) save.*s.saved = s.initial;
    }
    // Writes through the stat's pointer to member. A key that is not a saved stat would
    // dereference null here, which AddStat rules out for states read from a file.
    for (const auto& [key, value] : state.stats) save.*SavedStat(key)->saved = value;
    save.currentDay = state.day.value_or(1);
    // A negative trigger hour means the card has no time of its own. The state's time comes first,
    // then the card's, then the start of the day: a card for 8:00 with a state of "14:30" shows
    // 14:30.
    const bool timed = card.triggerHour >= 0;
    const auto [hour, minute] =
        state.time.value_or(timed ? std::pair{card.triggerHour, card.triggerMinute}
                                  : std::pair{game::GameManager::DAY_START_HOUR, game::GameManager::DAY_START_MINUTE});
    save.currentHour = hour;
    save.currentMinute = minute;
    save.weather = game::GameManager::NEW_GAME_WEATHER;
    // The card's site is used only if it is one of the game's sites; otherwise the save stands at
    // home, unless the state names a place.
    const bool knownSite = std::ranges::any_of(game::sites::ALL, [&](const auto& s) { return s.text == card.site; });
    save.currentSite = state.location.value_or(knownSite ? card.site : std::string(game::sites::HOME));
    for (const game::NpcDef& npc : game::NPCManager::Defs) save.npcMetList.push_back(npc.npcId);
    save.currentEventId = card.eventId;
    return save;
}

}  // namespace tools
