// The widget gallery driven through the game's own driver, as later tests and tools will:
// screenshots at four window shapes checked for letterboxing, text inside its rectangle and
// taps landing on the right button; and a driver that survives any line it is sent.

#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "render/RenderFixture.h"
#include "support/CaseName.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using test::PrintTo;

// Starts the game executable on the gallery scene for each test and talks to it in JSON, one
// request line and one answer line at a time. Send carries nearly all of the traffic, and RectOf
// and StatusText read widgets through it. The screenshot test compares the saved picture with
// rectangles the process reports, then taps at positions worked out from them. State carries over
// between requests within a test, so the order of taps and reads matters, while each test begins
// with its own process and profile folder.
class GalleryDriver : public RenderFixture {
protected:
    GalleryDriver()
        : game({RD_GAME_EXE, "--drive", "--content", RD_CONTENT_DIR, "--scene", "scenes/gallery.json", "--profile",
                profile.Path().string()})
    {
    }

    // A missing answer fails the test but still returns an empty object, so callers that read with
    // value() get their default. An answer that is not JSON makes parse throw, which ends the
    // test.
    json Send(const json& request)
    {
        const auto line = game.Ask(request.dump());
        if (!line) {
            ADD_FAILURE() << "no answer to " << request.dump();
            return json::object();
        }
        return json::parse(*line);
    }

    SDL_Rect RectOf(const std::string& name)
    {
        const json r = Send({{"cmd", "read"}, {"name", name}});
        // at() throws when the answer has no rect, so a misspelt widget name cannot pass as an
        // empty rectangle.
        const auto& a = r.at("rect");
        return {a[0].get<int>(), a[1].get<int>(), a[2].get<int>(), a[3].get<int>()};
    }

    std::string StatusText() { return Send({{"cmd", "read"}, {"name", "statusText"}}).value("text", ""); }

    // Declared before game because members are built in this order: the process is started with
    // this folder's path, and the folder outlives the process.
    TempFolder profile;
    test::GameProcess game;
};

struct WindowShape {
    int w;
    int h;
    // The part of the window the screen is drawn in. At 1920x1080 the width is 1080 * 720 / 1280 =
    // 607.5, given as 608, which leaves (1920 - 608) / 2 = 656 on each side. At 720x2000 the
    // height is 1760, with 120 above and below.
    SDL_Rect content;
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

class GalleryScreenshots : public GalleryDriver, public ::testing::WithParamInterface<WindowShape> {};

TEST_P(GalleryScreenshots, LetterboxTextAndTaps)
{
    const auto [w, h, content] = GetParam();
    const std::string path = (profile / "shot.png").string();
    const json shot = Send({{"cmd", "screenshot"}, {"path", path}, {"width", w}, {"height", h}});
    ASSERT_TRUE(shot.value("ok", false)) << shot.dump();
    EXPECT_EQ(shot["content"], json({content.x, content.y, content.w, content.h}));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A fixed format lets pixels be compared as 0xAARRGGBB and split by shifts below, whatever
    // format the PNG loaded as.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(s->w, w);
    ASSERT_EQ(s->h, h);

    // The bands around the reference area are black, the area itself starts at its edge.
    for (int y = 0; y < h; y += 37) {
        if (content.x > 0) {
            // These are the last column before the area and the first one after it, 655 and 1264
            // at 1920x1080, so an edge off by one pixel into the band shows up.
            EXPECT_EQ(Pixel(s, content.x - 1, y), 0xFF000000u) << y;
            EXPECT_EQ(Pixel(s, content.x + content.w, y), 0xFF000000u) << y;
        }
    }
    for (int x = 0; x < w; x += 37) {
        if (content.y > 0) {
            EXPECT_EQ(Pixel(s, x, content.y - 1), 0xFF000000u) << x;
            EXPECT_EQ(Pixel(s, x, content.y + content.h), 0xFF000000u) << x;
        }
    }
    EXPECT_EQ(Pixel(s, content.x + 1, content.y + 1), 0xFFF4F1EAu);

    // The title is the only deep red of the screen: all of its pixels lie inside its rectangle.
    const SDL_Rect title = RectOf("galleryTitle");
    int red = 0, outside = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Uint32 p = Pixel(s, x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Only nearly full coverage passes: a pixel half covered over the F4F1EA background
            // has a green of about 121 and is skipped.
            if (r < 150 || g > 25 || b > 60) continue;  // #D0021B where a glyph covers the pixel
            ++red;
            const bool in = x >= title.x && x < title.x + title.w && y >= title.y && y < title.y + title.h;
            if (!in) ++outside;
        }
    }
    SDL_FreeSurface(s);
    // Without a minimum, a title that was not drawn would pass the next check. The minimum follows
    // the width of the area: 200 at 720, 300 at 1080 and 168 at 608.
    EXPECT_GT(red, 200 * content.w / 720);
    EXPECT_EQ(outside, 0);

    // Taps at window pixels reach the button drawn there.
    const SDL_Rect b = RectOf("btnB");
    json tap = Send({{"cmd", "tap"}, {"x", b.x + b.w / 2}, {"y", b.y + b.h / 2}});
    EXPECT_EQ(tap["clicked"], "btnB");
    EXPECT_EQ(StatusText(), "你点了：按钮乙");
    tap = Send({{"cmd", "tap"}, {"x", b.x + 2}, {"y", b.y + 2}});  // just inside its corner
    EXPECT_EQ(tap["clicked"], "btnB");
    const SDL_Rect a = RectOf("btnA");
    // Two pixels inside the right edge, to catch a hit area narrower than the drawn button.
    tap = Send({{"cmd", "tap"}, {"x", a.x + a.w - 2}, {"y", a.y + a.h / 2}});
    EXPECT_EQ(tap["clicked"], "btnA");
    EXPECT_EQ(StatusText(), "你点了：按钮甲");
    const SDL_Rect off = RectOf("btnDisabled");
    tap = Send({{"cmd", "tap"}, {"x", off.x + off.w / 2}, {"y", off.y + off.h / 2}});
    // A disabled button is reported as hit but not as clicked, and the status text keeps the line
    // from btnA.
    EXPECT_EQ(tap["clicked"], nullptr);
    EXPECT_EQ(tap["hit"], "btnDisabled");
    EXPECT_EQ(StatusText(), "你点了：按钮甲");
    if (content.x > 0) {
        // Halfway into the left band, x = 328 at 1920x1080, where no widget may be hit even at a
        // button's height.
        tap = Send({{"cmd", "tap"}, {"x", content.x / 2}, {"y", b.y + b.h / 2}});
        EXPECT_EQ(tap["hit"], nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GalleryScreenshots,
                         ::testing::Values(WindowShape{720, 1280, {0, 0, 720, 1280}},
                                           WindowShape{1080, 2400, {0, 0, 1080, 2400}},
                                           WindowShape{720, 2000, {0, 120, 720, 1760}},
                                           WindowShape{1920, 1080, {656, 0, 608, 1080}}),
                         CaseName{});

TEST_F(GalleryDriver, TemplateRowsComeAndGo)
{
    EXPECT_EQ(Send({{"cmd", "read"}, {"name", "rows"}})["childCount"], 3);
    EXPECT_EQ(Send({{"cmd", "tap"}, {"name", "btnAddRow"}})["clicked"], "btnAddRow");
    EXPECT_EQ(Send({{"cmd", "read"}, {"name", "rows"}})["childCount"], 4);
    EXPECT_EQ(StatusText(), "加了一行，共4行");
    Send({{"cmd", "tap"}, {"name", "btnClearRows"}});
    EXPECT_EQ(Send({{"cmd", "read"}, {"name", "rows"}})["childCount"], 0);
    // The name no longer resolves once the rows are cleared, so their labels are gone along with
    // the count.
    EXPECT_FALSE(Send({{"cmd", "read"}, {"name", "rowLabel"}})["ok"]);
}

TEST_F(GalleryDriver, KeysTreeAndFade)
{
    EXPECT_EQ(Send({{"cmd", "key"}, {"key", "1"}})["clicked"], "btnA");
    EXPECT_EQ(Send({{"cmd", "key"}, {"key", "2"}})["clicked"], "btnB");
    const json tree = Send({{"cmd", "tree"}});
    const std::string dump = tree.dump();
    EXPECT_NE(dump.find("\"galleryTitle\""), std::string::npos);
    EXPECT_EQ(dump.find("hiddenText"), std::string::npos);  // hidden panels are not listed

    Send({{"cmd", "tap"}, {"name", "btnFade"}});
    // Stops partway through the fade, when the panel must be both dimmed and still visible.
    Send({{"cmd", "seconds"}, {"s", 0.3}});
    const json fading = Send({{"cmd", "read"}, {"name", "picturePanel"}});
    // The default of 1.0 makes an answer without an opacity fail here.
    EXPECT_LT(fading.value("opacity", 1.0), 0.9);
    EXPECT_TRUE(fading["visible"]);
    Send({{"cmd", "seconds"}, {"s", 2}});
    // Once the fade is over, the answer has no opacity field at all.
    EXPECT_FALSE(Send({{"cmd", "read"}, {"name", "picturePanel"}}).contains("opacity"));
}

TEST_F(GalleryDriver, AnswersEveryBadLineAndGoesOn)
{
    const std::vector<std::string> bad = {
        "not json",
        "[1, 2]",
        "{\"cmd\": 5}",
        "{\"nocmd\": true}",
        "{\"cmd\": \"launch\"}",
        "{\"cmd\": \"tap\"}",
        "{\"cmd\": \"tap\", \"name\": 5}",
        "{\"cmd\": \"tap\", \"name\": \"hiddenText\"}",
        "{\"cmd\": \"tap\", \"x\": \"left\", \"y\": 3}",
        "{\"cmd\": \"read\", \"name\": \"\\u4e0d\\u5b58\\u5728\"}",
        "{\"cmd\": \"frames\", \"n\": \"many\"}",
        "{\"cmd\": \"frames\", \"n\": 1e300}",
        "{\"cmd\": \"seconds\", \"s\": -1}",
        "{\"cmd\": \"frames\", \"n\": 6254403}",  // hours of frames: a mistake, not a test
        "{\"cmd\": \"seconds\", \"s\": 601}",
        "{\"cmd\": \"key\", \"key\": \"ctrl\"}",
        "{\"cmd\": \"resize\", \"width\": 0, \"height\": 100}",
        "{\"cmd\": \"screenshot\"}",
        "{\"cmd\": \"screenshot\", \"path\": \"/no/such/folder/shot.png\"}",
        "{\"cmd\": \"screenshot\", \"path\": \"x.png\", \"width\": 99999, \"height\": 10}",
        "{\"cmd\": \"tap\", \"name\": \"\xff\xfe\"}",
    };
    for (const auto& line : bad) {
        // Sent raw, because Send takes a json value and could not carry lines that are not JSON or
        // not valid UTF-8.
        const auto answer = game.Ask(line);
        ASSERT_TRUE(answer) << line;
        // With exceptions turned off, a malformed answer comes back as a discarded value and can
        // be printed with the failure.
        const json j = json::parse(*answer, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << *answer;
        // The default is true, so an answer that leaves out ok fails as well.
        EXPECT_FALSE(j.value("ok", true)) << line << " -> " << *answer;
        EXPECT_FALSE(j.value("error", "").empty()) << line;
    }
    // The same process must still serve good requests after the whole list, and then exit with
    // code 0.
    EXPECT_TRUE(Send({{"cmd", "read"}, {"name", "statusText"}})["ok"]);
    EXPECT_TRUE(Send({{"cmd", "help"}})["commands"].contains("screenshot"));
    const test::Finished end = game.Finish();
    EXPECT_EQ(end.exitCode, 0) << end.err;
}

}  // namespace
