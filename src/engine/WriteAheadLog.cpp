/*
 * Checks a SQLite write-ahead log and rebuilds a store file from it. The constructor loads the log
 * into memory and Inspect walks it once, chaining checksums from the header through the frames and
 * recording the committed frames, the page size, the page count and any problem. Rebuild then lays
 * those frames over a fresh read of the store file, taking page bytes from the loaded log by
 * offset. A log with an unusable header leaves no frames, so Rebuild then has just the store's own
 * bytes.
 */
#include "engine/WriteAheadLog.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t HEADER_SIZE = 32;
constexpr std::size_t FRAME_HEADER_SIZE = 24;
constexpr std::uint32_t MAGIC = 0x377f0682;  // the low bit chooses big-endian checksums
constexpr std::uint32_t VERSION = 3007000;
constexpr std::size_t SMALLEST_PAGE = 512;

// The caller must have checked that four bytes follow from `at`. Going through unsigned char keeps
// a byte above 0x7F from sign-extending over the others.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
}

// SQLite's running checksum over whole pairs of 32-bit words.
struct Checksum {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    bool bigEndian = true;

    // Continues from the current s0 and s1, so calls chain across the header and frames. s1 takes
    // in the already updated s0: from zero, the words 1 and 2 give s0 = 1 and s1 = 3.
    void Add(const std::string& bytes, std::size_t at, std::size_t size)
    {
        for (std::size_t i = at; i + 8 <= at + size; i += 8) {
            const std::uint32_t x0 = bigEndian ? BigEndian(bytes, i) : LittleEndian(bytes, i);
            const std::uint32_t x1 = bigEndian ? BigEndian(bytes, i + 4) : LittleEndian(bytes, i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    }
    // The stored sums are big-endian whichever byte order the words were added in.
    bool Matches(const std::string& bytes, std::size_t at) const
    {
        return BigEndian(bytes, at) == s0 && BigEndian(bytes, at + 4) == s1;
    }
};

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsPageSize(std::uint32_t size)
{
    // A power of two shares no bit with its predecessor; the lower bound also shuts out 0, which
    // would pass that test.
    return size >= SMALLEST_PAGE && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

WriteAheadLog::WriteAheadLog(const std::filesystem::path& store) : _storePath(store)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(store, ec);
    _storeSize = ec ? 0 : size;
    std::filesystem::path log = store;
    log += "-wal";
    if (std::filesystem::is_regular_file(log, ec)) _log = ReadAll(log);
    Inspect();
}

void WriteAheadLog::Inspect()
{
    if (_log.empty()) return;
    const bool headerRead = _log.size() >= HEADER_SIZE && (BigEndian(_log, 0) | 1) == (MAGIC | 1) &&
                            BigEndian(_log, 4) == VERSION;
    Checksum sum{0, 0, headerRead && (BigEndian(_log, 0) & 1) == 1};
    // The header's last 8 bytes hold the sum itself, so 24 are added.
    if (headerRead) sum.Add(_log, 0, HEADER_SIZE - 8);
    const std::uint32_t rawPageSize = headerRead ? BigEndian(_log, 8) : 0;
    const std::uint32_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    if (!headerRead || !sum.Matches(_log, HEADER_SIZE - 8) || !IsPageSize(pageSize)) {
        // A log too short for one frame holds no commit: a write that died before its end.
        if (_log.size() >= HEADER_SIZE + FRAME_HEADER_SIZE + SMALLEST_PAGE) {
            _problem = fmt::format("its write-ahead log of {} bytes has a damaged header", _log.size());
        }
        return;
    }
    _pageSize = pageSize;
    const std::uint32_t salt1 = BigEndian(_log, 16);
    const std::uint32_t salt2 = BigEndian(_log, 20);
    const std::size_t frameSize = FRAME_HEADER_SIZE + pageSize;
    std::vector<Frame> pending;
    std::size_t frame = 0;
    std::optional<std::size_t> broken;  // the first frame that does not read
    for (std::size_t at = HEADER_SIZE; at + frameSize <= _log.size(); at += frameSize, ++frame) {
        // Frames of an earlier round of the log carry other salts; they are no loss.
        if (BigEndian(_log, at + 8) != salt1 || BigEndian(_log, at + 12) != salt2) {
            // Without damage so far, other salts end the current round; after a broken frame the
            // search for a later commit goes on.
            if (!broken) break;
            continue;
        }
        const std::uint32_t page = BigEndian(_log, at);
        const std::uint32_t pagesAfterCommit = BigEndian(_log, at + 4);
        if (broken) {
            // The checksum chain is lost after a broken frame, so matching salts and a nonzero
            // commit field are enough to report a lost commit.
            if (pagesAfterCommit != 0) {
                _problem = fmt::format("its write-ahead log is damaged at frame {}; commits after it would be dropped",
                                       *broken);
                return;
            }
            continue;
        }
        Checksum next = sum;
        // The sum covers the page number, the commit field and the page, but not the salts or the
        // stored sum.
        next.Add(_log, at, 8);
        next.Add(_log, at + FRAME_HEADER_SIZE, pageSize);
        // Page numbers start at 1; a 0 would wrap in Rebuild's page - 1.
        if (page == 0 || !next.Matches(_log, at + 16)) {
            broken = frame;
            continue;
        }
        sum = next;
        pending.push_back({page, at + FRAME_HEADER_SIZE});
        // Frames wait in pending until one with a nonzero count commits them: counts 0, 0, 5, 0
        // commit three frames, set _pages to 5 and drop the fourth.
        if (pagesAfterCommit != 0) {
            _committed.insert(_committed.end(), pending.begin(), pending.end());
            pending.clear();
            _pages = pagesAfterCommit;
        }
    }
    if (_storeSize == 0 && !_committed.empty()) {
        _problem = fmt::format("the store file is {} beside a write-ahead log of {} bytes",
                               std::filesystem::exists(_storePath) ? "empty" : "missing", _log.size());
    }
}

bool WriteAheadLog::Rebuild(const std::filesystem::path& out, const std::string& firstPage, bool withLog) const
{
    std::string image = ReadAll(_storePath);
    const bool replay = withLog && _pageSize != 0 && !_committed.empty();
    if (!replay && image.empty()) return false;
    // Both grows the image with zeros and cuts pages past the last commit's size.
    if (replay) image.resize(static_cast<std::size_t>(_pages) * _pageSize, '\0');
    bool hasFirst = image.compare(0, 16, std::string_view("SQLite format 3\0", 16)) == 0;
    // Log order matters, as a later frame of the same page must overwrite the earlier one.
    for (const Frame& f : replay ? _committed : std::vector<Frame>{}) {
        const std::size_t at = static_cast<std::size_t>(f.page - 1) * _pageSize;
        if (at + _pageSize > image.size()) continue;  // beyond a later truncation
        image.replace(at, _pageSize, _log, f.offset, _pageSize);
        hasFirst = hasFirst || f.page == 1;
    }
    if (!hasFirst && _pageSize != 0 && firstPage.size() == _pageSize && image.size() >= _pageSize) {
        image.replace(0, _pageSize, firstPage);
        // The header's page count must cover the pages the log brought.
        const std::uint32_t pages = static_cast<std::uint32_t>(image.size() / _pageSize);
        // Stored big-endian at offset 28: 5 pages become the bytes 0, 0, 0, 5.
        for (int i = 0; i < 4; ++i) image[28 + i] = static_cast<char>(pages >> (24 - 8 * i));
    }
    // Read as a plain rollback-journal file: no log of its own is looked for.
    if (image.size() >= 20) image[18] = image[19] = 1;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(image.data(), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(file);
}

}  // namespace engine
