/*
 * Walks the endings table line by line, sorting each row into taken or dropped the way the game
 * does, and then looks for endings the game can produce that no row supplies. CheckLine stops at
 * the first problem that makes the rest of a row meaningless, and passes sound rows on to the
 * checks for their layout, long or short. Ids of taken rows go into the result, while ids of rows
 * dropped for bad bytes are remembered apart so that a missing ending can be traced to its line.
 */
#include "tools/EndingsCheck.h"

#include <map>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/WorkSettlement.h"
#include "data/EndingColumns.h"
#include "engine/Text.h"
#include "tools/ContentFile.h"
#include "tools/RowShape.h"

namespace tools {
namespace {

namespace text = engine::text;
namespace column = game::ending_column;
namespace short_column = game::short_ending_column;

const std::string& ENDINGS = ENDINGS_TABLE;

// Joins the ids from the game manager with those the work settlement can award; a row is expected
// for each.
std::vector<std::string> ProducedEndings()
{
    std::vector<std::string> ids = game::GameManager::EndingIds();
    for (const std::string_view id : game::SettlementAchievementIds()) ids.emplace_back(id);
    return ids;
}

// The list shown in the message about a bad category, taken from the game's own array so that it
// follows any change there.
std::string CategoryNames()
{
    std::string names;
    for (const game::EndingCategory c : game::ENDING_CATEGORIES)
        names += (names.empty() ? "" : "，") + std::string(NameOf(c));
    return names;
}

// Keeps only a view of the table, so the caller's text has to outlive the checker. Run moves the
// result out and is meant to be called once.
class EndingsChecker {
public:
    EndingsChecker(std::string_view table, std::filesystem::path folder)
        : _table(table), _folder(std::move(folder)), _header(HeaderFields(table))
    {}

    EndingsLint Run()
    {
        const auto lines = text::Split(_table, '\n');
        for (std::size_t i = 1; i < lines.size(); ++i) CheckLine(lines[i], static_cast<int>(i) + 1);
        for (const std::string& id : ProducedEndings()) {
            if (_result.ids.contains(id)) continue;
            const auto skipped = _skipped.find(id);
            Add(1, column::ENDING_ID, Severity::Error,
                fmt::format("the game can end on \"{}\" but no row gives it{}", id,
                            skipped == _skipped.end() ? "" : fmt::format(" (line {} is skipped)", skipped->second)));
        }
        return std::move(_result);
    }

private:
    // Without a column the finding is about the whole row and its column label stays empty.
    void Add(int line, std::optional<std::size_t> at, Severity severity, std::string message)
    {
        _result.findings.push_back(
            {ENDINGS, line, at ? ColumnLabel(_header, *at) : std::string(), severity, std::move(message)});
    }

    void CheckLine(std::string_view raw, int line)
    {
        const std::string_view trimmed = text::Trim(raw);
        if (trimmed.empty()) return;
        const std::vector<std::string_view> fields = text::Split(trimmed, ',');
        // The number of fields decides the layout, and the id sits at a different place in each.
        const bool longRow = fields.size() >= column::LONG_ROW;
        const std::size_t idAt = longRow ? column::ENDING_ID : short_column::ENDING_ID;
        // The reader drops the row whole, so its id is free for the next row to take.
        if (!text::IsValidUtf8(raw)) {
            std::optional<std::size_t> at;
            for (std::size_t c = 0; c < fields.size() && !at; ++c) {
                // Finds the first field with broken bytes; the loop ends as soon as one is set.
                if (!text::IsValidUtf8(fields[c])) at = c;
            }
            Add(line, at, Severity::Error, "bytes that are not valid UTF-8: the game skips this row");
            // The id is remembered only if its own bytes are readable. It goes into neither
            // _firstLine nor the result, so a later row with the same id is no repeat.
            if (idAt < fields.size() && text::IsValidUtf8(fields[idAt]))
                _skipped.emplace(text::Trim(fields[idAt]), line);
            return;
        }
        // Must come before any field is read by position, as a shorter row may not reach the id
        // column.
        if (fields.size() < short_column::ROW) {
            Add(line, std::nullopt, Severity::Error,
                fmt::format("the row has {} fields where the header has {}: the game skips it", fields.size(),
                            _header.size()));
            return;
        }
        const std::string id(text::Trim(fields[idAt]));
        if (id.empty()) {
            Add(line, idAt, Severity::Error, "row without an ending id: the game skips it");
            return;
        }
        if (const auto [first, fresh] = _firstLine.emplace(id, line); !fresh) {
            Add(line, idAt, Severity::Error,
                fmt::format("ending id \"{}\" repeats line {}; the game keeps only this row", id, first->second));
        }
        // Added before the shift check, so a row with shifted fields still counts as giving its
        // ending and is not reported as missing too.
        _result.ids.insert(id);
        // Once fields have moved, checking titles and pictures would only repeat the same mistake
        // under other names, so the row ends here.
        if (const auto shift = FindShift(fields, EndingFieldKinds())) {
            Add(line, shift->column, Severity::Error, shift->message);
            return;
        }
        if (longRow) {
            CheckLongRow(fields, line);
        } else {
            CheckTexts(fields, short_column::TITLE, short_column::DESC, line);
            Add(line, std::nullopt, Severity::Warning,
                fmt::format("a row of {} fields has no picture; the default picture is shown", fields.size()));
        }
    }

    void CheckTexts(const std::vector<std::string_view>& fields, std::size_t title, std::size_t desc, int line)
    {
        if (text::Trim(fields[title]).empty())
            Add(line, title, Severity::Error, "empty title: the ending's card has no name");
        if (text::Trim(fields[desc]).empty())
            Add(line, desc, Severity::Error, "empty text: the ending's card tells nothing");
    }

    void CheckLongRow(const std::vector<std::string_view>& fields, int line)
    {
        // The blank test is separate, so an empty number is reported whatever FitsKind makes of
        // it.
        if (!FitsKind(FieldKind::Number, fields[column::ID]) || text::Trim(fields[column::ID]).empty()) {
            Add(line, column::ID, Severity::Error,
                fmt::format("\"{}\" is not a number", text::Trim(fields[column::ID])));
        }
        CheckTexts(fields, column::TITLE, column::DESC, line);
        const std::string_view image = text::Trim(fields[column::IMAGE]);
        // An empty name and a missing file are both warnings, since the ending still shows with
        // the default picture.
        if (image.empty()) {
            Add(line, column::IMAGE, Severity::Warning, "no picture; the default picture is shown");
        } else if (!HasPicture(_folder, "AchiveIamge", image)) {
            Add(line, column::IMAGE, Severity::Warning,
                fmt::format("picture \"{}\" has no file under AchiveIamge/; the default picture is shown", image));
        }
        if (fields.size() <= column::CATEGORY) return;  // a row without one is a career ending
        const std::string_view category = text::Trim(fields[column::CATEGORY]);
        // Leaving the column out is fine, but a column that is there and blank is an error.
        if (category.empty() || !FitsKind(FieldKind::Category, category)) {
            Add(line, column::CATEGORY, Severity::Error,
                fmt::format("\"{}\" is no category ({}): the ending shows under no tab", category, CategoryNames()));
        }
    }

    std::string_view _table;
    std::filesystem::path _folder;
    std::vector<std::string> _header;
    std::map<std::string, int> _firstLine;
    std::map<std::string, int, std::less<>> _skipped;  // ids of rows the reader drops, by line
    EndingsLint _result;
};

}  // namespace

EndingsLint LintEndings(std::string_view table, const std::filesystem::path& contentFolder)
{
    return EndingsChecker(table, contentFolder).Run();
}

}  // namespace tools
