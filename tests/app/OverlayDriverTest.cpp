// The developer's overlay in the driver's screenshots: F1 on the game's main scene draws the
// stat panel over the screen, a second F1 takes it away again.

#include <SDL_image.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "render/RenderFixture.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using Shot = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class OverlayDriver : public RenderFixture {
protected:
    bool Send(const json& request)
    {
        const auto line = game.Ask(request.dump());
        return line && json::parse(*line).value("ok", false);
    }

    Shot Screenshot(const std::string& name)
    {
        const std::string path = (profile / (name + ".png")).string();
        if (!Send({{"cmd", "screenshot"}, {"path", path}})) return {nullptr, SDL_FreeSurface};
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return {nullptr, SDL_FreeSurface};
        Shot s(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        SDL_FreeSurface(loaded);
        return s;
    }

    static int DifferingPixels(SDL_Surface* a, SDL_Surface* b)
    {
        int n = 0;
        for (int y = 0; y < a->h; ++y) {
            for (int x = 0; x < a->w; ++x) n += Pixel(a, x, y) != Pixel(b, x, y);
        }
        return n;
    }

    TempFolder profile;
    test::GameProcess game{{RD_GAME_EXE, "--drive", "--content", RD_CONTENT_DIR, "--profile", profile.Path().string()}};
};

TEST_F(OverlayDriver, F1DrawsTheStatPanelOverTheScreenAndF1TakesItAway)
{
    ASSERT_TRUE(Send({{"cmd", "frames"}, {"n", 120}}));  // the menu has settled
    const Shot menu = Screenshot("menu");
    ASSERT_TRUE(Send({{"cmd", "key"}, {"key", "f1"}}));
    const Shot open = Screenshot("open");
    ASSERT_TRUE(Send({{"cmd", "key"}, {"key", "f1"}}));
    const Shot closed = Screenshot("closed");
    ASSERT_TRUE(menu && open && closed);

    // The panel fills the height of the screen and almost all of its width.
    EXPECT_GT(DifferingPixels(menu.get(), open.get()), menu->w * menu->h * 3 / 4);
    EXPECT_EQ(DifferingPixels(menu.get(), closed.get()), 0);
}

}  // namespace
