#include "core/StatNames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/StatTable.h"

namespace game {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Keys with a picture and a name that are no stat: a choice's time and an affinity change.
constexpr std::array<Entry, 2> OTHER_NAMES{{
    {"TimeCost", "时间"},
    {"Relate", "友好度"},
}};

// The stat table's named rows, the other keys, then the older names under their stat's name.
const std::vector<Entry>& Names()
{
    static const std::vector<Entry> names = [] {
        std::vector<Entry> out;
        for (const StatDef& stat : STATS) {
            if (!stat.displayName.empty()) out.emplace_back(stat.key, stat.displayName);
        }
        out.insert(out.end(), OTHER_NAMES.begin(), OTHER_NAMES.end());
        for (const StatAlias& alias : STAT_ALIASES) out.emplace_back(alias.name, FindStat(alias.key)->displayName);
        return out;
    }();
    return names;
}

}  // namespace

const std::vector<std::string>& StatNames::KnownStats()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const auto& [key, name] : Names()) out.emplace_back(key);
        return out;
    }();
    return keys;
}

std::string StatNames::GetDisplayName(std::string_view statName)
{
    const auto& names = Names();
    const auto it = std::find_if(names.begin(), names.end(), [&](const Entry& e) { return e.first == statName; });
    return std::string(it == names.end() ? statName : it->second);
}

}  // namespace game
