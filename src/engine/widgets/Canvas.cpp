/*
 * Ties a scene's widget tree to its frame loop. Each update gives the tree the scene's time and
 * frame number before checking for a new appearance; clicks start a tracked press motion.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Scene.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/SceneBuilder.h"

namespace engine::widgets {

Canvas::Canvas() : _input(_tree) {}

void Canvas::Awake()
{
    // Here, not at construction: the dip runs on the scene's sequences, and a canvas outside a
    // scene has none.
    _pressing = _input.onButtonClicked.Connect([this](Button& b) { _tree.Track(StartSequence(PressDown(_tree, b))); });
}

Canvas::~Canvas() = default;

Button* Canvas::PressKey(Key key)
{
    // Pressed after frame 41, a key holds 42 and reads as down only in frame 42; 0 stays free for
    // never pressed.
    _keyFrame[static_cast<std::size_t>(key)] = scene().FrameCount() + 1;
    return _input.PressKey(key);
}

bool Canvas::GetKeyDown(Key key) const
{
    const auto frame = _keyFrame[static_cast<std::size_t>(key)];
    return frame != 0 && frame == scene().FrameCount();
}

const WidgetTemplate* Canvas::FindTemplate(std::string_view name) const
{
    return _builder ? _builder->FindTemplate(name) : nullptr;
}

void Canvas::Update()
{
    _tree.SetNow(scene().Time());
    _tree.BeginFrame(scene().FrameCount());
    if (_tree.lastAppearance() > _guardWakeFor) {
        // Remembered so that later frames don't start another wait for the same appearance.
        _guardWakeFor = _tree.lastAppearance();
        StartSequence(WakeAfterAppearGuard());
    }
}

Sequence Canvas::WakeAfterAppearGuard() { co_await WaitSeconds{static_cast<float>(WidgetInput::APPEAR_GUARD_SECONDS)}; }

}  // namespace engine::widgets
