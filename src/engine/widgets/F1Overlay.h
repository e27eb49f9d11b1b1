#pragma once
// A component whose overlay window the F1 key opens and closes: the developer panels. The
// subclass draws its window while it is open and names the texts it shows.

#include "engine/Component.h"
#include "engine/widgets/DebugOverlay.h"

namespace engine::widgets {

class Canvas;

class F1Overlay : public Component, public DebugOverlay {
public:
    bool OverlayShown() const override { return _open; }
    void Toggle() { _open = !_open; }

protected:
    // A subclass that wakes or updates too calls these first.
    void Awake() override;
    void Update() override;
    // For the window's close box.
    bool* OpenFlag() { return &_open; }
    Canvas* canvas() const { return _canvas; }

private:
    Canvas* _canvas = nullptr;
    bool _open = false;
};

}  // namespace engine::widgets
