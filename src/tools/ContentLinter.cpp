/*
 * Lints a content folder in one streaming pass over the events table followed by checks that need
 * the whole table. The endings table is read before the first event row, because rows look their
 * achievement up in its ids. Each accepted row is parsed by the game's own reader, checked field
 * by field, then reduced to an EventRow. Along the way the ids and categories that exist are
 * collected. The next ids are resolved against those, which in turn records what is led to, and
 * the reachability check reads that record. Findings gather in one list that is sorted at the end.
 */
#include "tools/ContentLinter.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "core/NPCManager.h"
#include "core/StatNames.h"
#include "data/CleanField.h"
#include "data/ScheduleNames.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventColumns.h"
#include "event/EventManager.h"
#include "event/EventTableReader.h"
#include "tools/ConditionCheck.h"
#include "tools/ContentFile.h"
#include "tools/EndingsCheck.h"
#include "tools/MomentCheck.h"
#include "tools/NextIdLoops.h"
#include "tools/RowShape.h"

namespace tools {
namespace {

namespace text = engine::text;
using game::EventManager;
using game::EventTableReader;

// Used both as the path below the content folder and as the file name the findings carry.
const std::string& EVENTS = EVENTS_TABLE;
const std::string& ENDINGS = ENDINGS_TABLE;

using namespace game::event_column;
namespace choice = game::choice_column;

// Looked up by name by the scheduler and the controller.
const std::vector<std::string_view> EXPECTED_CATEGORIES = game::schedule::AskedCategories();
// A missing category is an error and a missing id only a warning, since the game has a fallback
// for the ids; see CheckExpected.
const std::vector<std::string_view> EXPECTED_IDS = game::schedule::AskedEventIds();

// The row being read; only its EventRow is kept once its own checks are done.
struct Row {
    int line = 0;  // 1-based line of the file
    std::vector<std::string> fields;  // cleaned as the reader cleans them
    // Not null in a Row: ReadEvents drops a refused line before it builds one.
    game::EventPtr event;
};

// Good for one Run: the findings are moved out at its end, and the sets filled while reading are
// not cleared.
class Linter {
public:
    explicit Linter(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::vector<LintFinding> Run()
    {
        // Read a line at a time: a table of a million rows is not held whole.
        std::optional<std::ifstream> events = OpenContentFile(_folder / EVENTS);
        if (!events) {
            Add(EVENTS, 0, {}, Severity::Error, "cannot read the events table");
            return std::move(_findings);
        }
        // Has to come before ReadEvents, as CheckRow compares each yesAchievement with _endings
        // while the rows go by.
        ReadEndings();
        ReadEvents(*events);
        // Runs once all ids and categories are known, since a choice may lead to a later row. It
        // must also come before CheckReachable, because CheckNext fills _named and
        // _pickedCategories, without which rows reached only through a choice would be reported as
        // unreachable.
        for (const EventRow& row : _rows) {
            CheckNext(row.line, YES_FIRST + choice::NEXT_EVENT, row.yesOption.nextEventId);
            CheckNext(row.line, NO_FIRST + choice::NEXT_EVENT, row.noOption.nextEventId);
        }
        CheckExpected();
        CheckReachable();
        CheckAcrossRows();
        std::stable_sort(_findings.begin(), _findings.end(),
                         [](const LintFinding& a, const LintFinding& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
        return std::move(_findings);
    }

private:
    void Add(const std::string& file, int line, std::string column, Severity severity, std::string message)
    {
        _findings.push_back({file, line, std::move(column), severity, std::move(message)});
    }

    std::string ColumnName(std::size_t column) const { return ColumnLabel(_header, column); }

    void AddAt(const Row& row, std::size_t column, Severity severity, std::string message)
    {
        Add(EVENTS, row.line, ColumnName(column), severity, std::move(message));
    }

    // Gives the header's size when no column has that name, so callers compare the result with
    // _header.size() before using it.
    std::size_t ColumnOf(std::string_view name) const
    {
        const auto it = std::find(_header.begin(), _header.end(), name);
        return it == _header.end() ? _header.size() : static_cast<std::size_t>(it - _header.begin());
    }

    void ReadEndings()
    {
        const std::optional<std::string> table = ReadContentFile(_folder / ENDINGS);
        // Without the table _endings stays empty, so every row that names an achievement is then
        // reported as well.
        if (!table) {
            Add(ENDINGS, 0, {}, Severity::Error, "cannot read the endings table");
            return;
        }
        EndingsLint endings = LintEndings(*table, _folder);
        _endings = std::move(endings.ids);
        for (LintFinding& finding : endings.findings) _findings.push_back(std::move(finding));
    }

    // Each row's own checks as it is read; what the checks across rows need of it is kept.
    void ReadEvents(std::istream& table)
    {
        std::string text;
        // An empty file yields an empty header instead of a failure; the loop below then finds no
        // rows.
        _header = HeaderFields(std::getline(table, text) ? text : std::string());
        for (int fileLine = 2; std::getline(table, text); ++fileLine) {
            const std::string_view line = text::Trim(text);
            if (line.empty()) continue;
            // The shape check is left out when a quoted comma was found: that comma is already the
            // cause of the shift, and one mistake should give one finding.
            if (!CheckQuotedCommas(line, fileLine)) CheckRowShape(line, fileLine);
            game::EventPtr event;
            {
                // Collects what the reader logs while this block lasts, so its warnings about this
                // line become findings. The event is assigned before the loop, which lets each
                // finding say whether the row was refused.
                engine::LogCapture capture;
                event = EventTableReader::ParseLine(line, fileLine);
                for (const engine::LogLine& logged : capture.Lines()) ReportReaderLine(logged.text, fileLine, event != nullptr);
            }
            if (!event) continue;
            Row row{fileLine, {}, event};
            for (const std::string_view f : text::Split(line, ',')) row.fields.emplace_back(game::CleanField(f));
            // A row without an id goes no further: it gets no field checks and does not enter
            // _rows, so its category does not count as filled either.
            if (event->eventId.empty()) {
                Add(EVENTS, fileLine, ColumnName(EVENT_ID), Severity::Error, "empty eventId: the game skips this row");
                continue;
            }
            if (const auto [it, fresh] = _firstLine.emplace(event->eventId, fileLine); !fresh) {
                AddAt(row, EVENT_ID, Severity::Error,
                      fmt::format("eventId \"{}\" repeats line {}; lookups by id find only this row", event->eventId, it->second));
            }
            if (!event->category.empty()) _categories.insert(event->category);
            CheckRow(row);
            // The texts are kept just for rows that NamesAMoment picks out, which holds the memory
            // per row down.
            _rows.push_back(EventRow::Of(fileLine, *event, NamesAMoment(*event)));
        }
    }

    // The reader's own warnings, placed at the field they name.
    void ReportReaderLine(const std::string& logged, int fileLine, bool accepted)
    {
        // Takes "EventManager: line12 " off the front, then tries the next word as a column name.
        // If the rest starts with "yesNext " and the header has that name, the finding is placed
        // at that column; otherwise the column stays empty. The word stays in the message either
        // way.
        std::string_view rest = logged;
        const std::string prefix = fmt::format("EventManager: line{} ", fileLine);
        if (rest.starts_with(prefix)) rest.remove_prefix(prefix.size());
        std::string column;
        if (const std::size_t space = rest.find(' '); space != std::string_view::npos) {
            const std::size_t at = ColumnOf(rest.substr(0, space));
            if (at < _header.size()) column = ColumnName(at);
        }
        const std::string reason(rest);
        Add(EVENTS, fileLine, column, Severity::Error, accepted ? reason : reason + " (the game skips this row)");
    }

    // Whether it found one.
    bool CheckQuotedCommas(std::string_view line, int fileLine)
    {
        const auto fields = text::Split(line, ',');
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string_view f = text::Trim(fields[i]);
            // Splitting "Hello, you" with its quotes leaves a first piece that opens with a quote
            // and does not close with one, which is what gives the comma away. A piece that is a
            // lone quote needs its own test, since its front and back are the same character.
            if (f.size() > 0 && f.front() == '"' && (f.size() == 1 || f.back() != '"')) {
                Add(EVENTS, fileLine, ColumnName(i), Severity::Error,
                    "a quoted text holds an ASCII comma; the table has no quoting, so the columns after it shift (write \"，\")");
                return true;
            }
        }
        return false;
    }

    // The reader takes fields by position, so a comma typed in a text moves every later field
    // one column on: a choice loses its time and its next card without a word.
    void CheckRowShape(std::string_view line, int fileLine)
    {
        const auto fields = text::Split(line, ',');
        if (const auto shift = FindShift(fields, EventFieldKinds(_header.size()))) {
            Add(EVENTS, fileLine, shift->column ? ColumnName(*shift->column) : std::string(), Severity::Error,
                shift->message);
        }
    }

    std::string_view Field(const Row& row, std::size_t column) const
    {
        // A row shorter than the header reads as empty in its missing columns. The view points
        // into row.fields and lasts no longer than the row.
        return column < row.fields.size() ? std::string_view(row.fields[column]) : std::string_view();
    }

    // After the whole table, which the next id may name a row of.
    void CheckNext(int line, std::size_t column, const std::string& next)
    {
        const auto error = [&](std::string message) {
            Add(EVENTS, line, ColumnName(column), Severity::Error, std::move(message));
        };
        if (next.empty()) return;
        // Four characters are cut off, so "CAT:work" asks for the category "work". The pick is
        // recorded whether or not a row fills it.
        if (next.starts_with("CAT:")) {
            _pickedCategories.insert(next.substr(4));
            if (!_categories.contains(next.substr(4))) error(fmt::format("\"{}\" names a category no row fills", next));
            return;
        }
        // Reading front() relies on the empty check above. Special ids are not rows, so they are
        // neither looked up in _firstLine nor added to _named.
        if (next.front() == '!' || next.front() == '?') {
            if (!EventManager::IsSpecialRequest(next)) error(fmt::format("\"{}\" is no special id", next));
            return;
        }
        _named.insert(next);
        if (!_firstLine.contains(next)) error(fmt::format("next event \"{}\" names no row", next));
    }

    void CheckMods(const Row& row, std::size_t column)
    {
        const std::string_view raw = Field(row, column);
        if (raw.empty()) return;
        // Items are parsed one at a time so that the message can quote the bad one: in "x:5;abc"
        // the first parses and only "abc" is reported as malformed. Blank items, as after a
        // trailing semicolon, are passed over.
        for (const std::string_view item : text::Split(raw, ';')) {
            if (text::Trim(item).empty()) continue;
            const auto mods = EventTableReader::ParseMods(item);
            if (mods.empty()) {
                AddAt(row, column, Severity::Error, fmt::format("\"{}\" is not stat:number; the game skips it", text::Trim(item)));
                continue;
            }
            const auto& keys = game::StatNames::KnownStats();
            // Reached by items that parsed, so this is about a well-formed pair whose key the game
            // does not know.
            if (std::find(keys.begin(), keys.end(), mods.front().statName) == keys.end()) {
                AddAt(row, column, Severity::Error, fmt::format("\"{}\" is not a stat key", mods.front().statName));
            }
        }
    }

    void CheckNpc(const Row& row, std::size_t column, const std::string& npcId)
    {
        if (game::NPCManager::GetDef(npcId) == nullptr) {
            AddAt(row, column, Severity::Error, fmt::format("\"{}\" is not in the cast", npcId));
        }
    }

    void CheckRelation(const Row& row, std::size_t column)
    {
        const std::string_view raw = Field(row, column);
        if (raw.empty()) return;
        for (const std::string_view item : text::Split(raw, ';')) {
            if (text::Trim(item).empty()) continue;
            const auto pairs = game::NPCManager::ParseNpcRelationPairs(item);
            if (pairs.empty()) {
                AddAt(row, column, Severity::Error, fmt::format("\"{}\" is not npcId:number; the game skips it", text::Trim(item)));
            } else {
                // One item was parsed, so the front pair is the one to look up.
                CheckNpc(row, column, pairs.front().npcId);
            }
        }
    }

    // Tries the folders in order and stops at the first that has the picture. The list must not be
    // empty, as the message names its first folder.
    void CheckPicture(const Row& row, std::size_t column, std::initializer_list<std::string_view> folders)
    {
        const std::string_view name = Field(row, column);
        if (name.empty()) return;
        for (const std::string_view folder : folders) {
            // A large table names the same few pictures on every row: each is looked for once.
            const auto [it, fresh] = _pictures.try_emplace(fmt::format("{}/{}", folder, name), false);
            // try_emplace put in false as a placeholder; a new entry gets its real answer here,
            // and later rows with the same folder and name skip the disk.
            if (fresh) it->second = HasPicture(_folder, folder, name);
            if (it->second) return;
        }
        AddAt(row, column, Severity::Warning,
              fmt::format("picture \"{}\" has no file under {}/; the default picture is shown", name, *folders.begin()));
    }

    // Holds the checks that need nothing but this row and the endings' ids. What depends on other
    // event rows waits until the table has been read.
    void CheckRow(const Row& row)
    {
        const game::EventData& e = *row.event;
        // Both choices have the same column layout, so each field is found by adding its offset to
        // the first column of the choice.
        for (const std::size_t first : {YES_FIRST, NO_FIRST}) {
            CheckMods(row, first + choice::OTHER);
            CheckRelation(row, first + choice::NPC_RELATION);
            // The special result panel also finds a character's portrait.
            if (e.isSpecial) {
                CheckPicture(row, first + choice::IMAGE, {"EventIamge", "NpcImage"});
            } else {
                CheckPicture(row, first + choice::IMAGE, {"EventIamge"});
            }
        }
        CheckMods(row, YES_FAIL_MODS);
        CheckPicture(row, IMAGE, {"EventIamge"});
        if (!e.relatedNpcId.empty()) CheckNpc(row, NPC, e.relatedNpcId);
        for (const std::size_t column : {CONDITION, YES_CONDITION}) {
            // An empty string means the condition has no problem.
            const std::string problem = ConditionProblem(Field(row, column));
            if (!problem.empty()) AddAt(row, column, Severity::Error, problem);
        }
        for (const std::string_view item : text::Split(e.flagSet, ';')) {
            if (!e.flagSet.empty() && text::ParseKeyValues(item).empty()) {
                AddAt(row, FLAG_SET, Severity::Error, fmt::format("\"{}\" is not key:value; the game skips it", item));
            }
        }
        const bool fortune = e.triggerType == game::EventTriggerType::Fortune;
        const bool automatic = e.triggerType == game::EventTriggerType::Auto;
        // Fortune and Auto events are let off; any other needs a label on at least one choice for
        // the player to press.
        if (!fortune && !automatic && e.yesOption.resultText.empty() && e.noOption.resultText.empty()) {
            AddAt(row, YES_FIRST + choice::RESULT_TEXT, Severity::Error,
                  "the card has no button: both choice labels are empty");
        }
        const std::string_view type = Field(row, TRIGGER_TYPE);
        // The reader falls back to Timed, so a parsed type of Timed beside a different word means
        // the word was not understood: "Timde" is reported. An empty field is taken as Timed
        // without a finding.
        if (e.triggerType == game::EventTriggerType::Timed && !type.empty() && type != "Timed") {
            AddAt(row, TRIGGER_TYPE, Severity::Warning, fmt::format("\"{}\" is no trigger type; read as Timed", type));
        } else if (type == "Timed" && e.triggerHour < 0) {
            // A negative hour means that no time was given.
            AddAt(row, TRIGGER_TIME, Severity::Warning, "a Timed event without a trigger time never fires by the clock");
        }
        if (!e.yesAchievement.empty() && !_endings.contains(e.yesAchievement)) {
            AddAt(row, ACHIEVEMENT, Severity::Error, fmt::format("\"{}\" has no row in {}", e.yesAchievement, ENDINGS));
        }
    }

    void CheckExpected()
    {
        for (const std::string_view cat : EXPECTED_CATEGORIES) {
            if (!_categories.contains(std::string(cat))) {
                Add(EVENTS, 1, ColumnName(CATEGORY), Severity::Error, fmt::format("category \"{}\" has no row; the game asks for it", cat));
            }
        }
        for (const std::string_view id : EXPECTED_IDS) {
            if (!_firstLine.contains(std::string(id))) {
                Add(EVENTS, 1, ColumnName(EVENT_ID), Severity::Warning, fmt::format("no row \"{}\"; the game falls back without it", id));
            }
        }
    }

    // Asks whether something leads directly to the row, and does not walk the chain from a start:
    // a row named by another counts even if that other one is unreachable. A trigger hour counts
    // for every type but Chained, so a Chained event at hour 9 still needs an id or category that
    // leads to it.
    bool Reachable(const EventRow& e) const
    {
        const auto expected = [](const auto& list, const std::string& s) {
            return std::find(list.begin(), list.end(), s) != list.end();
        };
        return _named.contains(e.eventId) || expected(EXPECTED_IDS, e.eventId) || e.eventId.starts_with("affinity_") ||
               (!e.category.empty() && (_pickedCategories.contains(e.category) || expected(EXPECTED_CATEGORIES, e.category))) ||
               (e.triggerType != game::EventTriggerType::Chained && e.triggerHour >= 0);
    }

    void CheckReachable()
    {
        for (const EventRow& row : _rows) {
            if (!Reachable(row)) {
                Add(EVENTS, row.line, ColumnName(EVENT_ID), Severity::Warning,
                    fmt::format("nothing leads to \"{}\": no next id, category pick or trigger time", row.eventId));
            }
        }
    }

    // The checks that look across rows.
    void CheckAcrossRows()
    {
        // Both checks take the complete list of rows, and their findings must be in before Run
        // sorts.
        for (LintFinding& finding : CheckMoments(_rows, _header)) _findings.push_back(std::move(finding));
        for (LintFinding& finding : CheckNextIdLoops(_rows, _header)) _findings.push_back(std::move(finding));
    }

    std::filesystem::path _folder;
    std::vector<std::string> _header;
    // Accepted rows with an id, in file order, repeated ids included.
    std::vector<EventRow> _rows;
    std::unordered_map<std::string, int> _firstLine;  // every id, at its first row
    // _categories fills during reading and _pickedCategories during CheckNext; comparing them too
    // early would give false findings.
    std::set<std::string> _categories, _endings, _pickedCategories;
    // Ids some choice leads to, whether or not a row has them.
    std::unordered_set<std::string> _named;
    std::unordered_map<std::string, bool> _pictures;  // "folder/name": whether it has a file
    std::vector<LintFinding> _findings;
};

}  // namespace

std::vector<LintFinding> LintContent(const std::filesystem::path& contentFolder)
{
    // A fresh Linter for each call, so nothing carries over between folders.
    return Linter(contentFolder).Run();
}

}  // namespace tools
