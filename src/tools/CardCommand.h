#pragma once
// `rookie-designer card`: one card of the events table, or what one of its choices shows,
// drawn into a PNG as a phone shows it, without playing to it.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/CardState.h"
#include "tools/ScreenStage.h"

namespace tools {

struct CardRequest {
    std::string id;
    int choice = 0;  // 1 or 2: what that choice shows; 0: the card
    int width = 720, height = 1280;
    CardState state;
};

struct CardStaged {
    std::string problem;      // empty when the stage shows what was asked
    bool badRequest = false;  // the problem is the request's (no such card or choice)
};

// Loads the stage's scene over a saved game standing on the card, continues it from the menu
// as a player does, taps the choice when one is asked for, and leaves the screen settled,
// fitted to the request's window.
CardStaged StageCard(ScreenStage& stage, const engine::ComponentRegistry& registry, const CardRequest& request);

// args are the words after "card"; `catalog` builds the scene's components. Exit code: 0 when
// the picture is written, 1 when the game cannot be drawn (no fonts, a scene that does not
// load), 2 for a bad command line: an unknown card or choice, a bad size, a state file that
// does not read, an output that cannot be written.
int RunCard(const std::vector<std::string>& args, const std::filesystem::path& defaultContent,
            const ComponentCatalog& catalog);

}  // namespace tools
