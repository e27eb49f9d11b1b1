#pragma once
// `rookie-designer fit`: the text-fit checker on the command line.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/ScreenSweep.h"

namespace tools {

// args are the words after "fit"; `catalog` builds the scene's components for the screens'
// sweep. Exit code: 0 clean or warnings only, 1 on any error (or when the fonts or the scene
// cannot be loaded), 2 for a bad command line.
int RunFit(const std::vector<std::string>& args, const std::filesystem::path& defaultContent,
           const ComponentCatalog& catalog);

}  // namespace tools
