// The source folders include each other in one direction only, in the order
// written in docs/architecture.md.

#include "architecture/IncludeOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace architecture {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text; for the architecture document that shows up as
// a missing table of levels.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Paths are made relative to root and written with '/', because the check splits folders at that
// character on every platform. The directory order is unspecified, so the order of the files is
// too.
std::vector<SourceFile> sourcesUnder(const fs::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back({fs::relative(entry.path(), root).generic_string(), readText(entry.path())});
    }
    return files;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

TEST(IncludeOrder, theSourcesKeepToTheWrittenOrder) {
    const fs::path source = QVX_SOURCE_DIR;
    std::string error;
    const auto levels = readFolderLevels(readText(source / "docs/architecture.md"), error);
    // Stops the test here, because levels is dereferenced below.
    ASSERT_TRUE(levels) << error;
    // Catches a table that still parses but has lost one of these folders; the at() calls below
    // would throw for a missing name.
    for (const char* folder : {"platform/base", "module", "spreadsheet", "designer", "macrodlg"})
        EXPECT_TRUE(levels->count(folder)) << folder;
    EXPECT_LT(levels->at("spreadsheet"), levels->at("designer"));
    EXPECT_LT(levels->at("module"), levels->at("spreadsheet"));
    const auto problems = includeProblems(*levels, sourcesUnder(source / "src"));
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The row under "## Next" must not be read, and two folders share level 4 so that an include
// between equals can be tested.
const char* const kOrder = R"(# Notes
## Include order
| Level | Folders |
|---|---|
| 1 | `base` |
| 2 | `module` |
| 3 | `sheet` |
| 4 | `designer`, `sections` |
## Next
| 9 | `ignored` |
)";

TEST(IncludeOrder, readsTheLevelsOfItsSectionOnly) {
    std::string error;
    const auto levels = readFolderLevels(kOrder, error);
    ASSERT_TRUE(levels) << error;
    // Comparing the whole map also proves that "ignored" was left out.
    EXPECT_EQ(*levels, (FolderLevels{{"base", 1}, {"module", 2}, {"sheet", 3}, {"designer", 4}, {"sections", 4}}));
    // The first text has a row but no heading, the second lists one folder at two levels; both
    // must be refused.
    EXPECT_FALSE(readFolderLevels("# Notes\n| 1 | `base` |\n", error));
    EXPECT_FALSE(readFolderLevels("## Include order\n| 1 | `base` |\n| 2 | `base` |\n", error));
    EXPECT_NE(error.find("base"), std::string::npos);
}

// The problems are the complete expected list, in order.
struct Case {
    const char* name;
    std::vector<SourceFile> files;
    std::vector<std::string> problems;
};

class IncludeOrderCases : public testing::TestWithParam<Case> {};

TEST_P(IncludeOrderCases, reportsWhatBreaksTheOrder) {
    std::string error;
    const auto levels = readFolderLevels(kOrder, error);
    ASSERT_TRUE(levels) << error;
    // The order counts: problems come file by file and line by line, with the circles after them.
    EXPECT_EQ(includeProblems(*levels, GetParam().files), GetParam().problems);
}

// In "circle" the include from sheet to module is allowed and gives no message of its own, yet it
// closes the circle, which is named from "module" as the smaller name. In "unlistedFolders" the
// second macrodlg file adds nothing, because its folder was already reported. "downwards" combines
// an angle-bracket include, a spaced '#', a nested folder and a name without a folder, none of
// which may give a problem.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeOrderCases,
    testing::Values(
        Case{"downwards",
             {{"designer/A.cpp", "#include \"designer/A.h\"\n#include \"sheet/S.h\"\n#include <vector>\n"
                                 "  #  include \"base/nested/B.h\"\n#include \"Local.h\"\n"}},
             {}},
        Case{"upwards",
             {{"sheet/S.cpp", "// one\n#include \"designer/A.h\"\n"}},
             {"sheet/S.cpp:2 includes \"designer/A.h\": designer (level 4) is not below sheet (level 3)"}},
        Case{"sameLevel",
             {{"designer/A.cpp", "#include \"sections/T.h\"\n"}},
             {"designer/A.cpp:1 includes \"sections/T.h\": sections (level 4) is not below designer (level 4)"}},
        Case{"circle",
             {{"sheet/S.h", "#include \"module/M.h\"\n"}, {"module/M.h", "#include \"sheet/S.h\"\n"}},
             {"module/M.h:1 includes \"sheet/S.h\": sheet (level 3) is not below module (level 2)",
              "circle of includes: module -> sheet -> module"}},
        Case{"unlistedFolders",
             {{"macrodlg/P.cpp", "#include \"module/M.h\"\n"},
              {"macrodlg/Q.cpp", ""},
              {"module/M.cpp", "#include \"dstv/D.h\"\n"}},
             {"macrodlg/P.cpp: the folder macrodlg has no level in the include order",
              "module/M.cpp:1 includes \"dstv/D.h\", from a folder with no level in the include order"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace architecture
