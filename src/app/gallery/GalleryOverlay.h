#pragma once
// The gallery's debug overlay: F1 shows and hides a window of the immediate-mode overlay
// that reads the tree and moves the gallery's slider, as the game's stat panel will.

#include "engine/widgets/F1Overlay.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetUser.h"

namespace app {

class GalleryOverlay : public engine::widgets::F1Overlay, public engine::widgets::WidgetUser {
public:
    engine::widgets::Slider* demoSlider = nullptr;

    void BindWidgets(engine::widgets::WidgetBinder& b) override { b.Bind("demoSlider", demoSlider); }
    void OnDebugGui() override;
    std::string OverlayTexts() const override;
};

}  // namespace app
