#include "render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <system_error>

namespace render {

std::string SavePngAside(SDL_Surface* picture, const std::filesystem::path& target)
{
    // Named by process: builds in other folders may draw the same file meanwhile.
    const std::filesystem::path part = target.string() + "." + std::to_string(getpid()) + ".part";
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string why;
    if (IMG_SavePNG(picture, part.c_str()) != 0) {
        why = IMG_GetError();
    } else {
        std::filesystem::rename(part, target, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) std::filesystem::remove(part, ec);
    return why;
}

}  // namespace render
