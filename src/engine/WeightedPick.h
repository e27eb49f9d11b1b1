#pragma once
// The one weighted draw of the game: a category's events and the fortune outcomes are picked
// alike, so a seed repeats both the same way.

#include <span>

#include "engine/Assert.h"
#include "engine/Random.h"

namespace engine {

// Lays the weights end to end and returns the item the draw lands on: a draw of 0 gives the
// first item, 1 the last; without a source the draw is 0. Rounding, or negative weights,
// that leave the draw past the end give the last item.
template <class T, class WeightOf>
const T& PickWeighted(std::span<const T> items, WeightOf weightOf, RandomSource* random)
{
    RD_ASSERT(!items.empty(), "a weighted pick needs at least one item");
    float total = 0.0f;
    for (const T& item : items) total += weightOf(item);
    const float threshold = total * (random ? random->Value() : 0.0f);
    float running = 0.0f;
    for (const T& item : items) {
        running += weightOf(item);
        if (threshold <= running) return item;
    }
    return items.back();
}

}  // namespace engine
