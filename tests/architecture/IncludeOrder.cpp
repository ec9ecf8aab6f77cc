/*
 * Reads a table of folder levels out of Markdown text and checks the quoted includes of source
 * texts against it. The reader splits table rows into cells and fills a map from folder to level.
 * The check maps both the including file and the included name to a listed folder, reports each
 * include that does not go to a lower level, and notes every step between two folders in a graph.
 * When all files are done, a depth-first search of that graph reports the circles. Callers pass
 * texts in and get messages back; no disk is read here.
 */
#include "architecture/IncludeOrder.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace architecture {

namespace {

// The carriage return counts as blank, so a line from a CRLF text still equals the heading it is
// compared with.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// "| 1 | `base` |" gives three cells: "", "1" and "`base`". Nothing follows the last '|', so
// getline adds no fourth one.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|'))
        cells.push_back(trimmed(cell));
    return cells; // cells[0] is what stands before the first '|'
}

std::vector<std::string> quotedNames(const std::string& cell) {
    std::vector<std::string> names;
    // A backquote without a partner ends the scan, and the names found before it are kept.
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos)
            break;
        names.push_back(cell.substr(open + 1, close - open - 1));
        // Moves past the closing backquote; otherwise it would open the next pair and the ", "
        // between two names would be taken for a name.
        open = close + 1;
    }
    return names;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The listed folder that holds a folder: the longest listed prefix, so that
// a subfolder ("platform/grid/formula") belongs to its folder.
std::optional<std::string> listedFolder(const FolderLevels& levels, const std::string& folder) {
    std::optional<std::string> best;
    // The added slash keeps "sheets/x" from matching the folder "sheet".
    for (const auto& [name, level] : levels)
        if ((folder == name || folder.starts_with(name + "/")) && (!best || name.size() > best->size()))
            best = name;
    return best;
}

// The file named by a line `#include "NAME"`; empty for any other line.
std::string quotedInclude(const std::string& line) {
    std::string s = trimmed(line);
    if (!s.starts_with('#'))
        return {};
    // Trimming again after the '#' accepts spaced forms such as "#  include".
    s = trimmed(s.substr(1));
    if (!s.starts_with("include"))
        return {};
    // 7 is the length of "include". A name in angle brackets fails the next test, so system
    // headers are left out.
    s = trimmed(s.substr(7));
    if (!s.starts_with('"'))
        return {};
    const auto close = s.find('"', 1);
    return close == std::string::npos ? std::string() : s.substr(1, close - 1);
}

using FolderGraph = std::map<std::string, std::set<std::string>>;

// Every elementary circle once, starting at its smallest folder.
std::vector<std::string> circlesOf(const FolderGraph& graph) {
    std::vector<std::string> circles;
    std::vector<std::string> path;
    // path holds the folders from start to at. A std::function is needed because the lambda calls
    // itself.
    std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& start,
                                                                          const std::string& at) {
        const auto out = graph.find(at);
        if (out == graph.end())
            return;
        // Only folders greater than start are entered, so a circle is found from its smallest
        // member alone: module -> sheet -> module turns up from "module" and not again from
        // "sheet". Skipping folders already on the path makes the recursion end.
        for (const std::string& next : out->second) {
            if (next == start) {
                std::string text;
                for (const std::string& f : path)
                    text += f + " -> ";
                circles.push_back("circle of includes: " + text + start);
            } else if (next > start && std::find(path.begin(), path.end(), next) == path.end()) {
                path.push_back(next);
                walk(start, next);
                // Restores the path, so the next neighbour is tried from the same place.
                path.pop_back();
            }
        }
    };
    for (const auto& [start, targets] : graph) {
        path = {start};
        walk(start, start);
    }
    return circles;
}

} // namespace

std::optional<FolderLevels> readFolderLevels(const std::string& markdown, std::string& error) {
    std::stringstream in(markdown);
    std::string line;
    bool inSection = false;
    FolderLevels levels;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.starts_with("## ")) {
            if (inSection)
                break;
            // A "### " heading does not start with "## ", so it neither opens nor ends the
            // section.
            inSection = line == "## Include order";
            continue;
        }
        if (!inSection || !line.starts_with('|'))
            continue;
        const auto cells = cellsOf(line);
        // The test for an empty cell is needed because all_of is true for an empty range, and
        // std::stoi would then throw.
        if (cells.size() < 3 || cells[1].empty() || !std::all_of(cells[1].begin(), cells[1].end(), ::isdigit))
            continue; // the header and the separator row
        for (const std::string& folder : quotedNames(cells[2]))
            if (!levels.emplace(folder, std::stoi(cells[1])).second) {
                error = "folder " + folder + " is listed twice";
                return std::nullopt;
            }
    }
    // Reached both when the heading is absent and when its section has no usable row.
    if (levels.empty()) {
        error = "no table of levels under the heading \"## Include order\"";
        return std::nullopt;
    }
    return levels;
}

std::vector<std::string> includeProblems(const FolderLevels& levels, const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    std::set<std::string> unlisted;
    FolderGraph graph;
    for (const SourceFile& file : files) {
        const auto own = listedFolder(levels, parentOf(file.path));
        if (!own) {
            // Only the first file of an unlisted folder is reported, and the includes of such
            // files are not examined.
            if (unlisted.insert(parentOf(file.path)).second)
                problems.push_back(file.path + ": the folder " + parentOf(file.path) +
                                   " has no level in the include order");
            continue;
        }
        std::stringstream in(file.text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string included = quotedInclude(line);
            // A name without a slash has no folder to look up, so it is not checked.
            if (included.empty() || included.find('/') == std::string::npos)
                continue;
            const std::string where = file.path + ":" + std::to_string(number) + " includes \"" + included + "\"";
            const auto target = listedFolder(levels, parentOf(included));
            if (!target) {
                problems.push_back(where + ", from a folder with no level in the include order");
                continue;
            }
            // This also keeps a folder from pointing to itself in the graph, which would be
            // reported as a circle of one.
            if (*target == *own)
                continue;
            // Allowed steps are recorded too, since a circle can be made of allowed and forbidden
            // ones. An equal level is a problem as well: 4 is not below 4.
            graph[*own].insert(*target);
            if (levels.at(*target) >= levels.at(*own))
                problems.push_back(where + ": " + *target + " (level " + std::to_string(levels.at(*target)) +
                                   ") is not below " + *own + " (level " + std::to_string(levels.at(*own)) + ")");
        }
    }
    for (std::string& circle : circlesOf(graph))
        problems.push_back(std::move(circle));
    return problems;
}

} // namespace architecture
