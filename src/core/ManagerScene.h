#pragma once
// The game core's managers on a scene of their own, for runs without the screens: the
// simulator, the tests and the fuzz targets build it here, as the game scene's managers'
// object holds them (the controller adds the managers it is not given).

#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace game {

class AchievementManager;
class EventManager;
struct EventTable;
class GameManager;
class NPCManager;
class SaveManager;
class StatManager;
class TimeManager;

struct ManagerScene {
    static constexpr const char* MANAGERS = "GameManagers";
    static constexpr const char* SCREEN = "GameUI";

    // For Scene::Load: the managers, the scheduler reading eventTable (none when empty), and an
    // object for the screen that addScreen fills, when given.
    static engine::Scene::Builder Builder(std::string eventTable,
                                          std::function<void(engine::GameObject& screen)> addScreen = {});
    // The same with the scheduler on a table read already (shared with other runs).
    static engine::Scene::Builder Builder(std::shared_ptr<const EventTable> table,
                                          std::function<void(engine::GameObject& screen)> addScreen = {});
    // The managers of a scene built so; a reload brings new ones, so find them again after it.
    static ManagerScene Of(engine::Scene& scene);

    GameManager* game = nullptr;
    EventManager* events = nullptr;
    TimeManager* time = nullptr;
    StatManager* stats = nullptr;
    NPCManager* npcs = nullptr;
    SaveManager* saves = nullptr;
    AchievementManager* achievements = nullptr;
};

}  // namespace game
