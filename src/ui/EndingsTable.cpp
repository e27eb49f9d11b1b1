/*
 * Turns the endings table's text into a map from ending id to EndInfo. Each line after the header
 * is checked for UTF-8, trimmed and split at commas, and its field count decides whether it is
 * read as a long or a short row. LongRow trims its fields, while short rows and the ids of both
 * kinds go in as split.
 */
#include "ui/EndingsTable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Text.h"

namespace game {
namespace {

namespace text = engine::text;

// These are minimum field counts; the optional category of a long row is a sixth field.
constexpr std::size_t LONG_ROW = 5;
constexpr std::size_t SHORT_ROW = 3;

std::string WithoutCr(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    std::copy_if(line.begin(), line.end(), std::back_inserter(out), [](char c) { return c != '\r'; });
    return out;
}

EndInfo LongRow(const std::vector<std::string_view>& f)
{
    EndInfo info;
    // An id that does not parse becomes 0 and the row is still kept, because the map's key is the
    // ending id in f[2].
    info.id = text::ParseInt(text::Trim(f[0])).value_or(0);
    info.image = text::Trim(f[1]);
    info.title = text::Trim(f[3]);
    info.desc = text::Trim(f[4]);
    // With exactly five fields there is no f[5] to read, and EndInfo's default category stays.
    if (f.size() > LONG_ROW) info.category = text::Trim(f[5]);
    return info;
}

}  // namespace

engine::OrderedMap<EndInfo> ReadEndingsTable(std::string_view table)
{
    engine::OrderedMap<EndInfo> endings;
    const std::vector<std::string_view> lines = text::Split(table, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Bytes that are not UTF-8 would reach the screen; the row goes whole.
        if (!text::IsValidUtf8(lines[i])) {
            engine::Log::Warning("GameUI: endings line{0} is not valid UTF-8, skipped", i + 1);
            continue;
        }
        // The fields split below are views into this string, so it must outlive their use in this
        // pass.
        const std::string line = WithoutCr(text::Trim(lines[i]));
        if (line.empty()) continue;
        const std::vector<std::string_view> f = text::Split(line, ',');
        // "7,pic,end_a,Title,Text" has five fields and is stored under "end_a" with id 7;
        // "end_b,Title,Text" has three and is stored under "end_b" with id 0 and no picture name.
        // The longer form is tested first because it would pass the short test as well.
        if (f.size() >= LONG_ROW) {
            endings.Set(f[2], LongRow(f));
        } else if (f.size() >= SHORT_ROW) {
            EndInfo info;
            info.title = f[1];
            info.desc = f[2];
            endings.Set(f[0], std::move(info));
        }
    }
    return endings;
}

}  // namespace game
