#pragma once
// The simulator's smallest world: a content folder whose events table holds only the two
// cards that start a day (the weekend's in its category), each with a title and one choice, and what the test adds to
// them.

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "event/EventColumns.h"

using MorningRow = std::array<std::string, game::event_column::ACHIEVEMENT + 1>;

inline void WriteMorningTable(const std::filesystem::path& content, const std::function<void(MorningRow&)>& fill)
{
    namespace column = game::event_column;
    std::filesystem::create_directories(content / "tables");
    std::ofstream table(content / "tables/events.csv", std::ios::binary);
    table << "header\n";
    for (const char* id : {"wd_h_alarm800", "Weekend01"}) {
        MorningRow f;
        f[column::EVENT_ID] = id;
        if (std::string(id) == "Weekend01") f[column::CATEGORY] = "126";
        f[column::TRIGGER_TYPE] = "Chained";
        f[column::TITLE] = "又一个早晨";
        f[column::YES_FIRST + game::choice_column::RESULT_TEXT] = "起床";
        fill(f);
        std::string line;
        for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
        table << line << "\n";
    }
}
