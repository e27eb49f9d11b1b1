#pragma once
// Writing a PNG where another process or a later start may read it: written aside and
// renamed, so a kill halfway or a second writer never leaves a half file under the name.

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace render {

// Creates the target's folder. Empty on success, else why it failed (nothing left behind).
std::string SavePngAside(SDL_Surface* picture, const std::filesystem::path& target);

}  // namespace render
