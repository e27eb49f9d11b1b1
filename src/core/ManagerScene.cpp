/*
 * Builds a scene that holds the managers and, on request, a screen object, and finds those
 * managers again by their object's name; both public builders go through one helper, each filling
 * one event source and leaving the other empty.
 */
#include "core/ManagerScene.h"

#include <utility>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "event/EventManager.h"

namespace game {

namespace {

engine::Scene::Builder Managers(std::string eventTable, std::shared_ptr<const EventTable> table,
                                std::function<void(engine::GameObject& screen)> addScreen)
{
    // The lambda owns its captures and copies them into the scheduler rather than moving them out,
    // so running it again for a reload gives the same events.
    return [eventTable = std::move(eventTable), table = std::move(table),
            addScreen = std::move(addScreen)](engine::Scene& s) {
        engine::GameObject& managers = s.CreateObject(ManagerScene::MANAGERS);
        // The time, stat, achievement and save managers are not added here: GameManager's Awake
        // adds those it finds missing on its object.
        managers.AddComponent<GameManager>();
        auto* events = managers.AddComponent<EventManager>();
        events->eventCsv = eventTable;
        events->table = table;
        managers.AddComponent<NPCManager>();
        if (addScreen) addScreen(s.CreateObject(ManagerScene::SCREEN));
    };
}

}  // namespace

engine::Scene::Builder ManagerScene::Builder(std::string eventTable,
                                             std::function<void(engine::GameObject& screen)> addScreen)
{
    return Managers(std::move(eventTable), nullptr, std::move(addScreen));
}

engine::Scene::Builder ManagerScene::Builder(std::shared_ptr<const EventTable> table,
                                             std::function<void(engine::GameObject& screen)> addScreen)
{
    return Managers({}, std::move(table), std::move(addScreen));
}

ManagerScene ManagerScene::Of(engine::Scene& scene)
{
    engine::GameObject* managers = scene.Find(MANAGERS);
    // A scene without the managers object gives a result whose pointers are all null.
    if (!managers) return {};
    return {.game = managers->GetComponent<GameManager>(),
            .events = managers->GetComponent<EventManager>(),
            .time = managers->GetComponent<TimeManager>(),
            .stats = managers->GetComponent<StatManager>(),
            .npcs = managers->GetComponent<NPCManager>(),
            .saves = managers->GetComponent<SaveManager>(),
            .achievements = managers->GetComponent<AchievementManager>()};
}

}  // namespace game
