// Rasterised pictures kept between starts: a kept picture draws exactly what rasterising
// draws, an edited picture is rasterised again, a damaged kept file is replaced, a folder
// that cannot be written changes nothing on screen, and the folder holds a bounded number.

#include "render/RasterCache.h"

#include <SDL_image.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/widgets/Image.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

using namespace engine::widgets;

namespace {

using test::PrintTo;

// The left half takes the given colour. The half-transparent circle adds blended and edge pixels,
// so an exact comparison of two drawings covers more than flat areas.
std::string Svg(const char* fill)
{
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                       "<rect width='40' height='20' fill='#F4F1EA'/><rect width='20' height='20' fill='") +
           fill + "'/><circle cx='30' cy='10' r='8' fill='#00C000' fill-opacity='0.5'/></svg>";
}

// The caller owns the surface and has to release it with SDL_FreeSurface.
SDL_Surface* Filled(int w, int h, Uint32 argb)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}

std::size_t FilesIn(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::size_t n = 0;
    // With the error code, a folder that does not exist counts as zero files instead of throwing.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

class RasterCacheTest : public RenderFixture {
protected:
    // The picture file drawn into a fresh 400×200 target, kept in `keptIn` (none when empty).
    std::vector<Uint32> Draw(const std::filesystem::path& keptIn)
    {
        // Tree and renderer are new on each call, so a picture rasterised by an earlier call can
        // come back only through the folder.
        WidgetTree tree;
        auto& image = tree.root().AddChild<Image>("picture");
        image.SetLayout(RectLayout::At({0, 0}, {720, 360}));
        image.SetPicture(Picture(picture.string()));
        render::OffscreenRenderer target(*glyphs, 400, 200);
        if (!keptIn.empty()) target.renderer().pictures().KeepRasterisedIn(keptIn);
        target.Draw(tree);
        SDL_Surface* s = target.surface();
        std::vector<Uint32> pixels(static_cast<std::size_t>(s->w) * s->h);
        // Copied row by row because a surface's pitch may be larger than its width times four;
        // padding bytes must not enter the comparison.
        for (int y = 0; y < s->h; ++y) std::memcpy(&pixels[static_cast<std::size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 4u);
        return pixels;
    }

    // Declared before the two paths, whose initialisers use it. Neither path exists yet when a
    // test begins.
    TempFolder folder;
    std::filesystem::path picture = folder / "office.svg";
    std::filesystem::path kept = folder / "cache";
};

TEST_F(RasterCacheTest, AKeptPictureDrawsWhatRasterisingDrawsUntilThePictureChanges)
{
    std::ofstream(picture) << Svg("#D03030");
    const std::vector<Uint32> rasterised = Draw({});
    EXPECT_EQ(Draw(kept), rasterised);  // rasterised, then kept
    ASSERT_EQ(FilesIn(kept), 1u);
    EXPECT_EQ(Draw(kept), rasterised);  // read back
    EXPECT_EQ(FilesIn(kept), 1u);

    // The new colour has as many characters as the old one, so the file keeps its length and its
    // size alone cannot reveal the edit.
    std::ofstream(picture) << Svg("#3050D0");
    const std::vector<Uint32> edited = Draw({});
    ASSERT_NE(edited, rasterised);
    EXPECT_EQ(Draw(kept), edited);
    // The edited picture gets a file of its own; the one kept for the earlier content stays beside
    // it.
    EXPECT_EQ(FilesIn(kept), 2u);
}

struct Damage {
    std::string name;
    std::string bytes;  // what lies under the picture's name; "other size" writes a real PNG
};

class RasterCacheDamage : public RasterCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RasterCacheDamage, IsRasterisedAgainAndReplaced)
{
    std::ofstream(picture) << Svg("#D03030");
    const std::vector<Uint32> rasterised = Draw(kept);
    ASSERT_EQ(FilesIn(kept), 1u);
    // The check above guarantees one entry, so dereferencing the iterator is valid and the entry
    // is the kept picture.
    const std::filesystem::path file = std::filesystem::directory_iterator(kept)->path();
    if (GetParam().name == "other_size") {
        // This file decodes without error and differs from the right one in width, 41 instead of
        // 40 or whatever size was drawn, so a successful load is not enough to accept it.
        SDL_Surface* other = Filled(41, 20, 0xFF000000);
        ASSERT_EQ(IMG_SavePNG(other, file.c_str()), 0);
        SDL_FreeSurface(other);
    } else {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << GetParam().bytes;
    }
    EXPECT_EQ(Draw(kept), rasterised);  // drawn again, and kept anew
    // Reading the same path again shows that the file itself was replaced: damaged bytes would
    // fail to load, and the foreign picture would still be 41 wide.
    SDL_Surface* readBack = IMG_Load(file.c_str());
    ASSERT_NE(readBack, nullptr);
    EXPECT_NE(readBack->w, 41);
    SDL_FreeSurface(readBack);
    EXPECT_EQ(Draw(kept), rasterised);
}

// Yields the first half of a real PNG, so the signature is intact and the data breaks off later.
// It runs while the parameter list is built, before the suite's set-up, and so cannot use the
// fixture's shared objects.
std::string TruncatedPng()
{
    TempFolder scratch;
    SDL_Surface* s = Filled(40, 20, 0xFFD03030);
    IMG_SavePNG(s, (scratch / "a.png").c_str());
    SDL_FreeSurface(s);
    std::ifstream in(scratch / "a.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.substr(0, bytes.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Kept, RasterCacheDamage,
                         ::testing::Values(Damage{"empty", ""}, Damage{"garbage", std::string(300, '\x5a')},
                                           Damage{"truncated", TruncatedPng()}, Damage{"other_size", ""}),
                         CaseName());

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenStillShowsThePicture)
{
    std::ofstream(picture) << Svg("#D03030");
    // A regular file at this path makes creating the folder fail whatever rights the user has,
    // which removing write permission would not do for root.
    std::ofstream(kept) << "a file where the folder would be";
    const std::vector<Uint32> rasterised = Draw({});
    EXPECT_EQ(Draw(kept), rasterised);
    EXPECT_EQ(Draw(kept), rasterised);
    EXPECT_TRUE(std::filesystem::is_regular_file(kept));
}

TEST_F(RasterCacheTest, TheFolderKeepsTheNewestFiles)
{
    render::RasterCache cache(kept);
    // The width is part of what selects the file, so each i has its own path, the same one that
    // Store writes for a surface of that width.
    const auto size = [&cache](int i) { return cache.FileFor("office.svg", "<svg/>", 10 + i, 10); };
    const auto start = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Three above the limit, so exactly files 0, 1 and 2 have to go.
    const int stored = static_cast<int>(render::RasterCache::MAX_FILES) + 3;
    for (int i = 0; i < stored; ++i) {
        SDL_Surface* s = Filled(10 + i, 10, 0xFF000000);
        cache.Store("office.svg", "<svg/>", s);
        SDL_FreeSurface(s);
        // Files stored in quick succession could share a timestamp, so each gets a known age.
        // Starting an hour back leaves a newly stored file newer than those already stamped, as
        // long as there are fewer than 3600. The call throws when the file is missing, so a Store
        // that wrote nothing fails here.
        std::filesystem::last_write_time(size(i), start + std::chrono::seconds(i));  // one a second
    }
    EXPECT_EQ(FilesIn(kept), render::RasterCache::MAX_FILES);
    for (int oldest : {0, 1, 2}) EXPECT_FALSE(std::filesystem::exists(size(oldest))) << oldest;
    for (int newer : {3, stored - 1}) EXPECT_TRUE(std::filesystem::exists(size(newer))) << newer;
}

}  // namespace
