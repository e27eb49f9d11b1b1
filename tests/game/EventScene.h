#pragma once
// A scene whose content folder is given, with one object carrying an EventManager (reading
// the given table) and any other components the test needs.

#include <filesystem>
#include <string>

#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "event/EventManager.h"

class EventScene {
public:
    explicit EventScene(std::filesystem::path contentRoot) : lookup(std::move(contentRoot)) {}

    template <class... Others>
    game::EventManager& Build(const std::string& eventCsv)
    {
        scene.Load([eventCsv](engine::Scene& s) {
            auto& o = s.CreateObject("GameManagers");
            (o.AddComponent<Others>(), ...);
            o.AddComponent<game::EventManager>()->eventCsv = eventCsv;
        });
        return *scene.Find("GameManagers")->GetComponent<game::EventManager>();
    }

    engine::ResourceLookup lookup;
    engine::Scene scene{engine::Services{.resources = &lookup}};
};
