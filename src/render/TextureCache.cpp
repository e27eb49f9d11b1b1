/*
 * Releases a cached SDL texture; entries without one hold null.
 */
#include "render/TextureCache.h"

#include <SDL.h>

namespace render {

void DestroyTexture(SDL_Texture* texture)
{
    if (texture) SDL_DestroyTexture(texture);
}

}  // namespace render
