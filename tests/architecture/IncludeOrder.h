#pragma once
// The order of the source folders and the check that every include keeps to
// it. The order is read from the table in docs/architecture.md, so the
// written order and the checked one cannot drift apart.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace architecture {

// Folders under src (as "platform/ui", "designer") and their levels: a folder
// may include from its own folder and from folders of a lower level only.
using FolderLevels = std::map<std::string, int>;

// Reads the rows "| LEVEL | `folder`, `folder` |" of the table that follows
// the heading "## Include order"; nullopt and the reason when there is none
// or a folder is listed twice.
std::optional<FolderLevels> readFolderLevels(const std::string& markdown, std::string& error);

struct SourceFile {
    std::string path; // relative to src, with '/' ("designer/CDlgDesigner.cpp")
    std::string text;
};

// Every include against the levels ("FILE:LINE includes ..."), every file in
// a folder the table does not list, and every circle of folders; empty when
// the sources keep to the order.
std::vector<std::string> includeProblems(const FolderLevels& levels, const std::vector<SourceFile>& files);

} // namespace architecture
