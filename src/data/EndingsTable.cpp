/*
 * Turns the endings table's text into a map from ending id to EndInfo. Each line after the header
 * is checked, cleaned and split at commas, and its field count then picks the row layout.
 */
#include "data/EndingsTable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/EndingColumns.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {
namespace {

namespace text = engine::text;

// Drops each carriage return, also one inside the line that trimming the ends would leave.
std::string WithoutCr(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    std::copy_if(line.begin(), line.end(), std::back_inserter(out), [](char c) { return c != '\r'; });
    return out;
}

// Needs at least LONG_ROW fields. An id that does not parse becomes 0, and without a sixth field
// the category stays Career.
EndInfo LongRow(const std::vector<std::string_view>& f)
{
    namespace column = ending_column;
    EndInfo info;
    info.id = text::ParseInt(text::Trim(f[column::ID])).value_or(0);
    info.image = text::Trim(f[column::IMAGE]);
    info.title = text::Trim(f[column::TITLE]);
    info.desc = text::Trim(f[column::DESC]);
    if (f.size() > column::CATEGORY) info.category = text::Trim(f[column::CATEGORY]);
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
        const std::string line = WithoutCr(text::Trim(lines[i]));
        if (line.empty()) continue;
        // The fields are views into line, so line must stay alive and unchanged until the row is
        // stored.
        const std::vector<std::string_view> f = text::Split(line, ',');
        // Five fields make a long row without category; four make a short one.
        if (f.size() >= ending_column::LONG_ROW) {
            endings.Set(f[ending_column::ENDING_ID], LongRow(f));
        } else if (f.size() >= short_ending_column::ROW) {
            // Number, picture and category keep their defaults.
            EndInfo info;
            info.title = f[short_ending_column::TITLE];
            info.desc = f[short_ending_column::DESC];
            endings.Set(f[short_ending_column::ENDING_ID], std::move(info));
        }
    }
    return endings;
}

}  // namespace game
