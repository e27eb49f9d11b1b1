#pragma once
// Drives the widget gallery: every button says what it did on the status line, rows are
// added from a template and cleared, the slider moves, and a panel fades out and back in.

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetTemplate.h"
#include "engine/widgets/WidgetUser.h"

namespace app {

class GalleryController : public engine::Component, public engine::widgets::WidgetUser {
public:
    engine::widgets::Label* statusText = nullptr;
    engine::widgets::Button* btnA = nullptr;
    engine::widgets::Button* btnB = nullptr;
    engine::widgets::Button* btnDisabled = nullptr;
    engine::widgets::Button* btnAddRow = nullptr;
    engine::widgets::Button* btnClearRows = nullptr;
    engine::widgets::Button* btnFade = nullptr;
    engine::widgets::Button* btnSliderUp = nullptr;
    engine::widgets::Slider* demoSlider = nullptr;
    engine::widgets::Label* sliderValueText = nullptr;
    engine::widgets::Container* rows = nullptr;
    engine::widgets::Widget* fadePanel = nullptr;
    engine::widgets::Image* spinner = nullptr;
    const engine::widgets::WidgetTemplate* galleryRow = nullptr;
    int initialRows = 3;

    void Configure(engine::ComponentSettings& settings) override;
    void BindWidgets(engine::widgets::WidgetBinder& b) override;

protected:
    void Start() override;

private:
    void Say(const std::string& text);
    void AddRow();
    void ShowSliderValue();
    engine::Sequence Fade();
    engine::Sequence FadeIn();

    engine::ConnectionList _connections;
    engine::SequenceHandle _fade;
    int _rowsMade = 0;
};

}  // namespace app
