/*
 * Ties the keys and the widget tree to the scene's frame counter: a press is stamped with a frame
 * number, and GetKeyDown compares that stamp with the current count.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Scene.h"
#include "engine/widgets/SceneBuilder.h"

namespace engine::widgets {

Canvas::Canvas() : _input(_tree) {}

Canvas::~Canvas() = default;

Button* Canvas::PressKey(Key key)
{
    // Pressed at count 7, the key is stored as 8 and reads as down only while the count is 8.
    _keyFrame[static_cast<std::size_t>(key)] = scene().FrameCount() + 1;
    return _input.PressKey(key);
}

bool Canvas::GetKeyDown(Key key) const
{
    const auto frame = _keyFrame[static_cast<std::size_t>(key)];
    // Zero is the initial stamp, so a key not pressed yet never matches, even at frame 0.
    return frame != 0 && frame == scene().FrameCount();
}

const WidgetTemplate* Canvas::FindTemplate(std::string_view name) const
{
    return _builder ? _builder->FindTemplate(name) : nullptr;
}

void Canvas::Update() { _tree.BeginFrame(scene().FrameCount()); }

}  // namespace engine::widgets
