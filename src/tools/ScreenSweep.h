#pragma once
// Every text the game screen composes, in each state a run puts it in (menus, prompts, the
// pay day, the settlement and day summary with all their rows, game over with the longest
// ending and record), laid out at the reference sizes of three phones: the real scene with
// its components, driven through the game's managers and buttons as a run drives it.

#include <filesystem>
#include <vector>

#include "render/FontLibrary.h"
#include "tools/LintFinding.h"
#include "tools/ScreenStage.h"

namespace tools {

// Findings are placed at the scene file, the column naming the state and the phone.
std::vector<LintFinding> SweepScreens(const std::filesystem::path& content, const ComponentCatalog& catalog,
                                      render::FontLibrary& fonts);

}  // namespace tools
