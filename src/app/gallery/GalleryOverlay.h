#pragma once
// The gallery's debug overlay: F1 shows and hides a window of the immediate-mode overlay
// that reads the tree and moves the gallery's slider, as the game's stat panel will.

#include "engine/Component.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DebugOverlay.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetUser.h"

namespace app {

class GalleryOverlay : public engine::Component,
                       public engine::widgets::WidgetUser,
                       public engine::widgets::DebugOverlay {
public:
    engine::widgets::Slider* demoSlider = nullptr;

    void BindWidgets(engine::widgets::WidgetBinder& b) override { b.Bind("demoSlider", demoSlider); }
    void OnDebugGui() override;
    bool OverlayShown() const override { return _show; }
    std::string OverlayTexts() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::widgets::Canvas* _canvas = nullptr;
    bool _show = false;
};

}  // namespace app
