// Every picture shipped under content/ must load through the game's picture cache and draw
// something: nanosvg skips what it cannot read without a word, so a picture that uses an
// unsupported element would otherwise show up blank on a player's screen.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "render/PictureCache.h"
#include "support/ReadFile.h"

namespace {

std::vector<std::filesystem::path> ShippedSvgs()
{
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RD_CONTENT_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") out.push_back(entry.path());
    }
    return out;
}

}  // namespace

class ShippedPicturesTest : public RenderFixture {
protected:
    static bool AnyPixelDrawn(SDL_Surface* s)
    {
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                if ((Pixel(s, x, y) >> 24) != 0) return true;
            }
        }
        return false;
    }
};

TEST_F(ShippedPicturesTest, EverySvgLoadsAndDrawsWithinTheRendererLimits)
{
    const auto files = ShippedSvgs();
    ASSERT_FALSE(files.empty());
    // What nanosvg ignores, and what the house style leaves out (text is the widgets' job).
    const std::vector<std::string> unsupported{"<text", "<use", "<filter", "<image", "class=", "<style", "<clipPath",
                                               "<mask", "<pattern"};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        render::PictureCache cache(renderer);
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            const std::string text = test::ReadFile(file);
            for (const auto& tag : unsupported) EXPECT_EQ(text.find(tag), std::string::npos) << tag;
            const engine::widgets::Picture picture(file.string());
            const auto texture = cache.Get(picture, 96, 96);
            ASSERT_NE(texture.texture, nullptr);
            // The size read from the file's root element is the one the rasteriser measures.
            SDL_Surface* natural = IMG_Load(file.string().c_str());
            ASSERT_NE(natural, nullptr);
            EXPECT_EQ(texture.naturalW, natural->w);
            EXPECT_EQ(texture.naturalH, natural->h);
            SDL_FreeSurface(natural);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture.texture, nullptr, nullptr);
            EXPECT_TRUE(AnyPixelDrawn(target));
            cache.EndFrame();
        }
        EXPECT_EQ(cache.failures(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
