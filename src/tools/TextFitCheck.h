#pragma once
// Every player-facing text of the events and endings tables, laid out in the label the screens
// show it in; each problem is placed at the text's row and column.

#include <filesystem>
#include <vector>

#include "tools/LintFinding.h"
#include "tools/WidgetTextFit.h"

namespace tools {

std::vector<LintFinding> CheckTextFit(const std::filesystem::path& content, WidgetTextFit& fit);

}  // namespace tools
