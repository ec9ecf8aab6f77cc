// Runs the function families' cases in formulas/*.txt (all files but
// cases.txt). A file builds one sheet and checks formulas against it:
//
//   set A1 text        types text into a cell, or enters a formula ("=...")
//   array A1:B2 =...   enters an array formula over a block
//   name Name text     defines a named expression
//   at E5              where the following formulas are put (default Z1)
//   size 26 1048576    the sheet's columns and rows
//   clock 3600000      lets the virtual platform clock reach this many ms
//   =formula | shown   a formula and the text its cell shows
//   E1:F2 =... | a ; b ; c ; d   an array formula and its cells row by row
//
// A shown text "~1.2345" compares as a number to 9 significant digits;
// "!reject" means the formula is refused.

#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"
#include "platform/ui/Application.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace grid;

namespace {

std::string trim(const std::string& s) {
    // Only spaces are cut, at both ends; a tab or any other blank stays. A text of nothing but
    // spaces gives an empty string instead of a substr call with npos.
    std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Letters count in base 26 with A as 1, and what follows is the row: "AB12" gives 1, then 1 * 26 +
// 2 = 28, so column 28, row 12. Lower case works too. Without letters or without a row the result
// is false and out stays as it was. The row part must start like a number, since std::stoi throws
// otherwise.
bool cellOf(const std::string& name, CellRef& out) {
    int col = 0;
    std::size_t i = 0;
    for (; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i)
        col = col * 26 + (std::toupper(static_cast<unsigned char>(name[i])) - 'A' + 1);
    if (i == 0 || i == name.size())
        return false;
    out = {col, std::stoi(name.substr(i))};
    return true;
}

bool blockOf(const std::string& text, CellRange& out) {
    std::size_t colon = text.find(':');
    CellRef a, b;
    if (colon == std::string::npos || !cellOf(text.substr(0, colon), a) || !cellOf(text.substr(colon + 1), b))
        return false;
    // The two corners may be written in either order, and out is written once both have been read.
    out = CellRange::ordered(a.col, a.row, b.col, b.row);
    return true;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    // An empty part between two separators is kept, but a separator at the very end adds no part,
    // because getline finds nothing after it.
    for (std::string part; std::getline(ss, part, sep);)
        out.push_back(trim(part));
    return out;
}

void expectShown(const std::string& shown, const std::string& expected) {
    // A lone "~" has no number behind it and is compared as plain text.
    if (expected.size() > 1 && expected[0] == '~') {
        double want = std::stod(expected.substr(1)), got = 0;
        ASSERT_TRUE(parseNumber(shown, got)) << "shown: " << shown;
        // The tolerance is relative for large numbers and absolute below 1: wanting 2000 allows a
        // difference of 2e-6, wanting 0.001 still allows 1e-9.
        EXPECT_LE(std::fabs(got - want), 1e-9 * std::max(1.0, std::fabs(want))) << "shown: " << shown;
    } else {
        EXPECT_EQ(shown, expected);
    }
}

class CaseFile {
public:
    explicit CaseFile(const std::filesystem::path& path) : m_path(path) {}

    void run() {
        ui::Application::instance().clock().setMode(ui::Clock::Mode::Virtual);
        std::ifstream in(m_path);
        ASSERT_TRUE(in) << m_path;
        std::string line;
        int cases = 0;
        // The number also counts blank and comment lines, so that the trace names the real line of
        // the file.
        for (int number = 1; std::getline(in, line); ++number) {
            line = trim(line);
            if (line.empty() || line[0] == '#')
                continue;
            // Failures raised inside step, check and expectShown don't know the case file; this
            // adds its name, line number and text to each of them until the loop body ends.
            SCOPED_TRACE(m_path.filename().string() + ":" + std::to_string(number) + ": " + line);
            cases += step(line);
        }
        // A file of commands alone would otherwise pass without checking anything.
        EXPECT_GT(cases, 0) << m_path << " holds no case";
    }

private:
    // One line; 1 when it was a case.
    int step(const std::string& line) {
        std::size_t space = line.find(' ');
        // A line without a space is one word with an empty rest. For "set A1 some text" the word
        // is "set" and the rest "A1 some text".
        std::string word = line.substr(0, space), rest = space == std::string::npos ? "" : trim(line.substr(space));
        CellRef ref;
        CellRange block;
        if (word == "set") {
            std::size_t gap = rest.find(' ');
            EXPECT_TRUE(cellOf(rest.substr(0, gap), ref));
            // Just the one space after the cell name is dropped, so further spaces belong to the
            // text. "set A1" alone writes an empty text.
            std::wstring text = base::fromUtf8(gap == std::string::npos ? "" : rest.substr(gap + 1));
            EXPECT_TRUE(!text.empty() && text[0] == L'=' ? m_sheet.setFormula(ref.col, ref.row, text)
                                                         : m_sheet.setText(ref.col, ref.row, text));
        } else if (word == "array") {
            std::size_t gap = rest.find(' ');
            EXPECT_TRUE(blockOf(rest.substr(0, gap), block));
            EXPECT_TRUE(m_sheet.setArrayFormula(block.col1, block.row1, block.col2, block.row2,
                                                base::fromUtf8(rest.substr(gap + 1))));
        } else if (word == "name") {
            std::size_t gap = rest.find(' ');
            EXPECT_TRUE(m_sheet.formulas().defineName(rest.substr(0, gap), rest.substr(gap + 1)));
        } else if (word == "at") {
            EXPECT_TRUE(cellOf(rest, m_at));
        } else if (word == "size") {
            // One space must separate the two numbers: a second one would make an empty part, on
            // which std::stoi throws.
            auto parts = split(rest, ' ');
            EXPECT_TRUE(m_sheet.setColumnCount(std::stoi(parts[0])));
            EXPECT_TRUE(m_sheet.setRowCount(std::stoi(parts[1])));
        } else if (word == "clock") {
            ui::Application::instance().clock().advanceTo(std::stoll(rest));
        } else {
            // Whatever starts with no command word is a case. It counts as one even when it fails,
            // since an ASSERT in check returns from check alone.
            check(line);
            return 1;
        }
        return 0;
    }

    void check(const std::string& line) {
        // The last bar divides the line, so the formula may hold bars itself. The mark has no
        // space after it because run has trimmed the line: an expected empty text arrives as "=A1
        // |".
        std::size_t bar = line.rfind(" |");
        ASSERT_NE(bar, std::string::npos) << "a case is: formula | shown";
        std::string formula = trim(line.substr(0, bar)), expected = trim(line.substr(bar + 2));
        CellRange block;
        // The formula can't be empty here: the trimmed line starts with a non-space, which lies
        // before the bar.
        if (formula[0] != '=') {
            std::size_t gap = formula.find(' ');
            ASSERT_TRUE(blockOf(formula.substr(0, gap), block));
            formula = trim(formula.substr(gap));
            ASSERT_TRUE(m_sheet.setArrayFormula(block.col1, block.row1, block.col2, block.row2, base::fromUtf8(formula)));
            // Semicolons divide the expected values, so a shown text that holds one can't be
            // checked in an array case.
            auto values = split(expected, ';');
            std::size_t i = 0;
            // The values run along a row before going down: for E1:F2 they belong to E1, F1, E2
            // and F2.
            for (int r = block.row1; r <= block.row2; ++r)
                for (int c = block.col1; c <= block.col2; ++c, ++i) {
                    ASSERT_LT(i, values.size()) << "too few expected values";
                    expectShown(base::toUtf8(m_sheet.text(c, r)), values[i]);
                }
            EXPECT_EQ(i, values.size()) << "too many expected values";
            // Later cases use the same sheet, so the array is removed as a whole block before the
            // next one is entered.
            m_sheet.clearRange(block.col1, block.row1, block.col2, block.row2, kClearContent);
            return;
        }
        bool accepted = m_sheet.setFormula(m_at.col, m_at.row, base::fromUtf8(formula));
        // A refused formula has no shown text to compare, so the case ends here.
        if (expected == "!reject") {
            EXPECT_FALSE(accepted);
            return;
        }
        ASSERT_TRUE(accepted);
        expectShown(base::toUtf8(m_sheet.text(m_at.col, m_at.row)), expected);
        // The next case at this place starts from an empty cell again.
        m_sheet.clearRange(m_at.col, m_at.row, m_at.col, m_at.row, kClearContent);
    }

    std::filesystem::path m_path;
    // Cells, names and sizes set by one line stay for the lines after it, so the order of lines in
    // a file matters. Each test makes its own CaseFile and with it a new sheet.
    Sheet m_sheet;
    CellRef m_at{26, 1};
};

std::vector<std::filesystem::path> caseFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QVX_SOURCE_DIR) + "/tests/grid/formulas"))
        if (entry.path().extension() == ".txt" && entry.path().filename() != "cases.txt")
            files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

class FunctionCases : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(FunctionCases, EveryCaseShowsItsResult) { CaseFile(GetParam()).run(); }

INSTANTIATE_TEST_SUITE_P(Families, FunctionCases, testing::ValuesIn(caseFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             // The stem becomes part of the test's name, so it has to be unique
                             // and made of letters, digits and underscores, as gtest demands of
                             // parameter names.
                             return info.param.stem().string();
                         });

} // namespace
