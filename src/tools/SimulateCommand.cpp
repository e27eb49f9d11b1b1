/*
 * Reads the command line, plays simulated runs on worker threads and turns them into reports.
 * Options pass through Parse into one SimulateOptions, whose RunSettings go on to the runs. From
 * there control takes one of three ways: replaying a single seed, checking a file of balance aims,
 * or playing one batch and printing its report. The last two share PlayAndReport, which reads the
 * content, plays the runs and finishes the report. Exit codes are 0 for success, 1 for a stuck run
 * or a missed aim, and 2 when the command could not be carried out.
 */
#include "tools/SimulateCommand.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventTable.h"
#include "tools/BalanceAims.h"
#include "tools/ContentFile.h"
#include "tools/SimulatedRun.h"
#include "tools/SimulationReport.h"

namespace tools {
namespace {

constexpr const char* USAGE =
    "usage: rookie-designer simulate --runs N [--jobs J] [--seed S] [--policy NAME]\n"
    "                                [--report DIR] [--max-days D] [--max-seconds T] [--content DIR]\n"
    "       rookie-designer simulate --replay SEED [--policy NAME] [--content DIR]\n"
    "       rookie-designer simulate --check FILE [--policy NAME] [--runs N] [--jobs J] [--report DIR]\n"
    "Plays whole runs without a player, from seeds S, S+1, ..., and prints the balance report;\n"
    "--report DIR also writes report.json and report.html there. --replay prints one run's\n"
    "cards and choices day by day. Exits 1 when a run got stuck at a cap.\n"
    "--check plays every policy the balance aims of FILE name (the file's run count, or N) and\n"
    "prints each aim with its measured value (--policy: only the aims naming that policy;\n"
    "--report DIR: a report per policy, POLICY.json and POLICY.html); exits 1 when an aim is missed.\n"
    "  --runs N         runs to play (default 100)\n"
    "  --jobs J         worker threads (default: every core)\n"
    "  --seed S         the first run's seed (default 1)\n"
    "  --policy NAME    first, random (default), careful, romantic, spender or quitter\n"
    "  --max-days D     a run still going after D days is stuck (default 3650)\n"
    "  --max-seconds T  a run taking longer than T seconds is stuck (default 10)\n"
    "examples: rookie-designer simulate --runs 1000 --policy careful --report /tmp/balance\n"
    "          rookie-designer simulate --replay 17\n";

int MachineThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

struct SimulateOptions {
    std::filesystem::path content;
    int runs = 100;
    int jobs = MachineThreads();
    std::uint64_t seed = 1;
    std::optional<std::uint64_t> replay;
    std::optional<std::filesystem::path> report;
    std::optional<std::filesystem::path> check;
    // Set when the option was typed, even with the default value, because --check otherwise takes
    // its run count from the file; policyGiven does the same for the policies.
    bool runsGiven = false;
    bool policyGiven = false;
    RunSettings settings;
};

int BadOption(const std::string& message)
{
    std::fprintf(stderr, "rookie-designer simulate: %s (rookie-designer simulate --help lists the options)\n",
                 message.c_str());
    return 2;
}

// The whole word has to parse: "12x" stops early, "+5" is not accepted and a number too large for
// long long is reported as an error, all of which give nullopt. Zero passes, so options that need
// at least 1 are tested for it by the caller.
std::optional<long long> Positive(const std::string& s)
{
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// The error, or empty when the command line was good.
std::string Parse(const std::vector<std::string>& args, SimulateOptions& o)
{
    // Every option here takes a value, so words are consumed in pairs and a lone last word is an
    // error; --help is handled before this is called. An option given twice keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 == args.size()) return fmt::format("{} needs a value", a);
        const std::string& v = args[++i];
        if (a == "--content") {
            o.content = v;
            continue;
        }
        if (a == "--report") {
            o.report = v;
            continue;
        }
        if (a == "--check") {
            o.check = v;
            continue;
        }
        if (a == "--policy") {
            const auto policy = ParsePolicy(v);
            if (!policy) return fmt::format("--policy takes {}, not \"{}\"", POLICY_NAMES, v);
            o.settings.policy = *policy;
            o.policyGiven = true;
            continue;
        }
        const auto n = Positive(v);
        if (!n) return fmt::format("{} takes a whole number, not \"{}\"", a, v);
        // The upper bound keeps the casts to int below exact. Seeds are picked out before it
        // applies, so they may be 0 or far larger.
        const bool small = *n >= 1 && *n <= 100'000'000;
        if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(*n);
        } else if (a == "--replay") {
            o.replay = static_cast<std::uint64_t>(*n);
        } else if (!small) {
            return fmt::format("{} takes a number from 1 to 100000000, not \"{}\"", a, v);
        } else if (a == "--runs") {
            o.runs = static_cast<int>(*n);
            o.runsGiven = true;
        } else if (a == "--jobs") {
            o.jobs = static_cast<int>(*n);
        } else if (a == "--max-days") {
            o.settings.maxDays = static_cast<int>(*n);
        } else if (a == "--max-seconds") {
            o.settings.maxWallTime = std::chrono::seconds(*n);
        } else {
            return fmt::format("unknown option \"{}\"", a);
        }
    }
    return {};
}

// Every event id of the table, in table order, once.
std::vector<std::string> TableIds(const game::EventTable& table)
{
    std::vector<std::string> ids;
    // The views look into the table's own ids, not into `ids`, whose strings may move as the
    // vector grows.
    std::unordered_set<std::string_view> seen;
    for (const game::EventPtr& evt : table.allEvents) {
        if (seen.insert(evt->eventId).second) ids.push_back(evt->eventId);
    }
    return ids;
}

// Plays one run on the calling thread, reading the content for it, and builds the whole log before
// printing. A stuck run still prints the days it finished, then the reason in place of the ending.
int Replay(const SimulateOptions& o)
{
    const RunResult run = PlayRun(o.settings, *o.replay);
    std::string out = fmt::format("seed {}, policy {}\n", run.seed, PolicyName(o.settings.policy));
    for (const DayRecord& day : run.dayRecords) {
        out += fmt::format("day {} (money {}, health {}, spirit {}, power {}", day.day, day.money, day.health, day.spirit,
                           day.power);
        out += day.rating >= 0 ? fmt::format(", work rating {}", day.rating) : std::string();
        // Minutes count from the start of the day the record belongs to, so a day closed after
        // midnight goes past 24: 1505 prints as 25:05. A negative value means no end was recorded.
        out += day.endMinute >= 0 ? fmt::format(", ends {:02}:{:02})\n", day.endMinute / 60, day.endMinute % 60)
                                  : std::string(")\n");
        for (const ShownCard& card : day.cards) {
            out += fmt::format("  {:02}:{:02} {} {}", card.minute / 60, card.minute % 60, card.choice, card.eventId);
            out += card.outsideWords.empty() ? "\n" : fmt::format("  (its words name another moment: {})\n", card.outsideWords);
        }
    }
    out += run.stuck.empty() ? fmt::format("ending {} after {} days\n", run.ending, run.days)
                             : fmt::format("stuck: {}\n", run.stuck);
    std::fputs(out.c_str(), stdout);
    return run.stuck.empty() ? 0 : 1;
}

void DrawProgress(int done, int total)
{
    constexpr int WIDTH = 40;
    const int filled = total > 0 ? done * WIDTH / total : WIDTH;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(WIDTH - filled), ' ').c_str(), done, total);
    if (done == total) std::fputc('\n', stderr);
}

// Plays on worker threads while the bar follows them on a terminal.
void PlayWithProgress(const SimulateOptions& o, const RunContent& content, SimulationReport& report)
{
    // Declared before the thread that counts in it, so that it outlives the thread on every way
    // out.
    std::atomic<int> done{0};
    std::jthread player([&] {
        // PlayRuns hands over one result at a time under its own lock, so report.Add needs none
        // here.
        PlayRuns(o.settings, content, o.seed, o.runs, o.jobs, done,
                 [&](std::size_t i, const RunResult& run) { report.Add(i, run); });
    });
    // Off a terminal no bar is drawn and the join below does the waiting. On one, the bar is
    // redrawn every 200 ms and once more after the loop, to show the full count and end the line.
    if (isatty(STDERR_FILENO)) {
        while (done < o.runs) {
            DrawProgress(done, o.runs);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        DrawProgress(done, o.runs);
    }
    player.join();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text)
{
    // A failed open and a failed write both leave the stream in a failed state, and flushing
    // brings out errors that buffering would still hide, so one test at the end covers them.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

// DIR/NAME.json and DIR/NAME.html.
bool WriteReport(const std::filesystem::path& folder, const std::string& name, const SimulationReport& report)
{
    std::error_code ec;
    // The error is not looked at here: a folder that could not be made shows up as a failed write
    // just below.
    std::filesystem::create_directories(folder, ec);
    if (WriteFile(folder / (name + ".json"), report.Json().dump(2) + "\n") &&
        WriteFile(folder / (name + ".html"), report.Html())) {
        return true;
    }
    std::fprintf(stderr, "rookie-designer simulate: cannot write the report in \"%s\"\n", folder.string().c_str());
    return false;
}

SimulationReport PlayAndReport(const SimulateOptions& o)
{
    // The clock starts before the content is read, so the reported seconds include loading. The
    // content is read once and shared by the batch; Finish also gets the table's full list of ids,
    // which includes cards that no run showed.
    const auto start = std::chrono::steady_clock::now();
    const RunContent content = RunContent::Read(o.settings.content);
    SimulationReport report(o.settings.policy, o.runs);
    PlayWithProgress(o, content, report);
    report.Finish(TableIds(*content.events),
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return report;
}

// Takes its own copy of the options, because it changes the run count and then the policy for each
// batch it plays.
int Check(SimulateOptions o)
{
    const std::optional<std::string> text = ReadContentFile(*o.check);
    if (!text) return BadOption(fmt::format("cannot read the balance aims \"{}\"", o.check->string()));
    auto read = ReadBalanceAims(*text);
    if (const std::string* problem = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "rookie-designer simulate: %s: %s\n", o.check->string().c_str(), problem->c_str());
        return 2;
    }
    const BalanceAims aims =
        o.policyGiven ? std::get<BalanceAims>(read).OnlyFor(o.settings.policy) : std::get<BalanceAims>(read);
    if (!o.runsGiven) o.runs = aims.runs;
    // The reports are kept until all policies have played, as JudgeAims takes them together.
    // References into a std::map stay valid while more are added.
    std::map<Policy, SimulationReport> reports;
    // Not an aim of the file: it exists to ask Measure for the median days in the summary line,
    // where a missing value prints as 0.
    BalanceAim medianDays;
    medianDays.measure = "days.p50";
    for (const Policy policy : aims.Policies()) {
        o.settings.policy = policy;
        const SimulationReport& report = reports.emplace(policy, PlayAndReport(o)).first->second;
        if (o.report && !WriteReport(*o.report, report.policy, report)) return 2;
        std::printf("%s: %d runs, median %s days, %.1f taps a day, %.1f s\n", report.policy.c_str(), report.runs,
                    fmt::format("{}", Measure(report, medianDays).value_or(0)).c_str(), report.tapsPerDay,
                    report.seconds);
    }
    int missed = 0;
    for (const AimVerdict& verdict : JudgeAims(aims, reports, o.runs)) {
        std::printf("  %s\n", verdict.line.c_str());
        if (verdict.outcome == AimVerdict::Outcome::Missed) ++missed;
    }
    // A stuck run fails the check even when no aim is missed, so the exit code can be 1 after
    // "every aim met".
    bool stuck = false;
    for (const auto& [policy, report] : reports) {
        for (const std::string& line : report.stuck)
            std::printf("  %s stuck: %s\n", report.policy.c_str(), line.c_str());
        stuck = stuck || !report.stuck.empty();
    }
    if (missed > 0) {
        std::printf("%d aim(s) missed\n", missed);
    } else {
        std::printf("every aim met\n");
    }
    return missed > 0 || stuck ? 1 : 0;
}

}  // namespace

// --help anywhere on the line wins over the other words, even invalid ones. A bad command line or
// content folder returns 2 before anything is played.
int RunSimulate(const std::vector<std::string>& args, const std::filesystem::path& defaultContent)
{
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    SimulateOptions o;
    o.content = defaultContent;
    if (const std::string error = Parse(args, o); !error.empty()) return BadOption(error);
    std::error_code ec;
    if (!std::filesystem::is_directory(o.content, ec)) {
        return BadOption(fmt::format("the content folder \"{}\" does not exist", o.content.string()));
    }
    if (o.jobs > MachineThreads()) {
        std::fprintf(stderr,
                     "rookie-designer simulate: --jobs %d is more than the %d threads this machine runs at once: "
                     "using %d\n",
                     o.jobs, MachineThreads(), MachineThreads());
        o.jobs = MachineThreads();
    }
    o.settings.content = o.content;
    // Thousands of runs would drown the terminal in the game's information lines.
    engine::Log::SetStderr(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // --replay wins when --check is given too.
    if (o.replay) return Replay(o);
    if (o.check) return Check(o);

    const SimulationReport report = PlayAndReport(o);
    // Printed before the files are written, so a failed write still leaves the report on standard
    // output.
    std::fputs(report.Text().c_str(), stdout);
    if (o.report && !WriteReport(*o.report, "report", report)) return 2;
    return report.stuck.empty() ? 0 : 1;
}

}  // namespace tools
