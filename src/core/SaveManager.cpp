/*
 * Moves a running game into a SaveData record and back, and stores such records under one key for
 * the automatic save and one key per slot. CaptureState and RestoreState mirror each other, so a
 * field added to one needs its counterpart in the other. Both loads check the record with
 * IsWithinLimits, and HasSave, HasSlot and PromoteSlotToAuto build on them, so they share one idea
 * of a usable save. Without a preference store, saving and deleting do nothing and loading returns
 * nothing.
 */
#include "core/SaveManager.h"

#include <algorithm>
#include <initializer_list>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/ReadStoredRecord.h"
#include "data/Weathers.h"
#include "engine/Portability.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"

namespace game {

namespace {

// Both ends are included, so hour 23 and minute 59 pass.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool AllInRange(std::initializer_list<int> values, int lo, int hi)
{
    return port::ranges::all_of(values, [&](int v) { return InRange(v, lo, hi); });
}

}  // namespace

// Without a store nothing keeps the text, so the record is not even written out.
template <class R>
void SaveManager::Write(const std::string& key, const R& record)
{
    if (engine::PreferenceStore* prefs = Store()) {
        prefs->SetString(key, engine::json::Write(record));
        prefs->Flush();
    }
}

void SaveManager::Save(const SaveData& data) { Write(SAVE_KEY, data); }

std::optional<SaveData> SaveManager::Load() const
{
    engine::PreferenceStore* prefs = Store();
    if (!prefs) return std::nullopt;
    return ReadStoredRecord<SaveData>(*prefs, SAVE_KEY, IsWithinLimits);
}

bool SaveManager::HasSave() const
{
    // A readable record is not enough; the record itself must also say that it holds a game. Each
    // call reads the store again.
    auto data = Load();
    return data && data->HasSave();
}

void SaveManager::DeleteSave() { Delete(SAVE_KEY); }

void SaveManager::SaveSlot(int index, const SaveData& data, std::int64_t startTimeTicks)
{
    if (!IsSlotIndex(index)) return;
    engine::WallClock* clock = scene().services().clock;
    SaveSlotInfo info;
    info.startTimeTicks = startTimeTicks;
    // Without a clock the slot is still written, with a save time of 0.
    info.lastSaveTimeTicks = clock ? clock->UtcNowTicks() : 0;
    info.data = data;
    Write(SlotKey(index), info);
}

std::optional<SaveSlotInfo> SaveManager::LoadSlotInfo(int index) const
{
    engine::PreferenceStore* prefs = Store();
    // The index is checked before a key is made from it, so a number such as 7 never reaches the
    // store.
    if (!prefs || !IsSlotIndex(index)) return std::nullopt;
    // Only the game inside the slot is checked against the limits; the two time fields are not.
    return ReadStoredRecord<SaveSlotInfo>(*prefs, SlotKey(index),
                                          [](const SaveSlotInfo& info) { return IsWithinLimits(info.data); });
}

bool SaveManager::HasSlot(int index) const
{
    auto info = LoadSlotInfo(index);
    return info && info->IsValid();
}

void SaveManager::PromoteSlotToAuto(int index)
{
    // Only a slot holding a game: promoting an empty one would wipe the automatic save.
    auto info = LoadSlotInfo(index);
    if (info && info->IsValid()) Save(info->data);
}

void SaveManager::DeleteSlot(int index)
{
    if (IsSlotIndex(index)) Delete(SlotKey(index));
}

SaveData SaveManager::CaptureState(const TimeManager& tm, const StatManager& sm, const EventManager* em,
                                   const std::string& currentEventId, int state) const
{
    SaveData d;
    d.currentDay = tm.CurrentDay();
    d.currentHour = tm.CurrentHour();
    d.currentMinute = tm.CurrentMinute();
    d.weather = tm.Weather();
    d.scheduleSeed = tm.ScheduleSeed();

    sm.CaptureSaved(d);

    // Without a game controller these fields keep the defaults of SaveData.
    if (const GameManager* gm = GetComponent<GameManager>()) {
        d.monthlySalary = gm->MonthlySalary();
        d.warnings = gm->Warnings();
        d.qualifyCount = gm->QualifyCount();
        d.excellentCount = gm->ExcellentCount();
        d.lastSalaryMonth = gm->LastSalaryMonth();
        d.currentSite = gm->CurrentSite();
        d.loveEndingId = gm->LoveEndingId();
        d.settlementDoneToday = gm->SettlementDoneToday();
    }

    const GradeTracking grades = sm.CaptureGradeTracking();
    d.gotQualify = grades.gotQualify;
    d.gotGood = grades.gotGood;
    d.gotExcellent = grades.gotExcellent;
    d.outstandingCount = grades.outstandingCount;

    if (const NPCManager* npc = GetComponent<NPCManager>()) {
        for (const auto& [npcId, affinity] : npc->SaveAffinity()) d.npcAffinities.push_back(NpcPair{npcId, affinity});
        d.npcMetList = npc->SaveMetNpcs();
    }

    // Stores the value at the start of the day, not the current one, which sm.CaptureSaved has
    // already put in the record.
    for (const auto& [name, change] : sm.GetDayChanges()) d.dayStartSnapshot.push_back(StatPair{name, change.start});
    // A save in the middle of a day keeps the morning's hidden values, so the day summary
    // after continuing still shows the whole day's changes.
    for (const auto& [key, current] : sm.GetHiddenStatsSnapshot()) {
        // A stat with no morning value uses its current one, so it starts without a change. With a
        // morning value of 40 and a current one of 55, 40 is saved; with none, 55 is.
        const int* start = sm.HiddenStartSnapshot().Find(key);
        d.hiddenStartSnapshot.push_back(StatPair{key, start ? *start : current});
    }

    if (em) {
        for (const auto& [key, value] : em->GetFlags()) d.flags.push_back(FlagPair{key, value});
        const auto& milestones = em->GetTriggeredMilestones();
        d.triggeredAffinityMilestones.assign(milestones.begin(), milestones.end());
        d.hadLunchToday = em->HadLunchToday();
        // The queue is split over two fields: "a", "b", "c" is saved as "a" pending and "b", "c"
        // queued. RestoreState joins them in the same order.
        const std::vector<std::string>& pending = em->PendingAffinityEventIds();
        if (!pending.empty()) {
            d.pendingAffinityEventId = pending.front();
            d.queuedAffinityEventIds.assign(pending.begin() + 1, pending.end());
        }
    }

    d.currentEventId = currentEventId;
    d.saveState = state;
    return d;
}

void SaveManager::RestoreState(const SaveData& d, TimeManager& tm, StatManager& sm, EventManager* em) const
{
    // Saves from before the weathers had one spelling say "晴天".
    tm.SetTime(d.currentDay, d.currentHour, d.currentMinute, d.weather == "晴天" ? std::string(weathers::SUNNY) : d.weather);

    // The conversion wraps modulo 2^32, so a negative stored number such as -1 becomes 4294967295
    // instead of failing.
    tm.SetScheduleSeed(static_cast<std::uint32_t>(d.scheduleSeed));
    // Writes the values directly and raises no stat signal, so loading a game with low stats does
    // not set off the reactions that Modify would.
    sm.RestoreSaved(d);
    sm.RestoreGradeTracking(d.gotQualify, d.gotGood, d.gotExcellent, d.outstandingCount);

    if (GameManager* gm = GetComponent<GameManager>()) {
        gm->SetMonthlySalary(d.monthlySalary);
        gm->SetWarnings(d.warnings);
        gm->SetQualifyCount(d.qualifyCount);
        gm->SetExcellentCount(d.excellentCount);
        gm->SetLastSalaryMonth(d.lastSalaryMonth);
        gm->SetCurrentSite(d.currentSite);
        gm->SetLoveEndingId(d.loveEndingId);
        gm->SetSettlementDoneToday(d.settlementDoneToday);
    }

    if (NPCManager* npc = GetComponent<NPCManager>()) {
        // Built afresh and handed over whole, so nothing of the previously running game's
        // affinities remains. If an id appears twice in the record, the later entry wins.
        NPCManager::AffinityMap affinity;
        for (const NpcPair& p : d.npcAffinities) affinity[p.npcId] = p.affinity;
        npc->LoadAffinity(std::move(affinity));
        npc->LoadMetNpcs(d.npcMetList);
    }

    if (em) {
        EventManager::FlagMap flags;
        for (const FlagPair& p : d.flags) flags[p.key] = p.value;
        em->RestoreFlags(std::move(flags));
        em->LoadTriggeredMilestones(d.triggeredAffinityMilestones);
        em->SetHadLunchToday(d.hadLunchToday);
        std::vector<std::string> pending;
        // The first id is skipped when empty, so a save with nothing pending does not put a blank
        // id in the queue.
        if (!d.pendingAffinityEventId.empty()) pending.push_back(d.pendingAffinityEventId);
        pending.insert(pending.end(), d.queuedAffinityEventIds.begin(), d.queuedAffinityEventIds.end());
        em->SetPendingAffinityEventIds(std::move(pending));
    }

    // Restored last, so that no setter above can replace the morning values the day summary
    // compares against.
    sm.RestoreDayStartSnapshot(d.dayStartSnapshot);
    sm.RestoreHiddenStartSnapshot(d.hiddenStartSnapshot);
}

engine::PreferenceStore* SaveManager::Store() const { return scene().services().prefs; }

std::string SaveManager::SlotKey(int index) { return SLOT_PREFIX + std::to_string(index); }

// Flushed like a write, so a deleted save does not come back if the program is killed right after.
void SaveManager::Delete(const std::string& key)
{
    if (engine::PreferenceStore* prefs = Store()) {
        prefs->DeleteKey(key);
        prefs->Flush();
    }
}

bool SaveManager::IsWithinLimits(const SaveData& d)
{
    // The debug panel takes any day, so the day has no upper end.
    const bool clock = d.currentDay >= 0 && InRange(d.currentHour, 0, 23) && InRange(d.currentMinute, 0, 59);
    // Stats without a field in the record are passed over; the others are read through their
    // member pointer and judged by IsSavable against their own definition.
    const bool stats =
        port::ranges::all_of(STATS, [&](const StatDef& s) { return !s.saved || IsSavable(s, d.*s.saved); });
    const bool counters =
        AllInRange({d.warnings, d.qualifyCount, d.excellentCount, d.outstandingCount}, 0, MAX_COUNT) &&
        InRange(d.lastSalaryMonth, 0, 12) && InRange(d.saveState, 0, 1);
    if (!clock || !stats || !counters) return false;

    // Snapshots hold stat values. The monthly salary and the affinities are left out: the
    // debug panel sets them to any number, unclamped.
    auto statValue = [](const StatPair& p) { return InRange(p.value, MIN_PERF, MAX_MONEY); };
    return port::ranges::all_of(d.dayStartSnapshot, statValue) &&
           port::ranges::all_of(d.hiddenStartSnapshot, statValue);
}

}  // namespace game
