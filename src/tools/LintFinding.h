#pragma once
// One problem the linter found, placed as a compiler would place it.

#include <string>

namespace tools {

enum class Severity { Warning, Error };

struct LintFinding {
    std::string file;    // relative to the content folder
    int line = 0;        // 1-based line of the file; 0 for the file as a whole
    std::string column;  // field name and 1-based number, "yesNext(16)"; empty for a whole row
    Severity severity = Severity::Error;
    std::string message;
};

}  // namespace tools
