#pragma once
// A scene of the game managers on a fixed wall clock (UTC+8) and a preference store in a
// temporary folder. Reopen() stands for the next start of the program: a new store on the
// same file and a new scene.

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"
#include "engine/DateTime.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"

class StoreScene {
public:
    static constexpr std::int64_t UTC_OFFSET = 8 * engine::DateTime::TICKS_PER_HOUR;

    StoreScene() { Reopen(); }

    void Reopen()
    {
        scene.reset();
        prefs.reset();
        prefs = std::make_unique<engine::PreferenceStore>(StorePath(), &clock);
        scene = std::make_unique<engine::Scene>(engine::Services{.clock = &clock, .prefs = prefs.get()});
    }

    // Loads the scene with one object carrying components T..., and returns the first.
    template <class First, class... Rest>
    First& Build()
    {
        scene->Load([](engine::Scene& s) {
            auto& o = s.CreateObject("GameManagers");
            o.AddComponent<First>();
            (o.AddComponent<Rest>(), ...);
        });
        return *scene->Find("GameManagers")->GetComponent<First>();
    }

    // Sets the local time the clock reports.
    void SetLocalNow(int year, int month, int day, int hour, int minute)
    {
        clock.SetUtcNowTicks(engine::DateTime::FromCivil(year, month, day, hour, minute).Ticks() - UTC_OFFSET);
    }

    // Runs `work` in a child process on its own store and scene and kills the child with
    // SIGKILL as soon as it returns: no destructor runs, so only flushed writes survive. Then
    // reopens here. False when the child did not die that way.
    bool RunThenKill(const std::function<void(StoreScene&)>& work)
    {
        scene.reset();
        prefs.reset();
        const pid_t pid = fork();
        if (pid == 0) {
            Reopen();
            work(*this);
            raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        Reopen();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::filesystem::path StorePath() const { return folder / "prefs.sqlite3"; }

    TempFolder folder;
    engine::FixedWallClock clock{engine::DateTime::FromCivil(2025, 3, 7, 1, 5).Ticks(), UTC_OFFSET};
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Scene> scene;
};
