#pragma once
// The whole game core on one scene, as the game runs it without a window: the game
// controller (which adds the managers it misses), the scheduler reading a table of
// tests/game/fixtures/core, the NPC registry, and on a second object the recording screen.
// The store lives in a temporary folder; Reopen() stands for the next start of the program.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "RecordingScreen.h"
#include "TestScene.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/ManagerScene.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "event/EventManager.h"

class CoreScene : public TestScene, public game::ManagerScene {
public:
    enum class Screen { Recording, None };

    // An empty store folder: a temporary folder of its own.
    explicit CoreScene(std::string eventCsv = "day.csv", Screen screenKind = Screen::Recording,
                       std::filesystem::path storeFolder = {})
        : TestScene({.content = RD_GAME_FIXTURES "/core",
                     .store = true,
                     .clock = engine::FixedWallClock{engine::DateTime::FromCivil(2026, 8, 3, 1, 0).Ticks()},
                     .storeFolder = std::move(storeFolder)}),
          _eventCsv(std::move(eventCsv)),
          _screen(screenKind)
    {
        LoadGame();
    }

    // A new store on the same file and a freshly loaded scene, started.
    void Reopen()
    {
        TestScene::Reopen();
        LoadGame();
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
    // The stored runs, "days ending" each.
    std::vector<std::string> Runs() const
    {
        std::vector<std::string> runs;
        for (const auto& run : achievements->RunHistory()) runs.push_back(fmt::format("{} {}", run.d, run.e));
        return runs;
    }

    RecordingScreen* screen = nullptr;

private:
    void Bind()
    {
        static_cast<game::ManagerScene&>(*this) = game::ManagerScene::Of(*scene);
        engine::GameObject* ui = scene->Find(game::ManagerScene::SCREEN);
        screen = ui ? ui->GetComponent<RecordingScreen>() : nullptr;
    }

    void LoadGame()
    {
        std::function<void(engine::GameObject&)> addScreen;
        if (_screen == Screen::Recording)
            addScreen = [](engine::GameObject& ui) { ui.AddComponent<RecordingScreen>(); };
        scene->Load(game::ManagerScene::Builder(_eventCsv, std::move(addScreen)));
        Frame();
    }

    std::string _eventCsv;
    Screen _screen;
};
