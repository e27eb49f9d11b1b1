// The endings table: every ending read has one entry under its id, with texts the screens can
// show, and a table whose every row is written twice reads as the table itself.

#include <set>
#include <string>

#include "FuzzInput.h"
#include "data/EndingsTable.h"
#include "engine/Text.h"

namespace {

bool Showable(std::string_view s)
{
    return engine::text::IsValidUtf8(s) && s.find_first_of("\r\n,") == std::string_view::npos;
}

std::string EveryRowTwice(std::string_view table)
{
    const auto lines = engine::text::Split(table, '\n');
    std::string twice;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int copies = i == 0 ? 1 : 2;  // the header once
        for (int c = 0; c < copies; ++c) twice.append(lines[i]).push_back('\n');
    }
    return twice;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const std::string_view table = fuzz::AsText(data, size);
    const auto endings = game::ReadEndingsTable(table);
    std::set<std::string_view> ids;
    for (const auto& [id, info] : endings) {
        if (!ids.insert(id).second) fuzz::Fail("an ending id read twice");
        for (std::string_view s : {std::string_view(id), std::string_view(info.image), std::string_view(info.title),
                                   std::string_view(info.desc), std::string_view(info.category)}) {
            if (!Showable(s)) fuzz::Fail("a field the screens cannot show");
        }
    }
    if (game::ReadEndingsTable(EveryRowTwice(table)) != endings) fuzz::Fail("a repeated row changed the table");
    return 0;
}
