#pragma once
// The key-value store the game keeps its saves in: typed string and integer values under
// string keys. Writes may collect until Flush makes them durable. `SqlitePreferenceStore`
// keeps them in a file of the profile folder; `MemoryPreferenceStore` keeps them in memory
// only, for simulated runs and a game played without saving.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"

namespace engine {

// What an open rebuilt from a damaged store, for the player to be told.
struct StoreRecovery {
    std::vector<std::string> salvaged;  // keys read back from the damaged file and its log
    std::vector<std::string> fromCopy;  // keys taken from the last good copy
    std::int64_t copyTicks = 0;         // when that copy was kept (UTC ticks); 0 when none was used
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // A missing key, or a value of the other type, reads as the fallback.
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Commits the writes so far. False, with an error line, when they could not be made durable.
    virtual bool Flush() = 0;

    // A point a damaged store is restored to (a day's end, the quit): commits, and keeps a
    // copy of every record apart from the store. False when the writes could not be made durable.
    virtual bool KeepGoodCopy() { return Flush(); }

    // What the open recovered from damage, once; later calls, and a store that was sound, give none.
    virtual std::optional<StoreRecovery> TakeRecovery() { return std::nullopt; }

    // After each commit: a platform whose files live in memory (the browser) writes them out.
    Signal<> OnFlushed;

protected:
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
};

}  // namespace engine
