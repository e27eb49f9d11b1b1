#pragma once
// The game core on one scene, on an in-memory store and a seeded random source, for the
// targets that go through the managers.

#include "core/AchievementManager.h"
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
        scene.Load([](engine::Scene& s) {
            auto& o = s.CreateObject("Managers");
            o.AddComponent<game::TimeManager>();
            o.AddComponent<game::StatManager>();
            o.AddComponent<game::NPCManager>();
            o.AddComponent<game::EventManager>();
            o.AddComponent<game::SaveManager>();
            o.AddComponent<game::AchievementManager>();
        });
        engine::GameObject& o = *scene.Find("Managers");
        time = o.GetComponent<game::TimeManager>();
        stats = o.GetComponent<game::StatManager>();
        npcs = o.GetComponent<game::NPCManager>();
        events = o.GetComponent<game::EventManager>();
        saves = o.GetComponent<game::SaveManager>();
        achievements = o.GetComponent<game::AchievementManager>();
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
