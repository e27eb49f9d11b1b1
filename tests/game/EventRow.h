#pragma once
// Builds one line of the events table: every field empty except the columns given.

#include <map>
#include <string>

inline std::string EventRow(const std::map<int, std::string>& fields, int count = 47)
{
    std::string line;
    for (int column = 0; column < count; ++column) {
        if (column > 0) line += ',';
        if (const auto it = fields.find(column); it != fields.end()) line += it->second;
    }
    return line;
}
