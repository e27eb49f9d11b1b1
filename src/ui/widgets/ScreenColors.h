#pragma once
// Colours that the game's rules give meaning to, shared by the screen controller and the
// display widgets.

#include "engine/widgets/Color.h"

namespace game {

// Vital values at or below LOW_VITAL, and rest days on the calendar.
inline constexpr engine::widgets::Color LOW_VALUE_COLOR{0.784f, 0.337f, 0.298f, 1.0f};
// The game's black: working days on the calendar.
inline constexpr engine::widgets::Color INK_COLOR{0.184f, 0.227f, 0.290f, 1.0f};
inline constexpr const char* LOW_VALUE_HEX = "#C8564C";
// The primary and the secondary action; the open tab of a row of tabs reads as the primary one.
inline constexpr engine::widgets::Color PRIMARY_COLOR{0.290f, 0.565f, 0.851f, 1.0f};
inline constexpr engine::widgets::Color SECONDARY_COLOR{0.914f, 0.894f, 0.855f, 1.0f};
// The part of a change that buffs added or removed, and buff names.
inline constexpr const char* BUFF_COLOR_HEX = "#F5A623";

}  // namespace game
