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

engine::Scene::Builder ManagerScene::Builder(std::string eventTable,
                                             std::function<void(engine::GameObject& screen)> addScreen)
{
    return [eventTable = std::move(eventTable), addScreen = std::move(addScreen)](engine::Scene& s) {
        engine::GameObject& managers = s.CreateObject(MANAGERS);
        managers.AddComponent<GameManager>();
        managers.AddComponent<EventManager>()->eventCsv = eventTable;
        managers.AddComponent<NPCManager>();
        if (addScreen) addScreen(s.CreateObject(SCREEN));
    };
}

ManagerScene ManagerScene::Of(engine::Scene& scene)
{
    engine::GameObject* managers = scene.Find(MANAGERS);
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
