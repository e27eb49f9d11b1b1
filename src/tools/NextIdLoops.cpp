/*
 * Turns the rows into a directed graph, one node per row and one edge per offered choice whose
 * next id is in the table, and reports the strongly connected groups in it. The search runs twice
 * over the same graph: along zero-minute edges, whose loops become errors, then along every edge,
 * whose loops become warnings unless the first pass found the same set of rows. Nodes are row
 * indexes throughout, and each group is sorted before it leaves the search; comparing the passes,
 * finding the column and choosing the reported line all depend on that order.
 */
#include "tools/NextIdLoops.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "event/EventColumns.h"
#include "tools/ContentFile.h"

namespace tools {
namespace {

using namespace game::event_column;
namespace choice = game::choice_column;

struct Edge {
    std::size_t to;
    int minutes;
    std::size_t column;  // the next id's, of the events table
};

using Graph = std::vector<std::vector<Edge>>;
using Component = std::vector<std::size_t>;

Graph NextIdGraph(const std::vector<EventRow>& rows)
{
    // The keys are views of the ids held in rows, so the map must not outlive them. Where an id
    // repeats, edges lead only to its last row; an earlier one has no incoming edge and so cannot
    // be part of a loop.
    std::unordered_map<std::string_view, std::size_t> byId;
    byId.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) byId[rows[i].eventId] = i;  // the last row wins, as in the game
    Graph graph(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto add = [&](const EventRow::Choice& option, std::size_t first) {
            if (!option.offered) return;
            const auto to = byId.find(option.nextEventId);
            if (to != byId.end()) graph[i].push_back({to->second, option.timeCostMinutes, first + choice::NEXT_EVENT});
        };
        add(rows[i].yesOption, YES_FIRST);
        add(rows[i].noOption, NO_FIRST);
    }
    return graph;
}

// Strongly connected components that hold a loop (two rows or more, or a row leading to
// itself), by Tarjan's method without recursion: a table of a million rows is a deep graph.
std::vector<Component> Loops(const Graph& graph, bool freeEdgesOnly)
{
    constexpr std::size_t UNSEEN = static_cast<std::size_t>(-1);
    const std::size_t n = graph.size();
    std::vector<std::size_t> order(n, UNSEEN), low(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<std::size_t> stack;
    std::vector<std::pair<std::size_t, std::size_t>> calls;  // node, next edge to follow
    std::vector<Component> loops;
    std::size_t counter = 0;
    const auto followed = [&](const Edge& e) { return !freeEdgesOnly || e.minutes == 0; };
    for (std::size_t root = 0; root < n; ++root) {
        if (order[root] != UNSEEN) continue;
        calls.push_back({root, 0});
        order[root] = low[root] = counter++;
        stack.push_back(root);
        onStack[root] = true;
        while (!calls.empty()) {
            // Both names refer into calls, which the push below may reallocate, so neither may be
            // read after it. The edge index is advanced before the push, so a return to this node
            // takes up the following edge.
            auto& [v, next] = calls.back();
            if (next < graph[v].size()) {
                const Edge& e = graph[v][next++];
                if (!followed(e)) continue;
                if (order[e.to] == UNSEEN) {
                    order[e.to] = low[e.to] = counter++;
                    stack.push_back(e.to);
                    onStack[e.to] = true;
                    calls.push_back({e.to, 0});
                } else if (onStack[e.to]) {
                    // A target already off the stack belongs to a finished component and must not
                    // lower this value.
                    low[v] = std::min(low[v], order[e.to]);
                }
                continue;
            }
            const std::size_t done = v;
            calls.pop_back();
            if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[done]);
            // A node whose low still equals its order was the first of its component to be
            // visited. With rows 0 and 1 leading to each other, the edge back lowers low[1] to 0
            // while order[1] is 1, so row 1 closes nothing; row 0 then pops both.
            if (low[done] != order[done]) continue;
            Component component;
            std::size_t w = UNSEEN;
            while (w != done) {
                w = stack.back();
                stack.pop_back();
                onStack[w] = false;
                component.push_back(w);
            }
            // A row without a loop also forms a component of one, so a single row counts only with
            // a followed edge to itself.
            const bool selfLoop =
                std::ranges::any_of(graph[done], [&](const Edge& e) { return e.to == done && followed(e); });
            if (component.size() > 1 || selfLoop) {
                std::ranges::sort(component);
                loops.push_back(std::move(component));
            }
        }
    }
    return loops;
}

std::string Named(const std::vector<EventRow>& rows, const Component& loop)
{
    std::string names;
    for (const std::size_t i : loop) {
        names += fmt::format("{}\"{}\" (line {})", names.empty() ? "" : ", ", rows[i].eventId, rows[i].line);
    }
    return names;
}

}  // namespace

std::vector<LintFinding> CheckNextIdLoops(const std::vector<EventRow>& rows, const std::vector<std::string>& header)
{
    const Graph graph = NextIdGraph(rows);
    std::vector<LintFinding> findings;
    const auto report = [&](const Component& loop, bool free) {
        const std::size_t first = loop.front();
        std::size_t column = YES_FIRST + choice::NEXT_EVENT;
        for (const Edge& e : graph[first]) {
            if (std::ranges::binary_search(loop, e.to) && (!free || e.minutes == 0)) {
                column = e.column;
                break;
            }
        }
        const bool one = loop.size() == 1;
        const std::string who =
            Named(rows, loop) + (one ? " leads to itself by its next id" : " lead to each other by their next ids");
        const std::string why = free ? (one ? " and spends no time" : " and spend no time") +
                                           std::string(": the clock stands still and the day never ends")
                                     : ": the player may see them again and again until the day runs out";
        findings.push_back({EVENTS_TABLE, rows[first].line, ColumnLabel(header, column),
                            free ? Severity::Error : Severity::Warning, who + why});
    };
    const std::vector<Component> free = Loops(graph, true);
    for (const Component& loop : free) report(loop, true);
    for (const Component& loop : Loops(graph, false)) {
        // Rows A and B joined by free choices, with C reached and left at a cost, give an error
        // for A and B and a separate warning for all three; an identical set is not reported
        // twice.
        if (std::ranges::find(free, loop) == free.end()) report(loop, false);
    }
    return findings;
}

}  // namespace tools
