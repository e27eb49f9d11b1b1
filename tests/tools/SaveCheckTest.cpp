// The saved games of a profile checked against an edited copy of the content: a save on a
// card the edit removed, one on a card it moved, a slot whose held request and colleague are
// gone; the profile's files stay as they were, byte for byte.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SaveManager.h"
#include "data/SaveSlotInfo.h"
#include "engine/Json.h"
#include "engine/ProfileFolder.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/Text.h"
#include "support/TempFolder.h"
#include "tools/SaveCheck.h"

namespace {

using game::SaveManager;
namespace fs = std::filesystem;

// Reads in binary mode so that no line ending is translated and a comparison is exact. A file that
// cannot be opened gives an empty string.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Keyed by file name, so the order in which the folder is listed does not matter, and comparing
// two maps shows a file added, removed or changed.
std::map<std::string, std::string> Files(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = Bytes(e.path());
    return files;
}

// The day and time set here are what the reports must print as "day 3, 10:30". An empty card id
// makes a save that stands on no card.
game::SaveData SaveOn(std::string card)
{
    game::SaveData save;
    save.currentDay = 3;
    save.currentHour = 10;
    save.currentMinute = 30;
    save.money = save.health = save.spirit = save.power = 80;
    save.currentEventId = std::move(card);
    return save;
}

// The shipped tables with one card taken out and another moved to the end; the ids of both.
struct EditedContent {
    TempFolder folder{"rd-saves-content"};
    std::string removed, moved;

    EditedContent()
    {
        // Scenes and endings are copied unchanged; only the events table is rewritten. It must
        // have more than 120 lines, as two are picked by index.
        const fs::path shipped = RD_CONTENT_DIR;
        fs::copy(shipped / "scenes", folder / "scenes", fs::copy_options::recursive);
        fs::create_directories(folder / "tables");
        fs::copy(shipped / "tables/endings.csv", folder / "tables/endings.csv");
        const std::string table = Bytes(shipped / "tables/events.csv");
        std::vector<std::string> lines;
        for (const std::string_view line : engine::text::Split(table, '\n')) lines.emplace_back(line);
        // The id is the second field. Splitting at plain commas is enough for it, because only the
        // field before it matters, whatever commas later texts hold.
        const auto idOf = [](const std::string& line) { return std::string(engine::text::Split(line, ',')[1]); };
        removed = idOf(lines[100]);
        moved = idOf(lines[120]);
        // Copied before the erasures, which shift or destroy the lines.
        const std::string movedLine = lines[120];
        lines.erase(lines.begin() + 120);
        lines.erase(lines.begin() + 100);
        std::ofstream out(folder / "tables/events.csv", std::ios::binary);
        for (const std::string& line : lines) {
            // A table ending in a newline splits into a last empty piece, which would otherwise
            // become a blank line before the moved card.
            if (!line.empty()) out << line << "\n";
        }
        out << movedLine << "\n";
    }
};

TEST(SaveCheck, ReportsEachSaveAgainstTheEditedTablesAndWritesNothing)
{
    EditedContent content;
    TempFolder profile("rd-saves");
    {
        // The inner scope closes the store before the files are read, so the snapshot below is not
        // taken under an open database.
        engine::SqlitePreferenceStore store(profile / engine::PREFS_FILE_NAME);
        // The automatic save is stored as bare save data, while each slot wraps it in a
        // SaveSlotInfo.
        store.SetString(SaveManager::SAVE_KEY, engine::json::Write(SaveOn(content.removed)));
        game::SaveSlotInfo moved;
        moved.data = SaveOn(content.moved);
        store.SetString(SaveManager::SLOT_PREFIX + "1", engine::json::Write(moved));
        game::SaveSlotInfo held;
        held.data = SaveOn("");
        // This save has no card, so the held request and the colleague npc_left are what the check
        // can miss; npc101 must not be reported.
        held.data.resumeRequest = "long_gone_request";
        held.data.npcAffinities = {{"npc101", 10}, {"npc_left", 5}};
        // Slot 2 is left empty on purpose of the numbering: the third report must still be called
        // "slot 3".
        store.SetString(SaveManager::SLOT_PREFIX + "3", engine::json::Write(held));
        ASSERT_TRUE(store.Flush());
    }
    const auto before = Files(profile.Path());

    const tools::SavesCheck check = tools::CheckSaves(profile.Path(), content.folder.Path());

    // Compared before the assertions that can end the test, so a changed profile is reported even
    // when the check itself fails.
    EXPECT_EQ(Files(profile.Path()), before);
    ASSERT_TRUE(check.problem.empty()) << check.problem;
    ASSERT_EQ(check.saves.size(), 3u) << tools::DescribeSaves(check);
    const tools::SaveReport& removed = check.saves[0];
    EXPECT_EQ(removed.name, "the automatic save");
    EXPECT_EQ(removed.when, "day 3, 10:30");
    EXPECT_EQ(removed.gone, std::vector<std::string>{"card \"" + content.removed + "\""});
    EXPECT_NE(removed.landsOn.find("the site's next request"), std::string::npos) << removed.landsOn;
    const tools::SaveReport& moved = check.saves[1];
    // A moved card keeps its id, so the save must land on it as before, wherever its row now
    // stands.
    EXPECT_TRUE(moved.AsSaved()) << tools::DescribeSaves(check);
    EXPECT_EQ(moved.landsOn, "card \"" + content.moved + "\"");
    const tools::SaveReport& held = check.saves[2];
    EXPECT_EQ(held.name, "slot 3");
    EXPECT_EQ(held.gone, (std::vector<std::string>{"held request \"long_gone_request\"", "colleague \"npc_left\""}));
    const std::string described = tools::DescribeSaves(check);
    EXPECT_NE(described.find("the automatic save (day 3, 10:30): card \"" + content.removed +
                             "\" is gone; saved on card"),
              std::string::npos)
        << described;
}

TEST(SaveCheck, AFolderWithoutAStoreIsOneLine)
{
    TempFolder empty("rd-saves");
    const tools::SavesCheck check = tools::CheckSaves(empty.Path(), RD_CONTENT_DIR);
    EXPECT_NE(check.problem.find("no prefs.sqlite3 in"), std::string::npos) << check.problem;
    // Looking for a store must not create one in the folder.
    EXPECT_TRUE(fs::is_empty(empty.Path()));
}

}  // namespace
