#pragma once
// The clock and the stat model on one scene object, drawing from a fixed random sequence.
// Reload() is a new scene load: fresh components with their values at creation.

#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Random.h"
#include "engine/Scene.h"

class ManagersScene {
public:
    ManagersScene() { Reload(); }

    void Reload()
    {
        scene.Load([](engine::Scene& s) {
            auto& o = s.CreateObject("Managers");
            o.AddComponent<game::TimeManager>();
            o.AddComponent<game::StatManager>();
        });
        auto* o = scene.Find("Managers");
        time = o->GetComponent<game::TimeManager>();
        stats = o->GetComponent<game::StatManager>();
    }

    // Runs the scene's start (the clock draws its weather there).
    void Start() { scene.Tick(0.0f); }

    engine::FixedRandom random;
    engine::Scene scene{engine::Services{.random = &random}};
    game::TimeManager* time = nullptr;
    game::StatManager* stats = nullptr;
};
