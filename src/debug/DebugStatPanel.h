#pragma once
// The developer's overlay: F1 shows a window of the immediate-mode overlay that reads and
// overwrites the clock, every stat, the monthly salary and every colleague's affinity while
// the game runs. It writes through the managers' direct setters and never saves anything.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/F1Overlay.h"

namespace game {

class GameManager;
class StatManager;
class NPCManager;
class TimeManager;
class GameUI;

class DebugStatPanel : public engine::widgets::F1Overlay {
public:
    // The stat table's rows: the stats the strip and the day summary show (the worked-out
    // rating left out), and the hidden ones, under the table's names.
    struct StatRow {
        std::string_view key;
        std::string_view label;
    };
    static const std::vector<StatRow> VisibleRows;
    static const std::vector<StatRow> HiddenRows;

    // A key of the other list, or a missing manager, reads 0.
    int GetVisible(std::string_view key) const;
    int GetHidden(std::string_view key) const;
    // Through the setter of the key's row, with its clamp; other keys are ignored.
    void SetStat(std::string_view key, bool isVisible, int val);
    void AdjustStat(std::string_view key, bool isVisible, int delta);

    // The clock's controls: the other two values and the weather stay.
    void SetDay(int day);
    void SetHour(int hour);  // clamped to 0..23
    void SetMinute(int minute);  // clamped to 0..59
    void StepHour(int step);  // wraps around midnight, the day stays

    // What an edit field does with new text: remembered, and written when it is an integer.
    // True when it wrote.
    static bool TakeFieldText(std::map<std::string, std::string>& cache, const std::string& key, std::string text,
                              const std::function<void(int)>& write);

    // Quick actions.
    void FillVitals();
    void SetEveryAffinity(int value);

    void OnDebugGui() override;
    // Its own texts, the stat labels, the cast's names and the clock's weathers.
    std::string OverlayTexts() const override;

protected:
    void Awake() override;

private:
    void FindReferences();
    void DrawTime();
    void DrawStatRows(const std::vector<StatRow>& rows, bool isVisible, std::map<std::string, std::string>& cache);
    void DrawNpcRows();
    void DrawQuickActions();
    // An edit field over `cache[key]`, filled with `current` the first time.
    void EditField(const char* id, std::map<std::string, std::string>& cache, const std::string& key, int current,
                   const std::function<void(int)>& write);

    std::map<std::string, std::string> _cacheVisible;
    std::map<std::string, std::string> _cacheHidden;
    std::map<std::string, std::string> _cacheNpc;
    std::map<std::string, std::string> _cacheTime;
    GameManager* _gm = nullptr;
    StatManager* _sm = nullptr;
    NPCManager* _nm = nullptr;
    TimeManager* _tm = nullptr;
    GameUI* _ui = nullptr;
};

}  // namespace game
