/*
 * Checks which folder engine::ResolveProfileFolder picks and whether that folder exists
 * afterwards. Before each test body the fixture points HOME into a temporary folder and unsets
 * XDG_DATA_HOME, so the default lookups stay away from real user data. The tests then set
 * XDG_DATA_HOME or pass a folder of their own and compare the returned path. Environment variables
 * belong to the whole process, so the destructor puts both back for later tests.
 */
#include "engine/ProfileFolder.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

// Runs a test with HOME and XDG_DATA_HOME of its own, restoring them afterwards.
class ProfileFolderEnv : public ::testing::Test {
protected:
    ProfileFolderEnv()
    {
        // Must run before the setenv calls below. The value is copied into a string because a
        // later setenv may invalidate the pointer getenv returned.
        for (auto& [name, old] : _saved) {
            if (const char* v = std::getenv(name)) old = v;
        }
        setenv("HOME", (folder / "home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    ~ProfileFolderEnv() override
    {
        // The optional keeps unset apart from empty, so a variable that did not exist is removed
        // again and not left behind as "".
        for (const auto& [name, old] : _saved) {
            if (old) {
                setenv(name, old->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

    TempFolder folder;

private:
    std::pair<const char*, std::optional<std::string>> _saved[2] = {{"HOME", {}}, {"XDG_DATA_HOME", {}}};
};

}  // namespace

TEST_F(ProfileFolderEnv, OverrideWinsAndIsCreated)
{
    // Set so that the override has a competitor to win against.
    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    const auto dir = folder / "profiles" / "test one";
    EXPECT_EQ(engine::ResolveProfileFolder(dir), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(ProfileFolderEnv, XdgDataHomeThenHome)
{
    const auto home = folder / "home" / ".local" / "share" / "rookie-designer";
    const auto xdg = folder / "xdg" / "rookie-designer";

    EXPECT_EQ(engine::ResolveProfileFolder(std::nullopt), home);
    EXPECT_TRUE(std::filesystem::is_directory(home));

    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    EXPECT_EQ(engine::ResolveProfileFolder(std::nullopt), xdg);
    EXPECT_TRUE(std::filesystem::is_directory(xdg));

    // Relative and empty values do not count.
    for (const char* ignored : {"relative/data", ""}) {
        setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(engine::ResolveProfileFolder(std::nullopt), home) << '"' << ignored << '"';
    }
    // An empty path counts as no override. XDG_DATA_HOME is still "" from the last pass of the
    // loop, so the folder under HOME is expected.
    EXPECT_EQ(engine::ResolveProfileFolder(std::filesystem::path()), home);
}

TEST_F(ProfileFolderEnv, UncreatableFolderIsReported)
{
    // A regular file sits where a parent folder is needed, so creation fails whatever the user's
    // permissions. The caller still gets the path back, with exactly one error logged.
    std::ofstream(folder / "file") << "x";
    const auto dir = folder / "file" / "profile";
    engine::LogCapture log;
    EXPECT_EQ(engine::ResolveProfileFolder(dir), dir);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(dir.string()));
}
