// What the shipped events table holds: enough of every kind of card that a player does not
// meet a repeat for weeks, and no reference that leads nowhere.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "event/EventManager.h"

namespace {

using game::EventData;
using game::EventPtr;
namespace text = engine::text;

// Loads the shipped card table into a small scene whose one object carries an EventManager, then
// checks the rows as data without playing a day. The fixture is built anew for each test, so the
// tests share no state. Some checks ask the manager for a category's count or for a card by its
// id; the others walk allEvents and collect titles, texts, ids, numbers or flag keys, so that a
// clash or a dangling reference is reported with the card's id.
class ShippedEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is set inside the load callback, while the scene is still being built. No tick
        // follows, so the tests rely on the table being filled by the time Load returns.
        scene.Load([](engine::Scene& s) {
            s.CreateObject("GameManagers").AddComponent<game::EventManager>()->eventCsv = "tables/events.csv";
        });
        events = scene.Find("GameManagers")->GetComponent<game::EventManager>();
    }

    // Takes a plain function pointer, so a lambda passed here cannot capture anything.
    int Count(bool (*kind)(const EventData&)) const
    {
        int n = 0;
        for (const EventPtr& e : events->Table().allEvents) n += kind(*e) ? 1 : 0;
        return n;
    }

    // Declared before the scene, which is handed its address: members are destroyed in reverse
    // order, so the lookup outlives the scene.
    engine::ResourceLookup lookup{RD_CONTENT_DIR};
    engine::Scene scene{engine::Services{.resources = &lookup}};
    game::EventManager* events = nullptr;
};

// Flag keys that a condition tests ("flag:key==value" clauses).
std::set<std::string> FlagsRead(std::string_view condition)
{
    std::set<std::string> keys;
    // For "flag:met==1&day>3" the second clause is skipped and the first loses its five-character
    // prefix and everything from "==", leaving "met". A flag clause without "==" would keep its
    // whole remainder as the key.
    for (std::string_view clause : text::Split(condition, '&')) {
        clause = text::Trim(clause);
        if (!clause.starts_with("flag:")) continue;
        clause.remove_prefix(5);
        keys.emplace(text::Trim(clause.substr(0, clause.find("=="))));
    }
    return keys;
}

TEST_F(ShippedEvents, HoldEnoughOfEveryCategory)
{
    struct Need {
        const char* category;
        int atLeast;
    };
    const Need needs[] = {
        {"111", 60}, {"120", 12}, {"123", 12}, {"109", 8},  {"141", 2}, {"142", 2}, {"143", 2},
        {"144", 2},  {"151", 2},  {"152", 2},  {"153", 2},  {"154", 2}, {"201", 25}, {"301", 6},
    };
    for (const Need& need : needs) {
        EXPECT_GE(events->GetCategoryCount(need.category), need.atLeast) << "category " << need.category;
    }
    // The two categories are counted together, so one may be thin if the other makes up the ten.
    EXPECT_GE(events->GetCategoryCount("129") + events->GetCategoryCount("130"), 10) << "late-evening cards";
}

TEST_F(ShippedEvents, HoldEnoughOfEveryKind)
{
    EXPECT_GE(Count([](const EventData& e) { return e.isSpecial; }), 12) << "special events";
    EXPECT_GE(Count([](const EventData& e) {
                  return !e.yesOption.yesCondition.empty() && !e.yesOption.yesFailText.empty();
              }),
              20)
        << "yes conditions with a failure text";
    // The prefix test also accepts longer category names that begin with 301.
    EXPECT_EQ(Count([](const EventData& e) {
                  return e.triggerType == game::EventTriggerType::Fortune && !e.category.starts_with("301");
              }),
              0)
        << "a fortune card outside the fortune category is never drawn";

    // A flag pair: one card sets the flag, a later card's condition reads it.
    std::set<std::string> set;
    std::set<std::string> read;
    for (const EventPtr& e : events->Table().allEvents) {
        // "a:1;b:2" gives the keys a and b. An item that does not split into exactly two parts is
        // ignored, so a card reading its flag fails the last check below.
        for (std::string_view item : text::Split(e->flagSet, ';')) {
            const auto parts = text::Split(item, ':');
            if (parts.size() == 2) set.emplace(text::Trim(parts[0]));
        }
        for (const std::string& key : FlagsRead(e->condition)) read.insert(key);
    }
    int pairs = 0;
    // Counts distinct keys, not cards: a flag set by three cards and read by two is one pair.
    for (const std::string& key : set) pairs += read.count(key) ? 1 : 0;
    EXPECT_GE(pairs, 15) << "flags set by one card and read by another";
    // Checked in one direction only; a flag that is set and never read passes.
    for (const std::string& key : read) EXPECT_TRUE(set.count(key)) << "flag " << key << " is read but never set";
}

TEST_F(ShippedEvents, NoTwoCardsAlike)
{
    std::map<std::string, std::string> titles;
    std::map<std::string, std::string> texts;
    for (const EventPtr& e : events->Table().allEvents) {
        // When the title is already there, emplace leaves the map alone and returns the existing
        // entry, so the message can name the card that had it first. Two empty titles count as
        // alike too.
        const auto title = titles.emplace(e->eventTitle, e->eventId);
        EXPECT_TRUE(title.second) << e->eventId << " has the title of " << title.first->second;
        const auto des = texts.emplace(e->eventDes, e->eventId);
        EXPECT_TRUE(des.second) << e->eventId << " has the text of " << des.first->second;
    }
}

// A repeated id lets the later row shadow the earlier one in lookups while both stay in their
// pools, and a repeated number makes a designer's "row 18" ambiguous.
TEST_F(ShippedEvents, EveryIdAndNumberIsUsedOnce)
{
    std::map<std::string, int> ids;
    std::map<int, std::string> numbers;
    for (const EventPtr& e : events->Table().allEvents) {
        EXPECT_GT(e->id, 0) << e->eventId << " has no number";
        const auto id = ids.emplace(e->eventId, e->id);
        EXPECT_TRUE(id.second) << e->eventId << " is used by rows " << id.first->second << " and " << e->id;
        const auto number = numbers.emplace(e->id, e->eventId);
        EXPECT_TRUE(number.second) << "number " << e->id << " is used by " << number.first->second << " and "
                                   << e->eventId;
    }
}

TEST_F(ShippedEvents, EveryNextIdLeadsSomewhere)
{
    // Next ids that are accepted as they stand, without looking for a card of that name in the
    // table.
    const std::set<std::string> specialIds = {"!DAY_END", "!WORK_SUMMARY", "!OFF_WORK", "?DINNER", "?PUNCH",
                                              "?OT",      "?SLEEP_CHECK",  "?SLEEP",    "?FORTUNE", "?QUIT_CHECK",
                                              "!LAID_OFF"};
    // Warnings and affinity events may name no next event: the day resumes where they stepped in.
    const std::set<std::string> resuming = {"141", "142", "143", "151", "152", "153"};
    for (const EventPtr& e : events->Table().allEvents) {
        const bool fortune = e->triggerType == game::EventTriggerType::Fortune;
        for (const game::ChoiceOption* option : {&e->yesOption, &e->noOption}) {
            // A choice without a result text is skipped whole, so its next id is not checked
            // either.
            if (option->resultText.empty()) continue;
            const std::string& next = option->nextEventId;
            SCOPED_TRACE(e->eventId + " → " + next);
            if (next.empty()) {
                // A fortune card must name a next event even if its category or id would otherwise
                // excuse it.
                EXPECT_TRUE((resuming.count(e->category) || e->eventId.starts_with("affinity_")) && !fortune);
            } else if (next.starts_with("CAT:")) {
                // "CAT:111" leaves "111" after the four-character prefix, and that category needs
                // at least one card.
                EXPECT_GT(events->GetCategoryCount(next.substr(4)), 0);
            } else if (!specialIds.count(next)) {
                EXPECT_NE(events->GetEventById(next), nullptr);
            }
        }
    }
}

}  // namespace
