#pragma once
// One row of the widget gallery's list, copied from its row template: a text and a bar.

#include <string>

#include "engine/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetUser.h"

namespace app {

class GalleryRow : public engine::Component, public engine::widgets::WidgetUser {
public:
    engine::widgets::Label* rowLabel = nullptr;
    engine::widgets::Slider* rowBar = nullptr;

    void BindWidgets(engine::widgets::WidgetBinder& b) override
    {
        b.Bind("rowLabel", rowLabel);
        b.Bind("rowBar", rowBar);
    }

    void Setup(const std::string& text, float value);
};

}  // namespace app
