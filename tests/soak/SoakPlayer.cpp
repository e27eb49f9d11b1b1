// Plays the real game scene without a window for the kill soak (tools/kill-soak.sh).
//
//   rd-soak-player play  PROFILE CONTENT SEED   plays until killed; prints "saved <hash>" once
//                                               each save is durable, "stuck" if nothing moves
//   rd-soak-player check PROFILE CONTENT        prints "loaded <hash>|none" and "errors <n>"
//
// The hash is that of the saved game's text, so the soak compares what a killed player had
// completed with what the next start finds.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "AutoScreen.h"
#include "app/ComponentCatalog.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/Random.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "engine/widgets/SceneFile.h"

namespace {

constexpr int STUCK_FRAMES = 600;

// "none" for no save: a run that ended deletes it.
std::string HashOf(const std::string& text)
{
    return text.empty() ? "none" : fmt::format("{:016x}", std::hash<std::string>{}(text));
}

int Play(engine::PreferenceStore& prefs, const std::string& content, std::uint64_t seed)
{
    engine::SeededRandom random(seed);
    engine::SystemWallClock clock;
    engine::ResourceLookup resources(content);
    engine::ComponentRegistry registry;
    app::RegisterComponents(registry, "scenes/main.json");
    AutoScreen::seed = seed;
    engine::Scene scene({.random = &random, .clock = &clock, .prefs = &prefs, .resources = &resources});
    // The game's scene with the player in place of the day screen, which would hold every
    // event on its panels until someone taps them.
    auto doc = nlohmann::json::parse(resources.ReadText("scenes/main.json").value_or("{}"), nullptr, false);
    if (doc.is_object() && doc.contains("objects")) {
        for (auto& object : doc["objects"]) {
            if (!object.is_object() || !object.contains("components")) continue;
            auto& components = object["components"];
            for (auto it = components.begin(); it != components.end();) {
                it = it->is_object() && it->value("type", "") == "GameUI" ? components.erase(it) : it + 1;
            }
        }
    }
    const auto file = engine::widgets::SceneFile::FromText({&registry, &resources}, "scenes/main.json", doc.dump());
    scene.Load([&file](engine::Scene& s) {
        file(s);
        s.CreateObject("AutoPlayer").AddComponent<AutoScreen>();
    });
    std::string last = prefs.GetString(game::SaveManager::SAVE_KEY);
    for (;;) {
        scene.Tick(1.0f / 60.0f);
        const std::string now = prefs.GetString(game::SaveManager::SAVE_KEY);
        if (now != last) {
            last = now;
            std::printf("saved %s\n", HashOf(now).c_str());
            std::fflush(stdout);
        }
        const auto* player = scene.FindObjectOfType<AutoScreen>();
        if (!player || player->idleFrames() > STUCK_FRAMES) {
            std::printf("stuck after %s\n", player ? player->Describe().c_str() : "the player was lost");
            return 3;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || (std::string_view(argv[1]) == "play" && argc < 5)) {
        std::fprintf(stderr, "usage: rd-soak-player play PROFILE CONTENT SEED | check PROFILE CONTENT\n");
        return 2;
    }
    // The player's log goes to standard error, where the soak keeps it for a failed run.
    engine::LogCapture log;
    engine::SqlitePreferenceStore prefs(std::string(argv[2]) + "/prefs.sqlite3");
    if (std::string_view(argv[1]) == "play") return Play(prefs, argv[3], std::strtoull(argv[4], nullptr, 10));
    engine::Log::SetStderr(false);
    const std::string save = prefs.GetString(game::SaveManager::SAVE_KEY);
    std::printf("loaded %s\nerrors %zu\n", HashOf(save).c_str(),
                log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning));
    return 0;
}
