/*
 * Checks how resource names are turned into files below a root folder, and which names are
 * refused. The first test asks the static name check alone. The others write real files into a
 * temporary folder and look them up through ReadText and FindPicture. Refused and missing names
 * both come back as nullopt, and the log tells them apart: a refusal leaves a warning, a missing
 * picture leaves nothing.
 */
#include "engine/ResourceLookup.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/TempFolder.h"

using engine::ResourceLookup;

TEST(ResourceLookup, RefusesNamesThatCouldLeaveTheFolder)
{
    // Backslashes and drive colons are refused too, though POSIX allows them in file names. The
    // last entry gives its length, 5 + 1 + 4 = 10, because a view built from the bare literal
    // would end at the null character and become the acceptable "alarm".
    const std::string_view refused[] = {
        "",
        "..",
        "../prefs.sqlite3",
        "EventIamge/../../etc/passwd",
        "EventIamge/..",
        "/etc/passwd",
        "EventIamge\\alarm",
        "C:alarm",
        "C:/Windows",
        std::string_view("alarm\0.png", 10),
    };
    for (const std::string_view name : refused) {
        EXPECT_FALSE(ResourceLookup::IsSafeName(name)) << '"' << name << '"';
    }
    // Two dots matter only as a whole path segment, so "a..b" and "..a/b" pass. "./x" passes
    // because it stays in the folder.
    const std::string_view accepted[] = {
        "alarm", "EventIamge/wd_h_alarm800", "SiteImage/在家.png", "a..b", "..a/b", "./x", "AttriImage",
    };
    for (const std::string_view name : accepted) EXPECT_TRUE(ResourceLookup::IsSafeName(name)) << name;
}

class ResourceLookupFolder : public ::testing::Test {
protected:
    // Writes the bytes unchanged, thanks to binary mode, and creates parent folders as needed. The
    // stream is a temporary, so the file is flushed and closed before Put returns and a lookup can
    // follow at once.
    void Put(const std::filesystem::path& relative, std::string_view bytes)
    {
        const auto p = folder / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Must stay declared before lookup, whose initializer calls folder.Path(); members are built
    // in declaration order.
    TempFolder folder;
    ResourceLookup lookup{folder.Path()};
};

TEST_F(ResourceLookupFolder, ReadsWholeFilesBelowTheRoot)
{
    // The null is added as a char, since text appended from a literal would stop at it. With the
    // CRLF and the multi-byte characters it shows that ReadText neither converts nor cuts the
    // content.
    const std::string table = std::string("id,title\r\n1,早上好") + '\0' + "tail";
    Put("Tables/events.csv", table);
    EXPECT_EQ(lookup.ReadText("Tables/events.csv"), table);
    EXPECT_EQ(lookup.ReadText("Tables/missing.csv"), std::nullopt);
    EXPECT_EQ(lookup.ReadText("Tables"), std::nullopt);  // a folder is not a file
    EXPECT_EQ(lookup.Root(), folder.Path());
}

TEST_F(ResourceLookupFolder, FindsPicturesWithOrWithoutExtension)
{
    Put("EventIamge/both.png", "png");
    Put("EventIamge/both.svg", "svg");
    Put("EventIamge/vector.svg", "svg");
    Put("SiteImage/在家.png", "png");

    // With both files present, the bare name "EventIamge/both" is expected to give the .png; the
    // .svg is found only when it is named or when no .png exists.
    struct Case {
        std::string_view name;
        std::optional<std::filesystem::path> found;
    } const cases[] = {
        {"EventIamge/both", folder / "EventIamge/both.png"},
        {"EventIamge/both.svg", folder / "EventIamge/both.svg"},
        {"EventIamge/vector", folder / "EventIamge/vector.svg"},
        {"EventIamge/vector.png", std::nullopt},  // an extension given is not swapped
        {"SiteImage/在家", folder / "SiteImage/在家.png"},
        {"EventIamge/missing", std::nullopt},
        {"EventIamge", std::nullopt},
    };
    engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(lookup.FindPicture(c.name), c.found) << c.name;
    EXPECT_TRUE(log.Lines().empty());  // missing pictures are the caller's to report
}

TEST_F(ResourceLookupFolder, DrawnFilesAreFoundAfterTheContentFolder)
{
    Put("content/Gallery/star.svg", "svg");
    Put("content/Gallery/both.png", "content");
    Put("drawn/Gallery/badge.png", "png");
    Put("drawn/Gallery/both.png", "drawn");
    // The second argument lists further roots, searched after the first. Gallery/both.png exists
    // in both, and the bytes read back show that the first root wins.
    const ResourceLookup content(folder / "content", {folder / "drawn"});

    EXPECT_EQ(content.FindPicture("Gallery/badge"), folder / "drawn/Gallery/badge.png");
    EXPECT_EQ(content.FindPicture("Gallery/star"), folder / "content/Gallery/star.svg");
    EXPECT_EQ(content.ReadText("Gallery/both.png"), "content");
    engine::LogCapture log;
    // The file exists and even lies in a searched root, so nullopt here can only come from the
    // refusal of "..".
    EXPECT_EQ(content.FindPicture("../drawn/Gallery/badge"), std::nullopt);  // still refused
}

TEST_F(ResourceLookupFolder, RefusedNameIsLoggedAndNotFound)
{
    // Really exists just outside the root used below, so the nullopt results cannot be put down to
    // a missing file.
    Put("secret.png", "png");
    const std::filesystem::path inner = folder / "content";
    std::filesystem::create_directories(inner);
    const ResourceLookup content(inner);

    engine::LogCapture log;
    EXPECT_EQ(content.FindPicture("../secret"), std::nullopt);
    // The 14 characters include the newline, which must show up in the log as \x0a so that a name
    // cannot break a log line in two.
    EXPECT_EQ(content.ReadText(std::string_view("../secret.png\n", 14)), std::nullopt);
    EXPECT_EQ(content.FindPicture((folder / "secret.png").string()), std::nullopt);
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("ResourceLookup: refused path \"../secret\""));
    EXPECT_TRUE(log.Contains("ResourceLookup: refused path \"../secret.png\\x0a\""));
}
