#pragma once
// Widgets as the driver describes them: name, kind, whether shown and tappable, the text or
// value they show, and their rectangle in the window's pixels.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Viewport.h"
#include "engine/widgets/Widget.h"

namespace app {

// Shown: active up to the root and not faded out entirely.
bool IsVisible(const engine::widgets::Widget& w);
// A shown button that takes clicks.
bool IsInteractable(const engine::widgets::Widget& w);
// What a label reads as, rich-text tags taken out.
std::string PlainText(const engine::widgets::Label& l);

// One widget, without its children.
nlohmann::json DescribeWidget(const engine::widgets::Widget& w, const engine::widgets::Viewport& view);
// The shown part of a subtree, children nested.
nlohmann::json DescribeShownTree(const engine::widgets::Widget& w, const engine::widgets::Viewport& view);

}  // namespace app
