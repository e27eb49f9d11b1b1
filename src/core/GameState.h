#pragma once

namespace game {

// Paused is part of the state set but no flow enters it.
enum class GameState { InMenu = 0, Playing = 1, Paused = 2, GameOver = 3, DayTransition = 4 };

}  // namespace game
