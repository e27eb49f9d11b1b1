#pragma once
// What every front end runs: the platform services, the component catalogue and the scene
// built from its scene file. The front end feeds it input and time and draws its canvas.

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/ComponentRegistry.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LoadReport.h"
#include "render/SdlSoundPlayer.h"

namespace app {

class GameHost {
public:
    explicit GameHost(const Options& options);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Scene& scene() { return *_scene; }
    // The scene's canvas; the scene file always makes one.
    engine::widgets::Canvas& canvas();
    const engine::widgets::LoadReport& report() const { return *_report; }
    const std::filesystem::path& profileFolder() const { return _profile; }
    engine::PreferenceStore& prefs() { return *_prefs; }
    // The speakers of a window that may play sound; null headless and with --no-audio.
    render::SdlSoundPlayer* sound() { return _sound.get(); }
    // Why the game cannot run (a profile that cannot hold the saves, a scene file that cannot
    // be loaded); empty when it can. Nothing else may be asked of a host with a problem.
    const std::string& problem() const { return _problem; }

private:
    std::filesystem::path _profile;
    engine::SeededRandom _random;
    engine::SystemWallClock _clock;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    engine::ResourceLookup _resources;
    std::unique_ptr<render::SdlSoundPlayer> _sound;
    engine::ComponentRegistry _registry;
    std::shared_ptr<engine::widgets::LoadReport> _report = std::make_shared<engine::widgets::LoadReport>();
    std::unique_ptr<engine::Scene> _scene;
    std::string _problem;
};

}  // namespace app
