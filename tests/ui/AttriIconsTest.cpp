// The icon table: a picture per stat where one exists, the default otherwise, and the names
// the player reads.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "support/TempFolder.h"
#include "ui/widgets/AttriIcons.h"

namespace {

// Checks the icon table against a temporary content folder that each test fills for itself. A test
// puts the pictures it wants on disk, then adds the component to a scene whose resource lookup
// points at that folder, and compares the file names it gets back. The pictures must be there
// before Make, because iconUp and iconDown are read as plain fields straight after it.
class AttriIconsTest : public ::testing::Test {
protected:
    void Put(const std::string& name)
    {
        // An ofstream creates no folders, so without this the write would fail silently.
        std::filesystem::create_directories((content / name).parent_path());
        std::ofstream(content / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    }

    game::AttriIcons& Make()
    {
        return *scene.CreateObject("attriIcons").AddComponent<game::AttriIcons>();
    }

    std::string File(const std::optional<engine::widgets::Picture>& p) const
    {
        return p ? std::filesystem::path(p->file()).filename().string() : "none";
    }

    // Declaration order matters: the lookup takes this folder's path and the scene keeps a pointer
    // to the lookup, so they are destroyed in reverse.
    TempFolder content{"rd-attri"};
    engine::ResourceLookup resources{content.Path()};
    engine::Scene scene{engine::Services{nullptr, nullptr, nullptr, &resources}};
};

TEST_F(AttriIconsTest, OwnPictureElseTheDefault)
{
    for (const char* f : {"AttriImage/Attr_default.svg", "AttriImage/Icon_Up.svg", "AttriImage/Icon_Down.svg",
                          "AttriImage/Attr_Money.svg", "AttriImage/Attr_Relate.svg"}) {
        Put(f);
    }
    const game::AttriIcons& icons = Make();
    // Names match by exact case: "Money" finds its picture while "money" falls back to the
    // default.
    const struct {
        const char* stat;
        const char* file;
    } cases[] = {
        {"Money", "Attr_Money.svg"},   {"Relate", "Attr_Relate.svg"},  {"Luck", "Attr_default.svg"},
        {"money", "Attr_default.svg"}, {"Nonsense", "Attr_default.svg"}, {"", "Attr_default.svg"},
    };
    for (const auto& c : cases) EXPECT_EQ(File(icons.GetIcon(c.stat)), c.file) << c.stat;
    EXPECT_EQ(File(icons.iconUp), "Icon_Up.svg");
    EXPECT_EQ(File(icons.iconDown), "Icon_Down.svg");
}

TEST_F(AttriIconsTest, MissingPicturesAreNamedInTheLogAndGiveNothing)
{
    // Capturing has to start before Make, or warnings logged while the component is set up would
    // be missed.
    engine::LogCapture log;
    const game::AttriIcons& icons = Make();
    EXPECT_EQ(File(icons.GetIcon("Money")), "none");
    EXPECT_EQ(File(icons.iconUp), "none");
    const std::string root = content.Path().filename().string();
    EXPECT_TRUE(log.Contains("[AttriIcons] not found: " + root + "/AttriImage/Attr_default")) << root;
    EXPECT_TRUE(log.Contains("[AttriIcons] not found: " + root + "/AttriImage/Attr_WorkProgress"));
    // Default, up and down plus one per known stat: 3 + 29 = 32, so a repeated warning fails too.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u + game::AttriIcons::knownStats().size());
}

TEST(AttriIconsNames, DisplayNamesAndAliases)
{
    // Two stats may share a name; one without a name comes back unchanged.
    const struct {
        const char* stat;
        const char* name;
    } cases[] = {
        {"WorkStatus", "工作进度"}, {"WorkProgress", "工作进度"}, {"Power", "体力"},   {"Hunger", "体力"},
        {"Mood", "精力"},           {"Relate", "友好度"},         {"TimeCost", "时间"}, {"WorkDaySummary", "工作总评分"},
        {"Hygiene", "Hygiene"},     {"health", "health"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::AttriIcons::GetDisplayName(c.stat), c.name);
    EXPECT_EQ(game::AttriIcons::knownStats().size(), 29u);
}

}  // namespace
