/*
 * Lints the content folder, reads the events table again and swaps it into the running scene, or
 * leaves the one in use alone. Lint errors, a scene without a scheduler and an unreadable table
 * share one refusal path, and the swap comes only after it, so a refused reload changes nothing
 * but the notice. After a swap the replaced table is compared with the new one to find ids the run
 * still needs. Both outcomes end in the log, the notice and the returned TableReload.
 */
#include "app/TableReload.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/ReloadNotice.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "event/EventManager.h"
#include "event/EventTable.h"
#include "tools/ContentLinter.h"
#include "tools/FindingPrinter.h"
#include "ui/GameUI.h"

namespace app {
namespace {

// A lint message can be long; the notice holds a few lines, the log has it all.
constexpr std::size_t NOTICE_DETAIL_BYTES = 150;

// Cuts to at most 150 bytes of text, then adds the ellipsis on top. `text[cut]` is the first byte
// dropped; while it is a UTF-8 continuation byte the cut moves back to where its character starts.
// With one ASCII letter before three-byte characters, byte 150 is the last of the character
// starting at 148, so 148 bytes stay.
std::string Shortened(std::string text)
{
    if (text.size() <= NOTICE_DETAIL_BYTES) return text;
    std::size_t cut = NOTICE_DETAIL_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    text.resize(cut);
    return text + "…";
}

// `moreProblems` leaves out the one quoted in `why`: three lint errors give a count of 2.
std::string Refused(const std::string& why, std::size_t moreProblems)
{
    std::string notice = "新表格没过质检，先用旧的顶着：" + Shortened(why);
    if (moreProblems > 0) notice += fmt::format("（另有 {} 处错误，见日志）", moreProblems);
    return notice;
}

std::string Taken(const std::vector<std::string>& vanished)
{
    if (vanished.empty()) return "新表格已上岗。日期、时间和各项数值原地不动，日子接着过。";
    std::string ids;
    // The joined list is shortened as a whole, so a long one loses its last ids here; the log
    // still names each of them.
    for (const std::string& id : vanished) ids += (ids.empty() ? "" : "、") + id;
    return "新表格已上岗，可「" + Shortened(ids) + "」从表里消失了：这一段就当没发生过，日子接着往下过。";
}

// The ids the run waits for that `previous` had and the table now in use lacks.
std::vector<std::string> VanishedWaits(const game::EventManager& events, const game::EventTable& previous)
{
    // GetEventById must already answer from the new table, so this runs after ReplaceTable.
    std::vector<std::string> waits = events.PendingAffinityEventIds();
    if (const auto& held = events.HeldRequest()) waits.push_back(*held);
    std::vector<std::string> gone;
    for (const std::string& id : waits) {
        // An id the previous table lacked as well was not lost by this reload and is not reported.
        if (previous.eventLookup.contains(id) && !events.GetEventById(id)) gone.push_back(id);
    }
    return gone;
}

}  // namespace

TableReload ReloadTables(engine::Scene& scene, const std::filesystem::path& contentFolder)
{
    TableReload out;
    game::EventManager* events = scene.FindObjectOfType<game::EventManager>();
    std::vector<tools::LintFinding> errors = tools::LintContent(contentFolder);
    // Only errors refuse a table; findings of any other severity are dropped here without a log
    // line.
    std::erase_if(errors, [](const tools::LintFinding& f) { return f.severity != tools::Severity::Error; });
    std::optional<std::string> text;
    if (!errors.empty()) {
        out.error = tools::FindingLine(errors.front());
    } else if (!events) {
        out.error = "the scene has no events scheduler";
    } else if (const engine::ResourceLookup* resources = scene.services().resources;
               !resources || !(text = resources->ReadText(events->eventCsv))) {
        out.error = fmt::format("cannot read \"{}\"", engine::text::EscapeForLog(events->eventCsv));
    }
    if (!out.error.empty()) {
        // A scheduler or read failure has no lint finding, yet counts as one error.
        engine::Log::Warning("Reload: the tables in use stay; the content has {} error(s)",
                             std::max<std::size_t>(errors.size(), 1));
        // With findings present the loop below prints this same line as its first, so it is logged
        // here only without them.
        if (errors.empty()) engine::Log::Warning("Reload: {}", out.error);
        for (const tools::LintFinding& f : errors) engine::Log::Warning("Reload: {}", tools::FindingLine(f));
        // The empty case is split off because size() - 1 is unsigned and would wrap around.
        out.notice = Refused(out.error, errors.empty() ? 0 : errors.size() - 1);
        ShowReloadNotice(scene, out.notice, NoticeTone::Trouble);
        return out;
    }

    // Holding the replaced table keeps it alive for the two comparisons that follow.
    const std::shared_ptr<const game::EventTable> previous = events->ReplaceTable(game::EventTable::Read(*text));
    out.taken = true;
    std::vector<std::string> waits = VanishedWaits(*events, *previous);
    if (game::GameUI* ui = scene.FindObjectOfType<game::GameUI>()) {
        if (std::optional<std::string> card = ui->AfterTablesReloaded(*previous)) out.vanished.push_back(*card);
    }
    out.vanished.insert(out.vanished.end(), waits.begin(), waits.end());
    engine::Log::Info("Reload: the tables were read again ({} events)", events->Table().allEvents.size());
    for (const std::string& id : out.vanished) {
        engine::Log::Warning("Reload: \"{}\" left the events table; the run goes on without it",
                             engine::text::EscapeForLog(id));
    }
    out.notice = Taken(out.vanished);
    // A table can be taken and still show the trouble mark, when ids the run needed are gone.
    ShowReloadNotice(scene, out.notice, out.vanished.empty() ? NoticeTone::Done : NoticeTone::Trouble);
    return out;
}

}  // namespace app
