/*
 * Hands each log line to the live captures, then, if its level reaches the minimum, to standard
 * error and the open log file. One shared state holds the file, the switches and the capture list,
 * which captures join on construction and leave on destruction.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct LogState {
    std::unique_ptr<std::FILE, FileCloser> file;
    bool toStderr = true;
    LogLevel minimum = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

LogState& State()
{
    // Built on first use, so a line logged during another file's static initialisation finds it
    // ready.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    LogState& s = State();
    // Runs before the level filter: with the minimum at Warning, an Info line is still captured
    // but goes no further.
    for (LogCapture* c : s.captures) c->_lines.push_back({level, std::string(text)});
    if (level < s.minimum) return;
    const std::string line = fmt::format("{}{}\n", Prefix(level), text);
    if (s.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file.get());
        // Empties the stdio buffer after each line, so lines already written survive a crash.
        std::fflush(s.file.get());
    }
}

bool Log::OpenFile(const std::filesystem::path& path)
{
    LogState& s = State();
    // The old file closes first, so a failed open leaves no log file.
    s.file.reset();
    if (path.empty()) return true;
    s.file.reset(std::fopen(path.c_str(), "a"));
    return s.file != nullptr;
}

void Log::SetStderr(bool on) { State().toStderr = on; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

LogCapture::LogCapture() { State().captures.push_back(this); }
// Erases by pointer value, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(State().captures, this); }

bool LogCapture::Contains(std::string_view text) const
{
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::ContainsPart(std::string_view fragment) const
{
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const
{
    return static_cast<std::size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
