// Screenshots of shipped cards of every family, as a player meets them on the phone: each card
// is the shipped row itself, chained behind the morning alarm so that one morning shows them
// all with their real titles, texts, choices, sites and pictures.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenShotTest.h"
#include "engine/Text.h"
#include "event/EventColumns.h"

namespace {

namespace text = engine::text;

using namespace game::event_column;
namespace choice = game::choice_column;

constexpr std::size_t YES_NEXT = YES_FIRST + choice::NEXT_EVENT, NO_NEXT = NO_FIRST + choice::NEXT_EVENT;
constexpr std::size_t YES_RELATION = YES_FIRST + choice::NPC_RELATION, NO_RELATION = NO_FIRST + choice::NPC_RELATION;

struct Card {
    const char* family;
    const char* eventId;
};

// One card of each family a player meets, in the order of the chain.
const Card CARDS[] = {
    {"special", "sp_first_day"},       {"work", "work_blockout"},        {"first-meeting", "meet_npc100"},
    {"lunch", "lunch_malatang"},       {"affinity", "affinity_100_20"},  {"romance", "affinity_100_s3"},
    {"fortune", "fortune_koi"},        {"warning", "w143_cough"},        {"dinner", "dinner_noodles"},
    {"mall", "mall_game_store"},       {"park", "park_boat"},            {"layoff", "sp_layoff_talk"},
};

using Row = std::vector<std::string>;

std::map<std::string, Row> ShippedRows(std::string& header)
{
    std::ifstream in(std::filesystem::path(RD_CONTENT_DIR) / "tables" / "events.csv");
    std::map<std::string, Row> rows;
    std::string line;
    std::getline(in, header);
    while (std::getline(in, line)) {
        Row fields;
        for (std::string_view f : text::Split(line, ',')) fields.emplace_back(f);
        if (fields.size() > CONDITION) rows.emplace(fields[EVENT_ID], std::move(fields));
    }
    return rows;
}

// The fixture's events table: the alarm, then every card in turn whatever the answer. Cards
// are reached by id only (no time, no pool, no condition), and no colleague's affinity moves,
// so no milestone or timed card steps in between.
std::string ChainFixture()
{
    const std::string fixture = "cards";
    std::string header;
    std::map<std::string, Row> shipped = ShippedRows(header);
    std::vector<Row> chain{shipped.at("wd_h_alarm800")};
    for (const Card& card : CARDS) chain.push_back(shipped.at(card.eventId));
    std::ofstream out(std::filesystem::path(RD_UI_FIXTURE_CONTENT) / fixture / "tables" / "events.csv");
    out << header << '\n';
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Row& row = chain[i];
        const std::string next = i + 1 < chain.size() ? chain[i + 1][EVENT_ID] : "!DAY_END";
        row[YES_NEXT] = row[NO_NEXT] = next;
        row[CATEGORY] = row[TRIGGER_TIME] = row[CONDITION] = "";
        row[YES_RELATION] = row[NO_RELATION] = "";
        if (row[TRIGGER_TYPE] != "Fortune") row[TRIGGER_TYPE] = "Chained";
        for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << row[c];
        out << '\n';
    }
    return fixture;
}

class ShippedCardShots : public test::ScreenShotTest {
protected:
    test::DayScreenDriver d{ChainFixture()};
};

TEST_F(ShippedCardShots, EveryFamilyOfCardFitsThePhone)
{
    std::string header;
    const std::map<std::string, Row> shipped = ShippedRows(header);
    d.Answer();  // the alarm
    for (const Card& card : CARDS) {
        SCOPED_TRACE(card.eventId);
        const Row& row = shipped.at(card.eventId);
        if (d.Visible("npcInfoPanel")) {
            CheckState(d, std::string("card-") + card.family + "-introduction");
            ASSERT_TRUE(d.Tap("npcInfoCloseBtn"));
        }
        ASSERT_EQ(d.Text("eventTitleText"), row[TITLE]);
        EXPECT_EQ(d.Visible("eventNpcNameText"), !row[NPC].empty());
        CheckState(d, std::string("card-") + card.family);
        if (row[TRIGGER_TYPE] == "Fortune") {
            ASSERT_TRUE(d.Tap("btnRandom"));
            CheckState(d, "card-fortune-draw");
            ASSERT_TRUE(d.Tap("btnCloseResult"));
            d.Frames(1);
        } else {
            // A choice the money cannot pay for is greyed out; the other one goes on.
            d.Answer(d.Interactable("btnYes") ? "btnYes" : "btnNo");
        }
    }
}

}  // namespace
