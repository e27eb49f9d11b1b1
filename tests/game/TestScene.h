#pragma once
// A scene on services the test controls. It always has a fixed random sequence (with nothing
// pushed it draws what a scene without one draws); a content folder, a fixed wall clock and a
// preference store only where the test asks for them, as the managers must also run without.
// Reopen() stands for the next start of the program: a new store on the same file and a new,
// empty scene.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"
#include "support/ChildProcess.h"
#include "support/FixedRandom.h"
#include "support/TempFolder.h"

class TestScene {
public:
    static constexpr std::int64_t UTC_OFFSET = 8 * engine::DateTime::TICKS_PER_HOUR;

    struct Setup {
        std::filesystem::path content = {};      // the resource lookup's folder
        bool store = false;                      // the wall clock and a preference store
        engine::FixedWallClock clock{};          // what the wall clock reads
        std::filesystem::path storeFolder = {};  // the store's folder; a temporary one when empty
    };

    // The store of the save and achievement tests, at 09:05 local time (UTC+8) on 7 March 2025.
    static Setup WithStore()
    {
        return {.store = true,
                .clock = engine::FixedWallClock{engine::DateTime::FromCivil(2025, 3, 7, 1, 5).Ticks(), UTC_OFFSET}};
    }

    TestScene() : TestScene(Setup{}) {}
    explicit TestScene(Setup setup)
        : clock(setup.clock), _store(setup.store), _storeFolder(std::move(setup.storeFolder))
    {
        if (!setup.content.empty()) lookup.emplace(std::move(setup.content));
        if (_store && _storeFolder.empty()) _storeFolder = _folder.emplace().Path();
        Reopen();
    }

    void Reopen()
    {
        scene.reset();
        prefs.reset();
        if (_store) prefs = std::make_unique<engine::SqlitePreferenceStore>(_storeFolder / "prefs.sqlite3", &clock);
        scene = std::make_unique<engine::Scene>(engine::Services{.random = &random,
                                                                 .clock = _store ? &clock : nullptr,
                                                                 .prefs = prefs.get(),
                                                                 .resources = lookup ? &*lookup : nullptr});
    }

    // Loads the scene with one object carrying components First, Rest... in that order, and
    // returns the first.
    template <class First, class... Rest>
    First& Build()
    {
        return *BuildObject<First, Rest...>({}).template GetComponent<First>();
    }

    // The same with the scheduler last, reading `eventCsv` from the content folder.
    template <class... Others>
    game::EventManager& BuildEvents(const std::string& eventCsv)
    {
        engine::GameObject& o = BuildObject<Others..., game::EventManager>(
            [eventCsv](engine::GameObject& made) { made.GetComponent<game::EventManager>()->eventCsv = eventCsv; });
        return *o.GetComponent<game::EventManager>();
    }

    // Runs the scene's start (the clock draws its weather there).
    void Start() { scene->Tick(0.0f); }

    // Sets the local time the clock reports.
    void SetLocalNow(int year, int month, int day, int hour, int minute)
    {
        clock.SetUtcNowTicks(engine::DateTime::FromCivil(year, month, day, hour, minute).Ticks() - UTC_OFFSET);
    }

    // Runs `work` in a child process on its own store and scene, killed as soon as it returns
    // (see RunInChildThenKill), then reopens here. False when the child did not die that way.
    bool RunThenKill(const std::function<void(TestScene&)>& work)
    {
        scene.reset();
        prefs.reset();
        const bool killed = RunInChildThenKill([&] {
            Reopen();
            work(*this);
        });
        Reopen();
        return killed;
    }

    test::FixedRandom random;
    engine::FixedWallClock clock;
    std::optional<engine::ResourceLookup> lookup;
    std::unique_ptr<engine::SqlitePreferenceStore> prefs;
    std::unique_ptr<engine::Scene> scene;

private:
    // `setup` sets the components' values before they awaken.
    template <class... Components>
    engine::GameObject& BuildObject(std::function<void(engine::GameObject&)> setup)
    {
        scene->Load([setup = std::move(setup)](engine::Scene& s) {
            auto& o = s.CreateObject("GameManagers");
            (o.AddComponent<Components>(), ...);
            if (setup) setup(o);
        });
        return *scene->Find("GameManagers");
    }

    bool _store;
    std::optional<TempFolder> _folder;
    std::filesystem::path _storeFolder;
};
