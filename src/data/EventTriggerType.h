#pragma once

namespace game {

// How an event is reached: Timed may fire when the clock reaches its trigger time, Chained
// only by id or category, Auto is shown without a choice, Fortune offers the fortune draw.
enum class EventTriggerType { Timed = 0, Chained = 1, Auto = 2, Fortune = 3 };

}  // namespace game
