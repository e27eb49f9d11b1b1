#pragma once
// The short motion of a good ending, drawn with plain panels on a layer of its own: confetti
// that falls and settles under a medal for a promotion, petals that drift across the card for
// a romance. It runs once, then the pieces go (the medal stays) and nothing moves any more.

#include "engine/Sequence.h"
#include "engine/widgets/Container.h"

namespace game::ui {

enum class Celebration { None, Promotion, Romance };

// Fills `layer` (a free container over the card) with the pieces and moves them; the layer
// keeps the medal when the motion is over. `medalAt` is where the medal comes to rest.
engine::Sequence Celebrate(engine::widgets::Container& layer, Celebration kind, engine::widgets::Vec2 medalAt);

}  // namespace game::ui
