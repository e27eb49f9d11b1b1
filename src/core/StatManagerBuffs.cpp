// Buffs: adding and ticking them, scaling deltas, applying a choice's modifiers and the tip
// lines that tell the player which buff changed what.

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/StatManager.h"
#include "core/StatNames.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {
namespace {

// Buff name, stat names, percent, turns left.
constexpr std::string_view TIP_FORMAT = "受【{}】影响，【{}】效果×{}%（剩余{}回合）";
constexpr std::string_view DECREASE_TIP_FORMAT = "受【{}】影响，【{}】负面效果×{}%（剩余{}回合）";
constexpr std::string_view NAME_SEPARATOR = "】、【";

// Keeps first-seen order, so a choice that changes the same stat twice names it once in the tip.
void AddKeyOnce(std::vector<std::string>& keys, const std::string& key)
{
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

}  // namespace

void StatManager::AddBuff(const std::string& name, BuffTarget target, float multiplier, int turns,
                          const std::string& iconName, bool isFortune)
{
    // At most one fortune buff: a new draw replaces the old one whatever is left of it.
    if (isFortune) std::erase_if(activeBuffs, [](const ActiveBuff& b) { return b.isFortune; });
    // A buff added with zero or negative turns is stored all the same, but scaling skips it and
    // the next tick removes it.
    activeBuffs.push_back({name, iconName, target, multiplier, turns, isFortune});
    engine::Log::Info("StatManager: Buff + [{}] x{} {} {}turns{}", name, multiplier, BuffTargetName(target), turns,
                      isFortune ? " (fortune)" : "");
}

void StatManager::TickBuffs()
{
    // Walks from the back, so an erase shifts only buffs already ticked. The index is unsigned and
    // tested before it is decremented, so an empty list ends at once.
    for (auto i = activeBuffs.size(); i-- > 0;) {
        ActiveBuff& b = activeBuffs[i];
        b.remainingTurns -= 1;
        if (b.remainingTurns <= 0) {
            // Must come before the erase, which leaves b referring to another element or past the
            // end.
            engine::Log::Info("StatManager: Buff expired [" + b.name + "]");
            activeBuffs.erase(activeBuffs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Buffs compound in the order they were added: each works on the int the one before left. Callers
// without tips pass null, so asking for a scaled value never touches _buffTips.
int StatManager::ScaleByBuffs(int delta, BuffTipMap* tips, const std::string& statName) const
{
    int value = delta;
    for (const ActiveBuff& b : activeBuffs) {
        // The sign test always looks at the delta passed in, not at the running value.
        if (b.remainingTurns < 1 || !b.Affects(delta)) continue;
        const int scaled = b.ApplyTo(value);
        // The lookup creates the entry, so it runs only after a real change; otherwise a buff
        // without effect would get a tip with no stats. Buffs of the same name share one entry.
        if (tips && scaled != value) AddKeyOnce((*tips)[b.name], statName);
        value = scaled;
    }
    return value;
}

int StatManager::GetEffectiveDelta(int delta) const { return ScaleByBuffs(delta, nullptr, {}); }

int StatManager::GetEffectiveDeltaForModifier(const StatModifier& m) const { return GetEffectiveDelta(m.delta); }

StatManager::ChangePreview StatManager::Preview(const StatModifier& m) const
{
    const int oldVal = GetStatValue(m.statName);
    const int effective = GetEffectiveDelta(m.delta);
    // Only newVal is clamped. For a stat already at its upper bound, a gain shows a nonzero
    // effective while oldVal and newVal are equal.
    return {oldVal, effective, ClampValue(m.statName, oldVal + effective)};
}

void StatManager::ApplyModifiers(const std::vector<StatModifier>& modifiers)
{
    // Cleared first, so the tips describe this call alone; an empty modifier list leaves none.
    _buffTips.Clear();
    // Modifiers go through Modify one by one, so two changes to the same stat are clamped in turn,
    // not summed first.
    for (const StatModifier& m : modifiers) Modify(m.statName, ScaleByBuffs(m.delta, &_buffTips, m.statName));
}

std::vector<std::string> StatManager::GetBuffTips() const { return TipLines(_buffTips, false); }

std::optional<std::vector<std::string>> StatManager::GetBuffTipsForModifiers(
    const std::vector<StatModifier>& modifiers) const
{
    // Lists every buff whose sign matches, even where flooring would leave the value as it is.
    BuffTipMap tips;
    // Uses the same two conditions as ScaleByBuffs, so expired buffs stay out here too.
    for (const StatModifier& m : modifiers) {
        for (const ActiveBuff& b : activeBuffs) {
            if (b.remainingTurns >= 1 && b.Affects(m.delta)) AddKeyOnce(tips[b.name], m.statName);
        }
    }
    if (tips.Empty()) return std::nullopt;
    return TipLines(tips, true);
}

// The tips hold only names, and each buff is looked up when the lines are built. A buff that
// expired since ApplyModifiers gives no line, and the turns shown are those left now. Of several
// buffs with one name, the first supplies the multiplier and turns.
std::vector<std::string> StatManager::TipLines(const BuffTipMap& tips, bool displayNames) const
{
    std::vector<std::string> lines;
    for (const auto& [buffName, keys] : tips) {
        const auto buff = std::find_if(activeBuffs.begin(), activeBuffs.end(),
                                       [&name = buffName](const ActiveBuff& b) { return b.name == name; });
        if (buff == activeBuffs.end()) continue;
        std::vector<std::string> names;
        for (const std::string& key : keys) names.push_back(displayNames ? StatNames::GetDisplayName(key) : key);
        // A multiplier of 1.5 becomes 150.
        const auto percent = engine::text::RoundHalfEven(static_cast<double>(buff->multiplier * 100.0f));
        const std::string joined = fmt::format("{}", fmt::join(names, NAME_SEPARATOR));
        const std::string_view format = buff->target == BuffTarget::Decrease ? DECREASE_TIP_FORMAT : TIP_FORMAT;
        // The format is picked at run time, so fmt needs the runtime wrapper in place of its
        // compile-time check.
        lines.push_back(fmt::format(fmt::runtime(format), buff->name, joined, percent, buff->remainingTurns));
    }
    return lines;
}

}  // namespace game
