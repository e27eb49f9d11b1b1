#pragma once
// What one member (or any projection) reads along a list, in order: the ids of events, the
// names of buffs, ... for matching the list as a whole.

#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

template <class Range, class Projection>
auto Collect(const Range& items, Projection projection)
{
    using Item = decltype(*std::begin(items));
    std::vector<std::decay_t<std::invoke_result_t<Projection&, Item>>> out;
    for (const auto& item : items) out.push_back(std::invoke(projection, item));
    return out;
}
