#pragma once
// One scene of the game with its components and managers, driven as a player drives it:
// taps on the buttons the screens show, frames at the game's step. The tools that look at
// the screens (the text-fit sweep, one card drawn) play it into the state they need.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"

namespace engine::widgets {
class LoadReport;
class WidgetTree;
}  // namespace engine::widgets

namespace game {
class AchievementManager;
class EventManager;
struct EventTable;
class GameManager;
class GameScreen;
class NPCManager;
class StatManager;
class TimeManager;
}  // namespace game

namespace tools {

// Registers the component kinds the scene file names (the app's catalogue).
using ComponentCatalog = std::function<void(engine::ComponentRegistry&)>;

class ScreenStage {
public:
    static constexpr const char* SCENE = "scenes/main.json";
    static constexpr float FRAME = 1.0f / 60.0f;
    // Long enough for every fade and row-by-row reveal to finish.
    static constexpr int SETTLE_FRAMES = 90;

    // `table`, when given, is the events table read already (the stages of one sweep share
    // it); else the scene reads it as the game does.
    explicit ScreenStage(const std::filesystem::path& content, std::shared_ptr<const game::EventTable> table = nullptr);
    ~ScreenStage();
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;

    // The scene's store: what is in it before Load is what the game finds at its start.
    engine::PreferenceStore& prefs() { return _prefs; }

    // Empty when the scene loaded and holds the game.
    std::string Load(const engine::ComponentRegistry& registry);
    void Frames(int n);
    // A tap on a shown button; a step that cannot be taken is kept in `failed`.
    void Tap(const std::string& name);
    // From the menu through the introduction to the first morning's card.
    void NewGame();

    engine::widgets::WidgetTree* tree = nullptr;
    game::GameManager* game = nullptr;
    game::EventManager* events = nullptr;
    game::StatManager* stats = nullptr;
    game::TimeManager* time = nullptr;
    game::NPCManager* npcs = nullptr;
    game::AchievementManager* ach = nullptr;
    game::GameScreen* screen = nullptr;
    std::vector<std::string> failed;  // buttons a step could not tap

private:
    engine::SeededRandom _random;
    engine::FixedWallClock _clock;
    engine::MemoryPreferenceStore _prefs;
    engine::ResourceLookup _lookup;
    engine::Scene _scene;
    std::shared_ptr<engine::widgets::LoadReport> _report;
    std::shared_ptr<const game::EventTable> _table;
};

}  // namespace tools
