/*
 * Reads the events and endings tables a row at a time, pairs each text with the labels that show
 * it, and has WidgetTextFit lay it out there. ForEachRow feeds the lines to CheckEvents and
 * CheckEndings, which parse them with the game's own readers and pass the texts to Check. They all
 * add to one list of findings, which Run sorts by file and line at the end. Tables that cannot be
 * read or have no rows, and rows with broken encoding, become findings too.
 */
#include "tools/TextFitCheck.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "data/EndingColumns.h"
#include "data/EndingsTable.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventColumns.h"
#include "event/EventTableReader.h"
#include "tools/ContentFile.h"

namespace tools {
namespace {

namespace text = engine::text;

using namespace game::event_column;
namespace choice = game::choice_column;

// `text` points into the EventData given to WhereShown, so that event must outlive the list.
struct Shown {
    std::size_t column;
    std::string widget;
    const std::string* text;
};

// Where the screens show each text of an event: the card for a choice, the result panel
// (the special one for a special event) for what follows it.
std::vector<Shown> WhereShown(const game::EventData& e)
{
    const std::string resultTitle = e.isSpecial ? "specialResultTitleText" : "resultTitleText";
    const std::string resultDes = e.isSpecial ? "specialResultDescText" : "resultDesText";
    std::vector<Shown> shown;
    // `first` is where the choice's columns start in the row. When the choice has no description,
    // an ordinary event shows its own in the result panel, so the finding points at the event's
    // DES column, where that text stands. A special event lists nothing in that case.
    const auto result = [&](const game::ChoiceOption& c, std::size_t first) {
        shown.push_back({first + choice::RESULT_TEXT, resultTitle, &c.resultText});
        if (!c.des.empty()) {
            shown.push_back({first + choice::DES, resultDes, &c.des});
        } else if (!e.isSpecial) {
            shown.push_back({DES, resultDes, &e.eventDes});
        }
    };
    if (e.triggerType == game::EventTriggerType::Auto) {
        result(e.yesOption, YES_FIRST);
        return shown;
    }
    shown.push_back({TITLE, "eventTitleText", &e.eventTitle});
    shown.push_back({DES, "eventDescText", &e.eventDes});
    if (e.triggerType == game::EventTriggerType::Fortune) return shown;
    // These two texts are used twice, on the buttons here and as result titles below, so one long
    // text can give findings for both labels.
    shown.push_back({YES_FIRST + choice::RESULT_TEXT, "btnYesLabel", &e.yesOption.resultText});
    shown.push_back({NO_FIRST + choice::RESULT_TEXT, "btnNoLabel", &e.noOption.resultText});
    result(e.yesOption, YES_FIRST);
    result(e.noOption, NO_FIRST);
    shown.push_back({YES_FAIL_TEXT, "resultDesText", &e.yesOption.yesFailText});
    return shown;
}

class Checker {
public:
    Checker(const std::filesystem::path& content, WidgetTextFit& fit) : _content(content), _fit(fit) {}

    std::vector<LintFinding> Run()
    {
        CheckEvents();
        CheckEndings();
        std::stable_sort(_findings.begin(), _findings.end(), [](const LintFinding& a, const LintFinding& b) {
            return std::tie(a.file, a.line) < std::tie(b.file, b.line);
        });
        return std::move(_findings);
    }

private:
    // An empty text gives no finding, so callers need not test optional texts. The problems come
    // as a copy, so moving the message out leaves the results remembered by WidgetTextFit whole.
    void Check(const std::string& file, int line, const std::string& column, const std::string& widget,
               const std::string& shown, bool grows = false)
    {
        if (shown.empty()) return;
        for (FitProblem& p : _fit.Check(widget, shown, grows))
            _findings.push_back({file, line, column, p.severity, std::move(p.message)});
    }

    // Each non-empty line after the header with its 1-based line number.
    template <class Visit>
    bool ForEachRow(const std::string& file, Visit visit)
    {
        // A line at a time: a table of a million rows is not held whole.
        std::optional<std::ifstream> table = OpenContentFile(_content / file);
        if (!table) {
            _findings.push_back(
                {file, 0, {}, Severity::Error, "cannot read the table: it is missing, a folder or unreadable"});
            return false;
        }
        std::string read;
        const std::vector<std::string> header = HeaderFields(std::getline(*table, read) ? read : std::string());
        bool anyRow = false;
        for (std::size_t i = 1; std::getline(*table, read); ++i) {
            const std::string_view line = text::Trim(read);
            if (line.empty()) continue;
            // Set before the encoding test, so a table with only broken rows is not also reported
            // as having none.
            anyRow = true;
            // The game drops such a row unread, so nothing of it would be laid out: said here
            // instead of passing in silence.
            if (!text::IsValidUtf8(line)) {
                _findings.push_back({file, static_cast<int>(i) + 1, ColumnLabel(header, FirstBadField(line)),
                                     Severity::Error,
                                     "bytes that are not UTF-8: the game skips this row (save the table as UTF-8)"});
                continue;
            }
            visit(header, line, static_cast<int>(i) + 1);
        }
        if (!anyRow) {
            _findings.push_back({file, 0, {}, Severity::Error, "the table has no rows: there is nothing to lay out"});
        }
        return true;
    }

    // Zero-based, to match the column numbers ColumnLabel takes: a line broken only in its third
    // field gives 2. Pass only a line that failed the UTF-8 test; for a valid one the result is
    // the field count, one past the last column.
    static std::size_t FirstBadField(std::string_view line)
    {
        const auto fields = text::Split(line, ',');
        const auto bad = std::ranges::find_if(fields, [](std::string_view f) { return !text::IsValidUtf8(f); });
        return static_cast<std::size_t>(bad - fields.begin());
    }

    void CheckEvents()
    {
        ForEachRow(EVENTS_TABLE, [&](const std::vector<std::string>& header, std::string_view line, int fileLine) {
            // Rows the game skips are the linter's to report.
            const game::EventPtr e = game::EventTableReader::ParseLine(line, fileLine);
            if (!e || e->eventId.empty()) return;
            for (const Shown& s : WhereShown(*e)) Check(EVENTS_TABLE, fileLine, ColumnLabel(header, s.column), s.widget, *s.text);
        });
    }

    void CheckEndings()
    {
        ForEachRow(ENDINGS_TABLE, [&](const std::vector<std::string>& header, std::string_view line, int fileLine) {
            // The game's own reader, one row at a time, so each text keeps its line.
            std::string row(1, '\n');
            row.append(line);
            const auto read = game::ReadEndingsTable(row);
            if (read.begin() == read.end()) return;
            const game::EndInfo& ending = read.begin()->second;
            // Long and short rows keep the title and description in different columns. The reader
            // has already found the texts; the field count is needed here to name the right column
            // in a finding.
            const bool longRow = text::Split(line, ',').size() >= game::ending_column::LONG_ROW;
            const std::string title =
                ColumnLabel(header, longRow ? game::ending_column::TITLE : game::short_ending_column::TITLE);
            const std::string desc =
                ColumnLabel(header, longRow ? game::ending_column::DESC : game::short_ending_column::DESC);
            const bool love = ending.category == game::NameOf(game::EndingCategory::Love);
            Check(ENDINGS_TABLE, fileLine, title, love ? "loveOverTitle" : "gameOverTitle", ending.title);
            // The game-over panel grows both texts to their length.
            Check(ENDINGS_TABLE, fileLine, desc, love ? "loveOverDesc" : "gameOverDetail", ending.desc, true);
            Check(ENDINGS_TABLE, fileLine, title, "achievementItemTemplate/titleText", ending.title);
            Check(ENDINGS_TABLE, fileLine, desc, "achievementItemTemplate/descText", ending.desc);
        });
    }

    std::filesystem::path _content;
    WidgetTextFit& _fit;
    std::vector<LintFinding> _findings;
};

}  // namespace

std::vector<LintFinding> CheckTextFit(const std::filesystem::path& content, WidgetTextFit& fit)
{
    return Checker(content, fit).Run();
}

}  // namespace tools
