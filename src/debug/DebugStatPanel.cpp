/*
 * Draws a debug window that shows the game's clock, stats and affinities and writes typed or
 * clicked values straight back to the managers. Each frame OnDebugGui looks up managers still
 * missing, then draws the time, stat, colleague and quick-action sections in turn. Stat edits
 * funnel through SetStat, which checks the key against one of two row lists, and clock edits go
 * through SetDay, SetHour or SetMinute, which resend the parts they don't change. Edit fields keep
 * their text in per-section maps between frames, so a changed value shows up in a field only once
 * its cached entry is dropped.
 */
#include "debug/DebugStatPanel.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/StatTable.h"
#include "engine/Portability.h"
#include "engine/Text.h"
#include "ui/widgets/ChangeText.h"
#include "ui/GameUI.h"

namespace game {
namespace {

bool InRows(const std::vector<DebugStatPanel::StatRow>& rows, std::string_view key)
{
    return port::ranges::any_of(rows, [key](const DebugStatPanel::StatRow& r) { return key == r.key; });
}

// F5 is the window's: it reads the tables again while this panel is open.
constexpr const char* TITLE = "数值调试面板 (F1 关闭 · F5 重读表格)";
constexpr const char* REFRESH = "刷新界面";
constexpr const char* TIME = "时间控制";
constexpr const char* NO_CLOCK = "TimeManager not found";
constexpr const char* HOUR = "时";
constexpr const char* MINUTE = "分";
// A printf format: DrawTime must pass day, hour and minute as ints and the weather as a C string,
// in this order.
constexpr const char* NOW = "当前: 第%d天  %02d:%02d  %s";
constexpr const char* VISIBLE = "显性属性";
constexpr const char* HIDDEN = "隐性属性";
constexpr const char* RESET = "重置";
constexpr const char* NPCS = "NPC 友好度";
constexpr const char* NO_NPCS = "NPCManager not found";
constexpr const char* QUICK = "快捷操作";
constexpr const char* FILL = "全属性满";
constexpr const char* MONTH_END = "快进到月末";
constexpr const char* LATE = "快进到23点";
constexpr const char* ALL_NPCS = "全NPC好感+80";

constexpr float ROW_HEIGHT = 32.0f;

void Section(const char* title)
{
    ImGui::Separator();
    ImGui::TextUnformatted(title);
}

}  // namespace

namespace {

// Keeps the table's own order. The rows hold string views, not copies, so the text behind STATS
// has to outlive both lists.
template <class Keep>
std::vector<DebugStatPanel::StatRow> RowsOf(Keep keep)
{
    std::vector<DebugStatPanel::StatRow> rows;
    for (const StatDef& s : STATS) {
        if (keep(s)) rows.push_back({s.key, s.displayName});
    }
    return rows;
}

}  // namespace

// The two lists can't overlap, since one needs hidden to be false and the other true. A stat that
// is not hidden and has no display name lands in neither, so the panel can't read or write it.
const std::vector<DebugStatPanel::StatRow> DebugStatPanel::VisibleRows = RowsOf([](const StatDef& s) {
    return !s.hidden && !s.displayName.empty() && s.change != StatChange::WorkedOut;
});

const std::vector<DebugStatPanel::StatRow> DebugStatPanel::HiddenRows = RowsOf([](const StatDef& s) { return s.hidden; });

void DebugStatPanel::Awake()
{
    F1Overlay::Awake();
    FindReferences();
}

// The panel shares the managers' object; on a scene where they sit apart the scene's own are taken.
void DebugStatPanel::FindReferences()
{
    // The pointer's type picks the component to look for. A reference already set is left alone,
    // which keeps the call in every drawn frame cheap and still picks up a manager that appears
    // later.
    auto find = [this](auto*& ref) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(ref)>>;
        if (!ref) ref = GetComponent<T>();
        if (!ref) ref = FindObjectOfType<T>();
    };
    find(_gm);
    find(_sm);
    find(_nm);
    find(_tm);
    find(_ui);
}

int DebugStatPanel::GetVisible(std::string_view key) const
{
    if (!InRows(VisibleRows, key)) return 0;
    // The monthly salary belongs to the game controller; every other row to the stats.
    if (key == stat::SALARY) return _gm ? _gm->MonthlySalary() : 0;
    return _sm ? _sm->GetStatValue(key) : 0;
}

int DebugStatPanel::GetHidden(std::string_view key) const
{
    return _sm && InRows(HiddenRows, key) ? _sm->GetStatValue(key) : 0;
}

// The flag chooses which list must contain the key, so a hidden stat passed as visible is dropped.
// Salary returns before the stat manager is reached, even when there is no game controller to take
// it.
void DebugStatPanel::SetStat(std::string_view key, bool isVisible, int val)
{
    if (!InRows(isVisible ? VisibleRows : HiddenRows, key)) return;
    if (key == stat::SALARY) {
        if (_gm) _gm->SetMonthlySalary(val);
        return;
    }
    if (_sm) _sm->ForceSet(key, val);
}

// Reads, adds and writes back: 40 with a delta of -10 writes 30. A key from the wrong list reads 0
// here, but SetStat then refuses it, so nothing is written.
void DebugStatPanel::AdjustStat(std::string_view key, bool isVisible, int delta)
{
    SetStat(key, isVisible, (isVisible ? GetVisible(key) : GetHidden(key)) + delta);
}

// SetTime takes the whole clock state, so the current hour, minute and weather are passed back in.
// The day is handed on as given, without a clamp here.
void DebugStatPanel::SetDay(int day)
{
    if (_tm) _tm->SetTime(day, _tm->CurrentHour(), _tm->CurrentMinute(), _tm->Weather());
}

void DebugStatPanel::SetHour(int hour)
{
    if (_tm) _tm->SetTime(_tm->CurrentDay(), std::clamp(hour, 0, 23), _tm->CurrentMinute(), _tm->Weather());
}

void DebugStatPanel::SetMinute(int minute)
{
    if (_tm) _tm->SetTime(_tm->CurrentDay(), _tm->CurrentHour(), std::clamp(minute, 0, 59), _tm->Weather());
}

void DebugStatPanel::StepHour(int step)
{
    // C++ remainders keep the sign, hence the added 24: from hour 0 a step of -1 gives -1, then
    // 23, while 23 plus 1 gives 0. The result is within 0..23 already, so SetHour's clamp doesn't
    // alter it.
    if (_tm) SetHour(((_tm->CurrentHour() + step) % 24 + 24) % 24);
}

bool DebugStatPanel::TakeFieldText(std::map<std::string, std::string>& cache, const std::string& key, std::string text,
                                   const std::function<void(int)>& write)
{
    // Parsed before the text is moved into the cache. The raw text is stored even when it is no
    // integer, so a half-typed "-" stays in the field without writing anything.
    const std::optional<int> value = engine::text::ParseInt(engine::text::Trim(text));
    cache[key] = std::move(text);
    if (!value) return false;
    write(*value);
    return true;
}

void DebugStatPanel::FillVitals()
{
    for (const char* key : {"Power", "Spirit", "Health", "Performance", "WorkStatus"}) SetStat(key, true, 100);
    SetStat("Money", true, 99999);
}

void DebugStatPanel::SetEveryAffinity(int value)
{
    if (!_nm) return;
    for (const NpcDef& def : NPCManager::Defs) _nm->ForceSetAffinity(def.npcId, value);
    // Dropping the cached texts makes the colleague fields refill from the new affinities the next
    // time they are drawn.
    _cacheNpc.clear();
}

std::string DebugStatPanel::OverlayTexts() const
{
    // Starting with the new game's weather keeps it in the result even when no clock is found.
    // Labels are listed by hand below, so a new one has to be added there too.
    std::string t = GameManager::NEW_GAME_WEATHER;
    for (const char* own : {TITLE, REFRESH, TIME, HOUR, MINUTE, NOW, VISIBLE, HIDDEN, RESET, NPCS, QUICK, FILL, MONTH_END,
                            LATE, ALL_NPCS})
        t += own;
    for (const auto* rows : {&VisibleRows, &HiddenRows}) {
        for (const StatRow& r : *rows) t += r.label;
    }
    for (const NpcDef& def : NPCManager::Defs) t += def.name;
    if (_tm) {
        for (const std::string& weather : _tm->weathers) t += weather;
        t += _tm->GetWeatherStr();  // a save may hold a weather of an older build
    }
    return t;
}

void DebugStatPanel::EditField(const char* id, std::map<std::string, std::string>& cache, const std::string& key,
                               int current, const std::function<void(int)>& write)
{
    // Inserts only when the key is absent, so `current` matters just for the first fill. If the
    // value goes from 40 to 30 by a button, the field still reads "40" until its entry is erased.
    auto [it, fresh] = cache.try_emplace(key, std::to_string(current));
    std::array<char, 32> buf{};
    std::snprintf(buf.data(), buf.size(), "%s", it->second.c_str());
    ImGui::SetNextItemWidth(140);
    // InputText reports each edit, not just Enter, so typing 45 writes 4 first and then 45. The
    // buffer holds 31 characters and the terminator.
    if (ImGui::InputText(id, buf.data(), buf.size())) TakeFieldText(cache, key, buf.data(), write);
}

void DebugStatPanel::OnDebugGui()
{
    if (!OverlayShown()) return;
    FindReferences();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Set anew each frame, so the window stays docked at the right: on a 1280 by 720 display it
    // spans x 565 to 1275 and y 10 to 715.
    ImGui::SetNextWindowPos(ImVec2(screen.x - 715, 10));
    ImGui::SetNextWindowSize(ImVec2(710, screen.y - 15));
    if (!ImGui::Begin(TITLE, OpenFlag(), ImGuiWindowFlags_NoCollapse)) {
        // ImGui requires End even when Begin returns false; the same pairing holds for BeginChild
        // and EndChild below.
        ImGui::End();
        return;
    }
    ImGui::BeginChild("scroll", ImVec2(700, screen.y - 80), false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    if (ImGui::Button(REFRESH)) {
        if (_ui) _ui->UpdateAll();
        // Cleared before the rows are drawn, so the fields refill from live values in this same
        // frame. The time cache is left out because DrawTime erases its entries itself.
        _cacheVisible.clear();
        _cacheHidden.clear();
        _cacheNpc.clear();
    }
    DrawTime();
    Section(VISIBLE);
    DrawStatRows(VisibleRows, true, _cacheVisible);
    Section(HIDDEN);
    DrawStatRows(HiddenRows, false, _cacheHidden);
    DrawNpcRows();
    DrawQuickActions();
    ImGui::EndChild();
    ImGui::End();
}

void DebugStatPanel::DrawTime()
{
    Section(TIME);
    if (!_tm) {
        ImGui::TextUnformatted(NO_CLOCK);
        return;
    }
    // The time fields follow the clock: their text is what the clock reads unless being typed in.
    auto field = [this](const char* id, const char* key, int current, std::function<void(int)> write) {
        if (!ImGui::IsItemActive()) _cacheTime.erase(key);
        EditField(id, _cacheTime, key, current, write);
    };
    ImGui::PushID("time");
    field("##day", "day", _tm->CurrentDay(), [this](int d) {
        // Typing the day the clock already shows does not call SetTime again.
        if (d != _tm->CurrentDay()) SetDay(d);
    });
    ImGui::SameLine();
    // ImGui hides the text after ## but uses it for the widget's identity, which keeps this button
    // apart from the hour's "+".
    if (ImGui::Button("+##day")) SetDay(_tm->CurrentDay() + 1);
    ImGui::SameLine();
    if (ImGui::Button("-##day")) SetDay(_tm->CurrentDay() - 1);
    ImGui::TextUnformatted(HOUR);
    ImGui::SameLine();
    field("##hour", "hour", _tm->CurrentHour(), [this](int h) { SetHour(h); });
    ImGui::SameLine();
    if (ImGui::Button("+##hour")) StepHour(1);
    ImGui::SameLine();
    if (ImGui::Button("-##hour")) StepHour(-1);
    ImGui::SameLine();
    ImGui::TextUnformatted(MINUTE);
    ImGui::SameLine();
    field("##minute", "minute", _tm->CurrentMinute(), [this](int m) { SetMinute(m); });
    ImGui::Text(NOW, _tm->CurrentDay(), _tm->CurrentHour(), _tm->CurrentMinute(), _tm->GetWeatherStr().c_str());
    ImGui::PopID();
}

void DebugStatPanel::DrawStatRows(const std::vector<StatRow>& rows, bool isVisible,
                                  std::map<std::string, std::string>& cache)
{
    for (const StatRow& row : rows) {
        const std::string key(row.key);
        const int value = isVisible ? GetVisible(key) : GetHidden(key);
        // The rows reuse the same button and field labels; the key on the ID stack is what tells
        // them apart.
        ImGui::PushID(key.c_str());
        ImGui::AlignTextToFramePadding();
        // The label is a view with no guaranteed terminator, so its length is passed along. The
        // value was read before the buttons, so a click shows in the next frame.
        ImGui::Text("%.*s %d", static_cast<int>(row.label.size()), row.label.data(), value);
        for (const int delta : {-1, -10, 10, 1}) {
            ImGui::SameLine();
            const std::string label = ui::Signed(delta);
            if (ImGui::Button(label.c_str())) AdjustStat(key, isVisible, delta);
        }
        ImGui::SameLine();
        EditField("##value", cache, key, value, [this, key, isVisible](int v) { SetStat(key, isVisible, v); });
        ImGui::SameLine();
        if (ImGui::Button(RESET)) SetStat(key, isVisible, 0);
        ImGui::PopID();
        // Pads the row with what the widgets leave of ROW_HEIGHT: with a frame height plus spacing
        // of 23, the filler is 9 high.
        ImGui::Dummy(ImVec2(0, ROW_HEIGHT - ImGui::GetFrameHeightWithSpacing()));
    }
}

void DebugStatPanel::DrawNpcRows()
{
    Section(NPCS);
    if (!_nm) {
        ImGui::TextUnformatted(NO_NPCS);
        return;
    }
    for (const NpcDef& def : NPCManager::Defs) {
        const int affinity = _nm->GetAffinity(def.npcId);
        ImGui::PushID(def.npcId.c_str());
        ImGui::Text("%s (%s)", def.name.c_str(), def.npcId.c_str());
        float slider = static_cast<float>(affinity);
        ImGui::SetNextItemWidth(220);
        if (ImGui::SliderFloat("##slider", &slider, -100.0f, 100.0f, "%.0f")) {
            const int rounded = static_cast<int>(std::nearbyint(slider));  // halves to even
            // The slider moves in fractions while affinity is whole, so a drag from 12 to 12.3
            // rounds to 12 and writes nothing.
            if (rounded != affinity) _nm->ForceSetAffinity(def.npcId, rounded);
        }
        ImGui::SameLine();
        ImGui::Text("%d", affinity);
        for (const int delta : {-5, 5, 20}) {
            ImGui::SameLine();
            const std::string label = ui::Signed(delta);
            // The buttons send a relative change through ModifyAffinity, while the slider and the
            // edit field set an absolute value.
            if (ImGui::Button(label.c_str())) _nm->ModifyAffinity(def.npcId, delta);
        }
        ImGui::SameLine();
        EditField("##value", _cacheNpc, def.npcId, affinity,
                  [this, id = def.npcId](int v) { _nm->ForceSetAffinity(id, v); });
        ImGui::PopID();
    }
}

void DebugStatPanel::DrawQuickActions()
{
    Section(QUICK);
    if (ImGui::Button(FILL)) FillVitals();
    ImGui::SameLine();
    // Jumps to day 28 whatever the current day, keeping the time: day 5 at 09:30 becomes day 28 at
    // 09:30. The button for 23 likewise keeps the minutes, giving 23:30.
    if (ImGui::Button(MONTH_END)) SetDay(28);
    ImGui::SameLine();
    if (ImGui::Button(LATE)) SetHour(23);
    ImGui::SameLine();
    if (ImGui::Button(ALL_NPCS)) SetEveryAffinity(80);
}

}  // namespace game
