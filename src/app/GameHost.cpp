/*
 * Builds everything a front end needs in one constructor: profile and log, preference store,
 * sound, component registry, then the scene on top of them. A failure that rules out playing is
 * left as text in `_problem` instead of being thrown, so a caller must look at that before using
 * the scene. The scene gets plain pointers to services that the host owns, and as it is declared
 * after them it is destroyed before them.
 */
#include "app/GameHost.h"

#include <random>

#include "app/ComponentCatalog.h"
#include "engine/Log.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/PlayerSettings.h"
#include "engine/ProfileFolder.h"
#include "engine/widgets/SceneFile.h"

namespace app {
namespace {

// A given seed makes the run repeatable. Otherwise two 32-bit draws fill the upper and lower
// halves of a 64-bit seed.
std::uint64_t SeedOf(const Options& o)
{
    if (o.seed) return *o.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Runs first, as `_profile` is the first member, so later steps can already log to the file. An
// unwritable log is only a warning, and the log is opened even with --no-save.
std::filesystem::path OpenProfile(const Options& o)
{
    std::filesystem::path folder = engine::ResolveProfileFolder(o.profile);
    if (!engine::Log::OpenFile(folder / engine::LOG_FILE_NAME)) {
        engine::Log::Warning("App: cannot write the log file in {}", folder.string());
    }
    return folder;
}

// What the player reads when the saves cannot be opened; every file is as it was.
std::string StoreProblem(const engine::SqlitePreferenceStore& store, const std::filesystem::path& profile)
{
    std::string why;
    switch (store.Trouble()) {
    case engine::StoreTrouble::Locked:
        why = "存档正被另一个程序占着，多半是游戏已经开着一个。先关掉那一个，再开这一个";
        break;
    case engine::StoreTrouble::DiskFull: why = "磁盘满了，存档写不进去。腾出一点空间再来"; break;
    case engine::StoreTrouble::Newer: why = "这份存档来自更新版本的游戏，这个版本读不懂它。请换用新版本"; break;
    case engine::StoreTrouble::Foreign:
        why = fmt::format("存档的位置上放着别的程序的数据库（{}），游戏没有碰它", store.Unavailable());
        break;
    default:
        why = fmt::format("存档文件夹“{}”读写出错（{}）。检查磁盘，或用 --profile 换一个文件夹", profile.string(),
                          store.Unavailable());
        break;
    }
    return why + "。存档文件原样未动；加 --no-save 可以不存档先玩。";
}

}  // namespace

GameHost::GameHost(const Options& options)
    : _profile(OpenProfile(options)), _random(SeedOf(options)),
      _resources(options.content, options.generatedContent)
{
    if (options.noSave) {
        _prefs = std::make_unique<engine::MemoryPreferenceStore>();
    } else {
        // The store keeps a pointer to the host's clock, so the clock has to outlive it.
        auto store = std::make_unique<engine::SqlitePreferenceStore>(_profile / engine::PREFS_FILE_NAME, &_clock);
        // A store kept to memory would lose the game at exit without a word on screen.
        if (store->Path().empty()) _problem = StoreProblem(*store, _profile);
        _prefs = std::move(store);
        // Leaves `_scene` null: scene() and canvas() must not be called after this.
        if (!_problem.empty()) return;
    }
    if (!options.headless && !options.noAudio) {
        // Nothing of SDL's audio starts here: the device opens at the first sound.
#ifdef __EMSCRIPTEN__
        constexpr bool WAIT_FOR_GESTURE = true;
#else
        // Browsers hold back audio until the user interacts with the page; a desktop window has no
        // such rule.
        constexpr bool WAIT_FOR_GESTURE = false;
#endif
        _sound = std::make_unique<render::SdlSoundPlayer>(_resources, WAIT_FOR_GESTURE);
        // Needs the store opened above, since the player's loudness is read from it.
        _sound->SetVolume(engine::PlayerSettings::Load(*_prefs).Loudness());
    }
    RegisterComponents(_registry, options.scene);
    engine::Services services;
    services.random = &_random;
    services.clock = &_clock;
    services.prefs = _prefs.get();
    services.resources = &_resources;
    // Null in headless runs and with --no-audio.
    services.sound = _sound.get();
    _scene = std::make_unique<engine::Scene>(services);
    // The report is shared with the builder, which fills it while the scene loads; the checks
    // below rely on that.
    _scene->Load(engine::widgets::SceneFile::Builder({&_registry, &_resources}, options.scene, _report));
    // Only an unreadable scene file stops the game. Lesser errors are logged and the scene runs
    // with what was loaded.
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
