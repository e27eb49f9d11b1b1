#pragma once
// The whole game core on one scene, as the game runs it without a window: the game
// controller (which adds the managers it misses), the scheduler reading a table of
// tests/game/fixtures/core, the NPC registry, and on a second object the recording screen.
// The store lives in a temporary folder; Reopen() stands for the next start of the program.

#include <filesystem>
#include <memory>
#include <string>

#include "support/TempFolder.h"
#include "RecordingScreen.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "event/EventManager.h"

class CoreScene {
public:
    enum class Screen { Recording, None };

    // An empty store folder: a temporary folder of its own.
    explicit CoreScene(std::string eventCsv = "day.csv", Screen screenKind = Screen::Recording,
                       std::filesystem::path storeFolder = {})
        : _eventCsv(std::move(eventCsv)), _screen(screenKind), _storeFolder(std::move(storeFolder))
    {
        Reopen();
    }

    // A new store on the same file and a freshly loaded scene, started.
    void Reopen()
    {
        scene.reset();
        prefs.reset();
        const std::filesystem::path store = _storeFolder.empty() ? folder.Path() : _storeFolder;
        prefs = std::make_unique<engine::PreferenceStore>(store / "prefs.sqlite3", &clock);
        scene = std::make_unique<engine::Scene>(
            engine::Services{.random = &random, .clock = &clock, .prefs = prefs.get(), .resources = &lookup});
        scene->Load([eventCsv = _eventCsv, screenKind = _screen](engine::Scene& s) {
            auto& managers = s.CreateObject("GameManagers");
            managers.AddComponent<game::GameManager>();
            managers.AddComponent<game::EventManager>()->eventCsv = eventCsv;
            managers.AddComponent<game::NPCManager>();
            if (screenKind == Screen::Recording) s.CreateObject("GameUI").AddComponent<RecordingScreen>();
        });
        Frame();
    }

    // One frame; a reload at its end is followed by the fresh components.
    void Frame()
    {
        scene->Tick(1.0f / 60.0f);
        Bind();
    }

    // The player closes the result panel of the event on screen.
    void Choose(bool yes = true)
    {
        const game::EventPtr evt = screen ? screen->shownEvent : nullptr;
        if (yes) {
            game->OnChoiceYes(evt);
        } else {
            game->OnChoiceNo(evt);
        }
    }

    std::string Shown() const { return screen ? screen->ShownId() : std::string(); }
    std::string Clock() const
    {
        return fmt::format("day {} {:02}:{:02}", time->CurrentDay(), time->CurrentHour(), time->CurrentMinute());
    }

    engine::FixedRandom random;
    engine::FixedWallClock clock{engine::DateTime::FromCivil(2026, 8, 3, 1, 0).Ticks()};
    engine::ResourceLookup lookup{RD_GAME_FIXTURES "/core"};
    TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Scene> scene;

    game::GameManager* game = nullptr;
    game::EventManager* events = nullptr;
    game::TimeManager* time = nullptr;
    game::StatManager* stats = nullptr;
    game::NPCManager* npcs = nullptr;
    game::SaveManager* saves = nullptr;
    game::AchievementManager* ach = nullptr;
    RecordingScreen* screen = nullptr;

private:
    void Bind()
    {
        engine::GameObject* managers = scene->Find("GameManagers");
        game = managers->GetComponent<game::GameManager>();
        events = managers->GetComponent<game::EventManager>();
        time = managers->GetComponent<game::TimeManager>();
        stats = managers->GetComponent<game::StatManager>();
        npcs = managers->GetComponent<game::NPCManager>();
        saves = managers->GetComponent<game::SaveManager>();
        ach = managers->GetComponent<game::AchievementManager>();
        engine::GameObject* ui = scene->Find("GameUI");
        screen = ui ? ui->GetComponent<RecordingScreen>() : nullptr;
    }

    std::string _eventCsv;
    Screen _screen;
    std::filesystem::path _storeFolder;
};
