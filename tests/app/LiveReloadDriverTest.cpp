// The tables read again while a run goes on, through the driver on a copy of the content: an
// edited text is drawn on the card on screen with the day, the clock and the stats as they were,
// and a save of the endings table is seen as well;
// a table with a lint error is refused, the old text stays and the notice says why; a card
// removed while it is on screen is named and the day goes on with another.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

constexpr const char* FIRST_CARD = "wd_h_alarm800";
constexpr const char* NEW_TEXT = "闹钟响到第五遍，你把它按进了枕头底下。工作群的未读已经涨到四十二条。";

class LiveReload : public ::testing::Test {
protected:
    LiveReload()
    {
        std::filesystem::copy(RD_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    }

    void Start(bool watch)
    {
        std::vector<std::string> args{RD_GAME_EXE, "--drive", "--no-save", "--seed", "1",
                                      "--content", content.string(), "--profile", profile.Path().string()};
        if (watch) args.push_back("--watch");
        game = std::make_unique<test::GameProcess>(args);
        // From the menu through the introduction to the day's first card.
        for (int i = 0; i < 20 && !Read("eventPanel").value("visible", false); ++i) {
            ASSERT_TRUE(Ask({{"cmd", "answer"}, {"policy", "careful"}}).value("ok", false));
        }
        ASSERT_TRUE(Read("eventPanel").value("visible", false));
    }

    json Ask(const json& request)
    {
        const auto line = game->Ask(request.dump(), 60000);
        return line ? json::parse(*line) : json{{"ok", false}, {"error", "no answer"}};
    }
    json Read(const std::string& name) { return Ask({{"cmd", "read"}, {"name", name}}); }
    std::string Text(const std::string& name) { return Read(name).value("text", std::string("(missing)")); }

    // What a reload must leave as it was: the strip's date, clock, salary and every stat.
    std::vector<std::string> Run()
    {
        std::vector<std::string> shown;
        for (const char* name : {"dateText", "timeText", "salaryText"}) shown.push_back(Text(name));
        for (int bar = 0; bar < 8; ++bar) shown.push_back(Text("statBar" + std::to_string(bar) + "Value"));
        return shown;
    }

    std::filesystem::path Events() const { return content / "tables" / "events.csv"; }
    void WriteEvents(const std::string& table) const { std::ofstream(Events(), std::ios::binary) << table; }

    // The table with every line of `id` passed to `edit`; an empty result drops the line.
    std::string EditedRow(const std::string& id, const std::function<std::string(std::string)>& edit) const
    {
        std::istringstream in(test::ReadFile(Events()));
        std::string out, line;
        while (std::getline(in, line)) {
            if (line.find("," + id + ",") != std::string::npos) line = edit(line);
            if (!line.empty()) out += line + "\n";
        }
        return out;
    }

    TempFolder folder;
    TempFolder profile;
    std::filesystem::path content = folder / "content";
    std::unique_ptr<test::GameProcess> game;
};

TEST_F(LiveReload, AnEditedTextIsDrawnOnTheCardAndABrokenTableKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(Start(true));
    const std::string oldText = Text("eventDescText");
    const std::vector<std::string> before = Run();

    WriteEvents(EditedRow(FIRST_CARD, [&](std::string line) {
        const auto at = line.find(oldText);
        return at == std::string::npos ? line : line.replace(at, oldText.size(), NEW_TEXT);
    }));
    const json taken = Ask({{"cmd", "reloadTables"}, {"wait", 20}});
    ASSERT_TRUE(taken.value("ok", false)) << taken.dump();
    EXPECT_TRUE(taken["taken"].get<bool>());
    EXPECT_TRUE(taken["vanished"].empty());
    EXPECT_EQ(Text("eventDescText"), NEW_TEXT);
    EXPECT_TRUE(Read("eventPanel").value("visible", false));
    EXPECT_EQ(Run(), before);

    // The endings table is followed too: an editor's save of it reloads.
    const std::filesystem::path endings = content / "tables" / "endings.csv";
    const std::string endingsTable = test::ReadFile(endings);
    std::ofstream(endings, std::ios::binary) << endingsTable;
    const json again = Ask({{"cmd", "reloadTables"}, {"wait", 20}});
    ASSERT_TRUE(again.value("ok", false)) << again.dump();
    EXPECT_TRUE(again["taken"].get<bool>());
    EXPECT_EQ(Text("eventDescText"), NEW_TEXT);

    // A row of five fields is a lint error: the table is refused as a whole.
    WriteEvents(test::ReadFile(Events()) + "99999,wd_broken,,,Chained\n");
    const json refused = Ask({{"cmd", "reloadTables"}, {"wait", 20}});
    ASSERT_TRUE(refused.value("ok", false)) << refused.dump();
    EXPECT_FALSE(refused["taken"].get<bool>());
    EXPECT_NE(refused["error"].get<std::string>().find("tables/events.csv:"), std::string::npos) << refused.dump();
    EXPECT_EQ(Text("eventDescText"), NEW_TEXT);
    EXPECT_TRUE(Read("reloadNotice").value("visible", false));
    const std::string notice = Text("reloadNoticeText");
    EXPECT_NE(notice.find("先用旧的顶着"), std::string::npos) << notice;
    EXPECT_NE(notice.find("tables/events.csv:"), std::string::npos) << notice;
    EXPECT_EQ(Run(), before);
}

TEST_F(LiveReload, ACardRemovedWhileOnScreenIsNamedAndTheDayGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(Start(false));
    const std::string day = Text("dateText");
    const std::string title = Text("eventTitleText");

    WriteEvents(EditedRow(FIRST_CARD, [](const std::string&) { return std::string(); }));
    const json reloaded = Ask({{"cmd", "reloadTables"}});
    ASSERT_TRUE(reloaded.value("ok", false)) << reloaded.dump();
    EXPECT_TRUE(reloaded["taken"].get<bool>());
    EXPECT_EQ(reloaded["vanished"], json::array({FIRST_CARD}));
    EXPECT_NE(Text("reloadNoticeText").find(FIRST_CARD), std::string::npos) << Text("reloadNoticeText");
    EXPECT_EQ(Text("dateText"), day);
    EXPECT_TRUE(Read("eventPanel").value("visible", false)) << "the day goes on with the next card";
    EXPECT_NE(Text("eventTitleText"), title);

    // Without --watch nothing is waited for.
    const json wait = Ask({{"cmd", "reloadTables"}, {"wait", 1}});
    EXPECT_FALSE(wait.value("ok", true));
    EXPECT_NE(wait.value("error", std::string()).find("--watch"), std::string::npos) << wait.dump();
}

}  // namespace
