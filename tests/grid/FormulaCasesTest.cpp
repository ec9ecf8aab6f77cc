// Runs the formula cases of formulas/cases.txt: each formula is put into a
// small fixed sheet in its reference style, and its result and read-back
// text are compared.

#include "platform/base/Text.h"
#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/Sheet.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace grid;

namespace {

// Reads formula cases from a text file with one case per line and fields separated by bars, and
// runs them against a small fixed sheet. One test compares each result and the printed formula
// with the file; another feeds the printed text back in and expects the same formula and result.
// Both set the case's reference style before its formula, because the text is read in the style in
// force at that moment. The last test covers column names of more than one letter.
struct FormulaCase {
    int line = 0;
    std::string style, cell, formula, result, readBack, readBackR1C1;
};

// Strips spaces only, not tabs or carriage returns; a text of nothing but spaces gives an empty
// string.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::vector<FormulaCase> loadCases() {
    std::ifstream in(std::string(QVX_SOURCE_DIR) + "/tests/grid/formulas/cases.txt");
    std::vector<FormulaCase> cases;
    std::string line;
    // The number also counts the blank and comment lines that are skipped, so a failure names the
    // real line of the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (trim(line).empty() || trim(line)[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string field; std::getline(ss, field, '|');)
            fields.push_back(trim(field));
        // Short lines are filled up with empty fields, and an empty read-back field means that it
        // is not compared.
        fields.resize(6);
        cases.push_back({number, fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return cases;
}

// Names other than R1C1 and A1, an empty one included, give style 0.
int styleNumber(const std::string& name) { return name == "R1C1" ? 2 : (name == "A1" ? 1 : 0); }

// Letters count from 1 to 26 with no zero: for "AB3", A gives 1, then B gives 1*26+2 = 28, and the
// rest is row 3. Only capitals give the right column, and std::stoi throws when no digits follow.
CellRef cellOf(const std::string& name) {
    int col = 0;
    std::size_t i = 0;
    for (; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i)
        col = col * 26 + (name[i] - 'A' + 1);
    return {col, std::stoi(name.substr(i))};
}

void fillFixture(Sheet& sheet) {
    for (int r = 1; r <= 5; ++r)
        sheet.setText(1, r, std::to_wstring(r));
    sheet.setText(2, 1, L"steel");
    sheet.setText(2, 2, L"12");
    sheet.setText(3, 1, L"2.5");
}

TEST(FormulaCases, EveryCaseGivesItsResultAndReadsBack) {
    auto cases = loadCases();
    // A file that cannot be opened yields no cases, and without this check the loop would pass
    // without testing anything.
    ASSERT_GT(cases.size(), 50u);
    for (const auto& c : cases) {
        SCOPED_TRACE("cases.txt line " + std::to_string(c.line) + ": " + c.formula);
        Sheet sheet;
        fillFixture(sheet);
        ASSERT_TRUE(sheet.setRefStyle(styleNumber(c.style)));
        CellRef at = cellOf(c.cell);
        bool accepted = sheet.setFormula(at.col, at.row, base::fromUtf8(c.formula));
        if (c.result == "!reject") {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(sheet.text(at.col, at.row, ReadKind::Formula), L"");
            continue;
        }
        ASSERT_TRUE(accepted);
        EXPECT_EQ(base::toUtf8(sheet.text(at.col, at.row)), c.result);
        if (!c.readBack.empty())
            EXPECT_EQ(base::toUtf8(sheet.text(at.col, at.row, ReadKind::Formula)), c.readBack);
        if (!c.readBackR1C1.empty()) {
            // Only the style changes here and the formula is not entered again, so the same stored
            // formula must print in both notations.
            sheet.setRefStyle(2);
            EXPECT_EQ(base::toUtf8(sheet.text(at.col, at.row, ReadKind::Formula)), c.readBackR1C1);
        }
    }
}

TEST(FormulaCases, ReadBackTextParsesToTheSameFormula) {
    for (const auto& c : loadCases()) {
        // Unknown names may read as references in the other style.
        if (c.result == "!reject" || c.result == "#NAME?")
            continue;
        SCOPED_TRACE("cases.txt line " + std::to_string(c.line));
        for (int style : {1, 2}) {
            Sheet sheet;
            fillFixture(sheet);
            sheet.setRefStyle(styleNumber(c.style));
            CellRef at = cellOf(c.cell);
            ASSERT_TRUE(sheet.setFormula(at.col, at.row, base::fromUtf8(c.formula)));
            sheet.setRefStyle(style);
            std::wstring printed = sheet.text(at.col, at.row, ReadKind::Formula);
            std::wstring result = sheet.text(at.col, at.row);
            // The style that printed the text is still set, as it must be for the text to mean the
            // same. Printing again after this has to give identical text, in A1 as in R1C1 style.
            ASSERT_TRUE(sheet.setFormula(at.col, at.row, printed)) << base::toUtf8(printed);
            EXPECT_EQ(sheet.text(at.col, at.row, ReadKind::Formula), printed);
            EXPECT_EQ(sheet.text(at.col, at.row), result);
        }
    }
}

// Column 702 is 26*26+26, the last name with two letters, so 703 starts the three-letter ones. The
// sheet is widened to 800 columns so that AAA2 is a cell inside it.
TEST(FormulaCases, ColumnNamesRunPastZ) {
    EXPECT_EQ(FormulaPrinter::columnName(1), "A");
    EXPECT_EQ(FormulaPrinter::columnName(26), "Z");
    EXPECT_EQ(FormulaPrinter::columnName(27), "AA");
    EXPECT_EQ(FormulaPrinter::columnName(702), "ZZ");
    EXPECT_EQ(FormulaPrinter::columnName(703), "AAA");
    Sheet sheet;
    sheet.setColumnCount(800);
    sheet.setText(703, 2, L"9");
    ASSERT_TRUE(sheet.setFormula(1, 1, L"AAA2+1"));
    EXPECT_EQ(sheet.text(1, 1), L"10");
}

} // namespace
