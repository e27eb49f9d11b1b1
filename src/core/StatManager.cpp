/*
 * Holds the stats in one value array described by the STATS table. Content changes go through
 * Modify, which finds the stat, scales the delta where an ability applies, clamps, refreshes the
 * work rating and then raises the signals. ForceSet, ApplyTimeDecay and RestoreSaved write to the
 * array directly and raise none. The work rating is derived from quality and progress, so code
 * that writes either of them must call RecalcWorkDaySummary afterwards.
 */
#include "core/StatManager.h"

#include <algorithm>
#include <array>

#include "data/Sites.h"
#include "engine/IntConversions.h"
#include "engine/Text.h"

namespace game {
const StatDef* StatManager::FindContentStat(std::string_view statName)
{
    // "Hygiene" and "SpecialState" are valid content keys that hold nothing: they behave
    // like unknown keys.
    const StatDef* stat = FindStat(statName);
    return stat && stat->group != StatGroup::Tally ? stat : nullptr;
}

// A null stat, meaning an unknown name, gets the general limits MIN_STAT to MAX_STAT.
int StatManager::ClampFor(const StatDef* stat, std::int64_t value)
{
    return stat ? engine::ClampToInt(value, stat->min, stat->max) : engine::ClampToInt(value, MIN_STAT, MAX_STAT);
}

int StatManager::ClampValue(std::string_view statName, int value) { return ClampFor(FindContentStat(statName), value); }

void StatManager::Modify(const std::string& statName, int delta)
{
    if (const StatDef* stat = FindContentStat(statName)) {
        int& value = ValueOf(*stat);
        // 64-bit sums: a huge content delta clamps instead of overflowing.
        switch (stat->change) {
        case StatChange::ScaledByExecution:
            value = ClampFor(stat, std::int64_t{value} + ApplyWorkProgressModifier(delta));
            RecalcWorkDaySummary();
            break;
        case StatChange::ScaledByLevelDesign:
            value = ClampFor(stat, std::int64_t{value} + ApplyWorkQualityModifier(delta));
            RecalcWorkDaySummary();
            break;
        // Content cannot move a stat of this kind, but the signal below still goes out for it.
        case StatChange::WorkedOut: break;
        case StatChange::Clamped: value = ClampFor(stat, std::int64_t{value} + delta);
        }
    }
    // Listeners receive the delta as requested, before scaling and clamping, and also for names
    // that match no stat.
    if (delta != 0) OnStatChanged.Emit(statName, delta);
    CheckCritical();
}

int StatManager::GetStatValue(std::string_view statName) const
{
    const StatDef* stat = FindContentStat(statName);
    return stat ? ValueOf(*stat) : 0;
}

int StatManager::ScaledByAbility(int ability, int rawDelta) const
{
    if (rawDelta == 0) return 0;
    // The factor runs from 1 at ability 0 to 3 at ability 100. Rounding goes down, which makes
    // losses slightly larger than gains: at ability 25 the factor is 1.5, so +5 gives 7 and -5
    // gives -8.
    const float factor = static_cast<float>(ability) / 100.0f * 2.0f + 1.0f;
    return engine::FloorToInt(factor * static_cast<float>(rawDelta));
}

int StatManager::ApplyWorkProgressModifier(int rawDelta) const { return ScaledByAbility(Execution(), rawDelta); }

int StatManager::ApplyWorkQualityModifier(int rawDelta) const { return ScaledByAbility(LevelDesign(), rawDelta); }

void StatManager::RecalcWorkDaySummary()
{
    // The product of two percentages: quality 80 and progress 70 give 56. Exact halves go to the
    // even number, so 50 and 25 give 12.5 and then 12.
    const float v = (static_cast<float>(WorkQuality()) / 100.0f) * (static_cast<float>(WorkStatus()) / 100.0f) * 100.0f;
    _values[StatSlot(stat::WORK_DAY_SUMMARY)] =
        engine::ClampToInt(engine::text::RoundHalfEven(static_cast<double>(v)), MIN_STAT, MAX_STAT);
}

void StatManager::CheckCritical()
{
    // Every spent vital stat is reported, again on every call.
    for (const std::string_view vital : VITALS) {
        if (IsSpent(GetStatValue(vital))) OnStatCritical.Emit(std::string(vital));
    }
}

void StatManager::ApplyTimeDecay(int minutesPassed)
{
    // Only whole half hours within one call count, and the rest is not carried over: 59 minutes
    // cost 1 point, while two calls of 20 cost nothing.
    if (minutesPassed < 30) return;
    // n steps of max(0, x - 1) end where one step of max(0, x - n) does.
    const std::int64_t n = minutesPassed / 30;
    for (int* stat : {&_values[StatSlot(stat::SLEEP)], &_values[StatSlot(stat::POWER)]}) {
        *stat = static_cast<int>(std::max<std::int64_t>(0, *stat - n));
    }
}

std::optional<std::string> StatManager::DepletedVital() const
{
    // Stops at the first spent stat, so the order of VITALS decides which one is named when
    // several are at their end; CheckCritical reports them all.
    for (const std::string_view vital : VITALS) {
        if (IsSpent(GetStatValue(vital))) return std::string(vital);
    }
    return std::nullopt;
}

void StatManager::RecordChoice(bool isYes) { ++_values[isYes ? StatSlot(stat::YES_COUNT) : StatSlot(stat::NO_COUNT)]; }

std::optional<std::string_view> StatManager::LowVital() const
{
    for (const std::string_view vital : FIXABLE_VITALS) {
        if (IsLow(GetStatValue(vital))) return vital;
    }
    return std::nullopt;
}

std::optional<std::string> StatManager::CheckLowStatWarning(std::string_view currentSite) const
{
    const std::optional<std::string_view> low = LowVital();
    if (!low) return std::nullopt;
    const bool atHome = currentSite == sites::HOME;
    if (*low == stat::POWER) return atHome ? "151" : "141";
    if (*low == stat::HEALTH) return atHome ? "153" : "143";
    // Serves whichever fixable vital is neither power nor health, so a new entry in FIXABLE_VITALS
    // would land here too.
    return atHome ? "152" : "142";
}

engine::OrderedMap<int> StatManager::GetDisplayStats() const
{
    engine::OrderedMap<int> shown;
    for (const ShownStat& s : SHOWN_STATS) shown.Set(std::string(s.label), _values[StatIndex(s.key)]);
    return shown;
}

void StatManager::ForceSet(std::string_view key, int value)
{
    // Uses FindStat and not FindContentStat, so tallies can be set as well, and the upper end is
    // SetMax(), not the max that Modify clamps to.
    const StatDef* stat = FindStat(key);
    if (!stat || stat->change == StatChange::WorkedOut) return;
    ValueOf(*stat) = std::clamp(value, stat->min, stat->SetMax());
    if (stat->change != StatChange::Clamped) RecalcWorkDaySummary();
}

void StatManager::RestoreSaved(const SaveData& d)
{
    for (const StatDef& stat : STATS) {
        // Stored as read, without clamping; SaveManager checks the ranges when it loads a record.
        if (stat.saved) ValueOf(stat) = d.*stat.saved;
    }
    activeBuffs.clear();  // buffs are not saved
    RecalcWorkDaySummary();
    // The saved rating replaces the one just computed, since it need not match the formula; a
    // record marked as having none keeps the computed value.
    if (d.workDaySummary != SaveData::RATING_NOT_SAVED) {
        _values[StatSlot(stat::WORK_DAY_SUMMARY)] = std::clamp(d.workDaySummary, MIN_STAT, MAX_STAT);
    }
}

void StatManager::CaptureSaved(SaveData& d) const
{
    for (const StatDef& stat : STATS) {
        if (stat.saved) d.*stat.saved = ValueOf(stat);
    }
    d.workDaySummary = WorkDaySummary();
}

}  // namespace game
