#pragma once
// The events table's columns, numbered from 0 as a row splits at its commas. The reader, the
// content linter and the tests name a column only through these.

#include <cstddef>

namespace game {

// Within each choice's fifteen columns.
namespace choice_column {
inline constexpr std::size_t RESULT_TEXT = 0;
inline constexpr std::size_t DES = 1;
inline constexpr std::size_t TIME_COST = 2;
inline constexpr std::size_t IMAGE = 3;
inline constexpr std::size_t NEXT_EVENT = 4;
inline constexpr std::size_t MOOD = 5;
inline constexpr std::size_t HUNGER = 6;
inline constexpr std::size_t HEALTH = 7;
inline constexpr std::size_t WORK_PROGRESS = 8;
inline constexpr std::size_t WORK_QUALITY = 9;
inline constexpr std::size_t DAY_SALARY = 10;
inline constexpr std::size_t MONEY = 11;
inline constexpr std::size_t PERFORMANCE = 12;
inline constexpr std::size_t OTHER = 13;
inline constexpr std::size_t NPC_RELATION = 14;
inline constexpr std::size_t COUNT = 15;
}  // namespace choice_column

namespace event_column {
inline constexpr std::size_t ID = 0;
inline constexpr std::size_t EVENT_ID = 1;
inline constexpr std::size_t CATEGORY = 2;
inline constexpr std::size_t WEIGHT = 3;
inline constexpr std::size_t TRIGGER_TYPE = 4;
inline constexpr std::size_t TRIGGER_TIME = 5;
inline constexpr std::size_t SITE = 6;
inline constexpr std::size_t TITLE = 7;
inline constexpr std::size_t DES = 8;
inline constexpr std::size_t IMAGE = 9;
inline constexpr std::size_t NPC = 10;
// The first column of each choice; add a choice_column.
inline constexpr std::size_t YES_FIRST = 11;
inline constexpr std::size_t NO_FIRST = YES_FIRST + choice_column::COUNT;
inline constexpr std::size_t CONDITION = NO_FIRST + choice_column::COUNT;
inline constexpr std::size_t FLAG_SET = 42;
inline constexpr std::size_t YES_CONDITION = 43;
inline constexpr std::size_t YES_FAIL_TEXT = 44;
inline constexpr std::size_t YES_FAIL_MODS = 45;
inline constexpr std::size_t IS_SPECIAL = 46;
// Optional: a row may end before it.
inline constexpr std::size_t ACHIEVEMENT = 47;
}  // namespace event_column

static_assert(event_column::CONDITION == 41);

}  // namespace game
