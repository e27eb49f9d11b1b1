#pragma once
// The floor of a save point: one varied value of about a save's weight committed to SQLite
// in write-ahead-log mode with synchronous=FULL, nothing of the game around it. Each value
// differs from the one before: SQLite skips rewriting a row with identical bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

namespace bench {

class VariedPayload {
public:
    std::string_view Next();

private:
    std::string _text = std::string(4096, 's');
    std::uint64_t _count = 0;
};

// Commits into a database at `file` once per iteration.
void BareSqliteCommit(benchmark::State& state, const std::filesystem::path& file);

}  // namespace bench
