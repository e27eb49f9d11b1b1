#pragma once
// The game core on one scene, on an in-memory store and a seeded random source, for the
// targets that go through the managers.

#include "core/AchievementManager.h"
#include "core/ManagerScene.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"

namespace fuzz {

struct FuzzGame {
    FuzzGame()
    {
        scene.Load(game::ManagerScene::Builder({}));
        const game::ManagerScene managers = game::ManagerScene::Of(scene);
        time = managers.time;
        stats = managers.stats;
        npcs = managers.npcs;
        events = managers.events;
        saves = managers.saves;
        achievements = managers.achievements;
        scene.Tick(0.0f);
    }

    engine::SeededRandom random{0};
    engine::FixedWallClock clock;
    engine::MemoryPreferenceStore prefs;
    engine::Scene scene{engine::Services{.random = &random, .clock = &clock, .prefs = &prefs}};
    game::TimeManager* time = nullptr;
    game::StatManager* stats = nullptr;
    game::NPCManager* npcs = nullptr;
    game::EventManager* events = nullptr;
    game::SaveManager* saves = nullptr;
    game::AchievementManager* achievements = nullptr;
};

}  // namespace fuzz
