#pragma once
// The saved games of a profile folder against a content folder: whether each continues where
// it was saved, or which of the ids it holds the tables no longer have, and what a continue
// shows instead. The profile is read from a copy, so nothing in it is written.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct SaveReport {
    std::string name;               // "the automatic save", "slot 2"
    std::string when;               // "day 12, 14:30"
    std::vector<std::string> gone;  // "card \"x\"", "colleague \"npc9\"" …
    std::string savedOn;            // what the save was on: a card, a held request, the day's end
    std::string landsOn;            // what the continue shows first
    bool readable = true;           // false: the record does not read and a continue starts a new game

    bool AsSaved() const { return readable && gone.empty(); }
};

struct SavesCheck {
    std::vector<SaveReport> saves;  // the automatic save, then the slots, those that hold a game
    std::string problem;            // why the profile could not be read; empty when it could
};

SavesCheck CheckSaves(const std::filesystem::path& profileFolder, const std::filesystem::path& contentFolder);

// One line per save, as `lint --saves` prints them.
std::string DescribeSaves(const SavesCheck& check);

}  // namespace tools
