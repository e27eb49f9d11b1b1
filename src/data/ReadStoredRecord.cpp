/*
 * Logs a stored record that did not read, once for each key and text, whichever thread meets it.
 */
#include "data/ReadStoredRecord.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Text.h"

namespace game {

void WarnUnreadableRecord(std::string_view key, std::string_view text)
{
    static std::mutex guard;
    static std::set<std::pair<std::string, std::size_t>, std::less<>> warned;
    const std::lock_guard lock(guard);
    // Keeping a hash instead of the text spares memory when the record is large; insertion fails
    // on a repeat.
    if (!warned.emplace(std::string(key), std::hash<std::string_view>{}(text)).second) return;
    engine::Log::Warning("Save: the record \"{}\" ({} bytes) does not read (or holds values no game reaches) and counts as empty", engine::text::EscapeForLog(key),
                         text.size());
}

}  // namespace game
