#pragma once
// A map keyed by text that keeps insertion order: the stat lists, snapshots and buff tips are
// shown in the order they were built, and hold a dozen entries at most.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    // Null when the key is missing.
    const V* Find(std::string_view key) const
    {
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    V* Find(std::string_view key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Overwrites in place, so a key keeps the position of its first insertion.
    void Set(std::string_view key, V value)
    {
        if (V* v = Find(key)) {
            *v = std::move(value);
        } else {
            _entries.emplace_back(std::string(key), std::move(value));
        }
    }
    // The value under key, default-constructed and appended when missing.
    V& operator[](std::string_view key)
    {
        if (V* v = Find(key)) return *v;
        return _entries.emplace_back(std::string(key), V{}).second;
    }

    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
