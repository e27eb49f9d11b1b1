/*
 * Runs the game's real scene without a player, so that a tool can press its buttons by name and
 * step its frames. Load has to succeed first, because it fills the pointers to the widget tree and
 * managers that the other calls and the caller use. Time moves only through Frames, and taps that
 * do not work are collected in a list instead of stopping the run.
 */
#include "tools/ScreenStage.h"

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameScreen.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LoadReport.h"
#include "engine/widgets/SceneFile.h"
#include "event/EventManager.h"
#include "event/EventTable.h"

namespace tools {

ScreenStage::ScreenStage(const std::filesystem::path& content, std::shared_ptr<const game::EventTable> table)
    : _random(7), _lookup(content),
      _scene(engine::Services{.random = &_random, .clock = &_clock, .prefs = &_prefs, .resources = &_lookup}),
      _report(std::make_shared<engine::widgets::LoadReport>()), _table(std::move(table))
{}

ScreenStage::~ScreenStage() = default;

std::string ScreenStage::Load(const engine::ComponentRegistry& registry)
{
    _scene.Load(engine::widgets::SceneFile::Builder({&registry, &_lookup}, SCENE, _report));
    auto* canvas = _scene.FindObjectOfType<engine::widgets::Canvas>();
    // An empty result means success; otherwise the first reported error is returned, or a general
    // one if none was recorded.
    if (_report->unreadable() || !canvas)
        return _report->errors().empty() ? "cannot load the scene" : _report->errors().front();
    tree = &canvas->tree();
    game = _scene.FindObjectOfType<game::GameManager>();
    events = _scene.FindObjectOfType<game::EventManager>();
    stats = _scene.FindObjectOfType<game::StatManager>();
    time = _scene.FindObjectOfType<game::TimeManager>();
    npcs = _scene.FindObjectOfType<game::NPCManager>();
    ach = _scene.FindObjectOfType<game::AchievementManager>();
    screen = _scene.FindObjectOfType<game::GameScreen>();
    if (!game || !events || !stats || !time || !npcs || !ach || !screen)
        return "the scene lacks a manager or the game screen";
    // Before the frame the scheduler would read its own in.
    if (_table) events->ReplaceTable(_table);
    Frames(1);
    return {};
}

void ScreenStage::Frames(int n)
{
    for (int i = 0; i < n; ++i) _scene.Tick(FRAME);
}

void ScreenStage::Tap(const std::string& name)
{
    auto* button = tree->Find<engine::widgets::Button>(name);
    // Click is tried only on a button that exists and is active. The frames below pass even after
    // a failed tap.
    if (!button || !button->activeInHierarchy() || !button->Click()) failed.push_back(name);
    Frames(2);
}

void ScreenStage::NewGame()
{
    Tap("btnStartGame");
    Tap("btnSkipCG");
    // The calendar is closed only after these frames, and each tap needs the screen the one before
    // it opened.
    Frames(SETTLE_FRAMES);
    Tap("btnCalendarClose");
}

}  // namespace tools
