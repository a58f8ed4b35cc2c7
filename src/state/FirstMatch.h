#pragma once
// Table look-ups take the first entry in list order whose key matches, so an
// accidental duplicate further down a table never changes what the game sees.
#include <algorithm>

// The first element of `list` whose `key` projection equals `value`, or nullptr.
template <typename List, typename Key, typename Projection>
auto firstMatch(List& list, Projection key, const Key& value) -> decltype(&*std::ranges::begin(list)) {
    auto found = std::ranges::find(list, value, key);
    return found == std::ranges::end(list) ? nullptr : &*found;
}
