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

struct FuzzGame : game::ManagerScene {
    FuzzGame()
    {
        scene.Load(game::ManagerScene::Builder(""));
        static_cast<game::ManagerScene&>(*this) = game::ManagerScene::Of(scene);
        scene.Tick(0.0f);
    }

    engine::SeededRandom random{0};
    engine::FixedWallClock clock;
    engine::MemoryPreferenceStore prefs;
    engine::Scene scene{engine::Services{.random = &random, .clock = &clock, .prefs = &prefs}};
};

}  // namespace fuzz
