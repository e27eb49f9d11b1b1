#pragma once
// Every component kind a scene file can name, registered by that name.

#include <string_view>

#include "engine/ComponentRegistry.h"

namespace app {

// The widget gallery: a developer's page whose components exist only while it is open.
inline constexpr std::string_view GALLERY_SCENE = "scenes/gallery.json";

// `scene` is the scene file about to be opened, as a path inside the content folder.
void RegisterComponents(engine::ComponentRegistry& registry, std::string_view scene);

}  // namespace app
