#pragma once
// The store kept in memory: no file, no SQLite, nothing shared between instances, so
// simulated runs on many threads never meet. Flush announces a commit as the file store does.

#include <map>
#include <string>
#include <variant>

#include "engine/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;

    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    bool HasKey(std::string_view key) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Flush() override;

private:
    std::map<std::string, std::variant<std::string, int>, std::less<>> _values;
    bool _written = false;  // since the last flush
};

}  // namespace engine
