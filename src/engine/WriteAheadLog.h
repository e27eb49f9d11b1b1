#pragma once
// The write-ahead log beside a store file, read the way SQLite reads it. SQLite silently
// drops a log it cannot use (beside an empty or missing store file, with a damaged header)
// and every commit after a damaged frame; this tells beforehand, and rebuilds the store file
// as of the last commit that still reads, so the records can be taken from the copy.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class WriteAheadLog {
public:
    // Reads "<store>-wal"; a missing log reads as an empty one.
    explicit WriteAheadLog(const std::filesystem::path& store);

    // Why SQLite would discard writes the log holds; empty when it would use them all.
    const std::string& problem() const { return _problem; }

    // Writes the store file's bytes, with the log's committed pages over them when `withLog`,
    // to `out`, as a file that needs no log. Page 1, when neither has it, comes from
    // `firstPage` (a fresh store's, of the log's page size). False when there is nothing to
    // write or `out` cannot be written.
    bool Rebuild(const std::filesystem::path& out, const std::string& firstPage, bool withLog) const;

    bool storeIsEmpty() const { return _storeSize == 0; }

    std::uint32_t pageSize() const { return _pageSize; }

private:
    struct Frame {
        std::uint32_t page;
        std::size_t offset;  // of the page's bytes in the log
    };

    void Inspect();

    std::filesystem::path _storePath;
    std::uintmax_t _storeSize = 0;  // 0 also when missing
    std::string _log;
    std::uint32_t _pageSize = 0;
    std::vector<Frame> _committed;  // frames of valid commits, in log order
    std::uint32_t _pages = 0;       // store size after the last valid commit
    std::string _problem;
};

}  // namespace engine
