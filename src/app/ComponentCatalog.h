#pragma once
// Every component kind a scene file can name, registered by that name.

#include "engine/ComponentRegistry.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace app
