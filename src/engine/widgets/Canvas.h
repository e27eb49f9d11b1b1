#pragma once
// The component that holds a scene's widgets: the tree, the input that reaches it, the keys
// pressed for the frame, and the row templates of the scene file. The scene file puts it on
// the first object of the scene, so it outlives every component that points into the tree.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/widgets/Key.h"
#include "engine/widgets/WidgetInput.h"
#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

class SceneBuilder;
class WidgetTemplate;

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    WidgetTree& tree() { return _tree; }
    WidgetInput& input() { return _input; }

    // A key pressed between frames: seen by GetKeyDown during the next frame, and handed to
    // the widgets (number keys, Enter, Space, Tab) at once. Returns the button it clicked.
    Button* PressKey(Key key);
    bool GetKeyDown(Key key) const;

    const WidgetTemplate* FindTemplate(std::string_view name) const;
    void SetBuilder(std::shared_ptr<SceneBuilder> builder) { _builder = std::move(builder); }

protected:
    void Awake() override;
    void Update() override;

private:
    // Wakes the frame loop once a panel's appear guard is over, so that the tap that comes
    // after an idle wait finds the tree's time past it.
    Sequence WakeAfterAppearGuard();

    WidgetTree _tree;
    WidgetInput _input;
    ScopedConnection _pressing;  // a clicked button dips
    std::array<std::uint64_t, static_cast<std::size_t>(Key::Count)> _keyFrame{};
    std::shared_ptr<SceneBuilder> _builder;
    double _guardWakeFor = 0.0;  // the appearance the last wake-up was started for
};

}  // namespace engine::widgets
