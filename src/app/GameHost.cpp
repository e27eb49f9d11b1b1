/*
 * Builds everything a front end needs in one constructor: profile folder and log, random source,
 * preference store, resources, component registry and finally the scene. A step that rules out
 * play leaves its reason in the problem text. Callers have to read that text first, since the
 * scene and canvas accessors dereference a scene that may never have been made.
 */
#include "app/GameHost.h"

#include <random>

#include "app/ComponentCatalog.h"
#include "engine/Log.h"
#include "engine/ProfileFolder.h"
#include "engine/widgets/SceneFile.h"

namespace app {
namespace {

std::uint64_t SeedOf(const Options& o)
{
    // A given seed makes runs repeatable; otherwise two 32-bit draws fill the 64 bits.
    if (o.seed) return *o.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::filesystem::path OpenProfile(const Options& o)
{
    std::filesystem::path folder = engine::ResolveProfileFolder(o.profile);
    // This runs while the first member is initialised, so the log is open before the store is
    // built. Failing to open it is only a warning.
    if (!engine::Log::OpenFile(folder / engine::LOG_FILE_NAME)) {
        engine::Log::Warning("App: cannot write the log file in {}", folder.string());
    }
    return folder;
}

}  // namespace

GameHost::GameHost(const Options& options)
    : _profile(OpenProfile(options)), _random(SeedOf(options)),
      _prefs(std::make_unique<engine::PreferenceStore>(
          options.noSave ? std::filesystem::path(":memory:") : _profile / engine::PREFS_FILE_NAME, &_clock)),
      _resources(options.content, options.generatedContent)
{
    // A store kept to memory would lose the game at exit without a word on screen.
    if (!options.noSave && _prefs->Path().empty()) {
        _problem = fmt::format("the profile folder \"{}\" cannot hold the saved games; see --profile, or "
                               "--no-save to play without saving",
                               _profile.string());
        return;
    }
    RegisterComponents(_registry, options.scene);
    // The scene receives pointers to this host's members. It is declared after them, so it is
    // destroyed before they are.
    engine::Services services;
    services.random = &_random;
    services.clock = &_clock;
    services.prefs = _prefs.get();
    services.resources = &_resources;
    _scene = std::make_unique<engine::Scene>(services);
    _scene->Load(engine::widgets::SceneFile::Builder({&_registry, &_resources}, options.scene, _report));
    // Only an unreadable file stops the game; other errors are logged and the partly loaded scene
    // is used.
    if (_report->unreadable()) {
        _problem = fmt::format("the scene cannot be loaded: {}", _report->errors().front());
    } else if (!_report->empty()) {
        engine::Log::Warning("App: {} problem(s) in {}; the scene loaded what it could", _report->errors().size(),
                             options.scene);
    }
}

engine::widgets::Canvas& GameHost::canvas()
{
    // Looked up each time: a reload replaces the canvas with the rest of the scene.
    return *_scene->FindObjectOfType<engine::widgets::Canvas>();
}

}  // namespace app
