#pragma once
// A map keyed by text that keeps insertion order: the stat lists, snapshots and buff tips are
// shown in the order they were built, the endings table in the table's. Most hold a dozen
// entries and are searched in place; a long one (an endings table of thousands of rows) keeps
// an index of its keys, so reading it is not quadratic.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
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
        if (!_index.empty()) {
            const auto at = _index.find(key);
            return at == _index.end() ? nullptr : &_entries[at->second].second;
        }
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
            Append(key, std::move(value));
        }
    }
    // The value under key, default-constructed and appended when missing.
    V& operator[](std::string_view key)
    {
        if (V* v = Find(key)) return *v;
        return Append(key, V{});
    }

    void Clear()
    {
        _entries.clear();
        _index.clear();
    }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    // Beyond this many entries a search goes through the index.
    static constexpr std::size_t INDEXED_FROM = 32;

    V& Append(std::string_view key, V value)
    {
        _entries.emplace_back(std::string(key), std::move(value));
        if (!_index.empty()) {
            _index.emplace(_entries.back().first, _entries.size() - 1);
        } else if (_entries.size() > INDEXED_FROM) {
            for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
        }
        return _entries.back().second;
    }

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _index;  // key to position, for long maps only
};

}  // namespace engine
