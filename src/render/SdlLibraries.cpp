/*
 * Starts SDL, SDL_ttf and SDL_image in the constructor, which stops at the first failure and keeps
 * its message, and shuts them down in reverse order in the destructor. StartVideo adds window and
 * event support later; after a success, further calls change nothing.
 */
#include "render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace render {

SdlLibraries::SdlLibraries()
{
    if (SDL_Init(0) != 0) {
        _error = SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        _error = TTF_GetError();
        return;
    }
    const int wanted = IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        _error = IMG_GetError();
        return;
    }
    _ok = true;
}

SdlLibraries::~SdlLibraries()
{
    if (_video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    IMG_Quit();
    // The constructor may have stopped before SDL_ttf was running.
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

bool SdlLibraries::StartVideo()
{
    if (_video) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        _error = SDL_GetError();
        return false;
    }
    _video = true;
    return true;
}

}  // namespace render
