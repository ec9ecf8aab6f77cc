// Rows, columns, system names and active rows of a profile values table.

#include "ProfTables.h"

#include "core/CommandLine.h"
#include "core/RecordJson.h"
#include "core/TranscriptCommandLine.h"

#include <nlohmann/json.hpp>

namespace {

// The fixture installs its own transcript as the command line after the base class has set up, so
// a test can compare exactly what the table printed. The tests share nothing else: each builds its
// own table, mostly from threeHeaSizes(), and changes it locally.
class ProfValuesTable : public EnglishNames {
protected:
    void SetUp() override {
        EnglishNames::SetUp();
        core::setCommandLine(&printed);
    }
    // GoogleTest calls TearDown before it destroys the fixture, so the global pointer is cleared
    // while `printed` still exists.
    void TearDown() override { core::setCommandLine(nullptr); }
    core::TranscriptCommandLine printed{false};
};

// Changes are made at two depths, a cell inside a row and a whole row, because a copy that shared
// either would alter the original.
TEST_F(ProfValuesTable, CopiesAreIndependent) {
    Qvx_ProfValuesTable original = threeHeaSizes();
    Qvx_ProfValuesTable copy(original);
    copy.rows[0][0] = L"changed";
    copy.columnNames[0] = L"changed";
    EXPECT_EQ(original, threeHeaSizes());
    Qvx_ProfValuesTable assigned;
    assigned = original;
    assigned.rows.removeAt(0);
    EXPECT_EQ(original.rows.length(), 3);
}

TEST_F(ProfValuesTable, RowsByIndex) {
    Qvx_ProfValuesTable t = threeHeaSizes();
    Qvx_StringArray row{L"keep"};
    // The table has rows 0 to 2, so 3 and -1 are the nearest indexes outside. A failed read must
    // leave the caller's array as it was, which the "keep" cell shows.
    EXPECT_FALSE(t.getRow(row, 3));
    EXPECT_FALSE(t.getRow(row, -1));
    EXPECT_EQ(row, (Qvx_StringArray{L"keep"}));
    ASSERT_TRUE(t.getRow(row, 2));
    EXPECT_EQ(row[3].str(), L"HEA140");

    EXPECT_FALSE(t.deleteRow(3));
    EXPECT_FALSE(t.deleteRow(-1));
    EXPECT_EQ(t, threeHeaSizes());
    // Taking out the middle row closes the gap: sizes 100 and 140 remain in their order.
    ASSERT_TRUE(t.deleteRow(1));
    Qvx_StringArray names;
    t.getSysNames(names);
    EXPECT_EQ(names, (Qvx_StringArray{L"HEA-100", L"HEA-140"}));
}

TEST_F(ProfValuesTable, ColumnsByPositionAndName) {
    Qvx_ProfValuesTable t = threeHeaSizes();
    // The rows have 2, 5 and 1 cells. The first row alone decides which columns exist, so column 2
    // is refused although the second row has a cell there, while the missing cell of the third row
    // in column 1 reads as empty.
    t.rows = rowsOf({{L"100", L"1"}, {L"120", L"0", L"HEA120", L"HEA120", L"114"}, {L"140"}});
    struct Case {
        const char* what;
        int column;
        bool found;
        Qvx_StringArray cells;
    } cases[] = {
        {"system names", 0, true, {L"100", L"120", L"140"}},
        {"short rows read as empty cells", 1, true, {L"1", L"0", L""}},
        {"beyond the first row although later rows are longer", 2, false, {L"keep"}},
        {"negative", -1, false, {L"keep"}},
    };
    for (const Case& c : cases) {
        Qvx_StringArray cells{L"keep"};
        EXPECT_EQ(t.getColumn(cells, c.column), c.found) << c.what;
        EXPECT_EQ(cells, c.cells) << c.what;
    }
    Qvx_StringArray cells;
    EXPECT_EQ(t.getColumnIdx(L"i/o"), 1);
    EXPECT_EQ(t.getColumnIdx(L"Width"), -1);
    EXPECT_TRUE(t.getColumn(cells, L"SYSNAME"));
    EXPECT_EQ(cells.length(), 3);
    EXPECT_FALSE(t.getColumn(cells, L"Width"));
    // Without a first row there is no width to measure against, so even column 0 is not found.
    EXPECT_FALSE(Qvx_ProfValuesTable().getColumn(cells, 0)) << "no rows";
}

TEST_F(ProfValuesTable, SystemNamesAllAndActive) {
    Qvx_ProfValuesTable t = threeHeaSizes();
    // The flag "yes" is neither "1" nor "0". Size 160 is therefore listed among all names but left
    // out of the active ones, just like 120 with its "0".
    t.rows.append({L"160", L"yes"});
    Qvx_StringArray names{L"stale"};
    t.getSysNames(names);
    EXPECT_EQ(names, (Qvx_StringArray{L"HEA-100", L"HEA-120", L"HEA-140", L"HEA-160"}));
    t.getFilteredSysNames(names);
    EXPECT_EQ(names, (Qvx_StringArray{L"HEA-100", L"HEA-140"})) << "only \"1\" is active";

    // Without an active-flag cell in the first row there are no names at all.
    t.rows[0].setLogicalLength(1);
    t.getSysNames(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(ProfValuesTable, FindsSystemNamesWithoutRegardToCase) {
    Qvx_ProfValuesTable t = threeHeaSizes();
    // The stored name ends in a small letter, so the searches with "120A" below succeed only if
    // case is ignored.
    t.rows[1][0] = L"120a";
    int index = -7;
    EXPECT_TRUE(t.findSysName(L"120A", index));
    EXPECT_EQ(index, 1);
    // The search compares the bare cell, not the name with prefix and dash that getSysNames
    // builds. On failure the index keeps its last value, here 1.
    EXPECT_FALSE(t.findSysName(L"HEA-120a", index));
    EXPECT_EQ(index, 1);
    // A free name comes back unchanged. A taken one is counted up, 100 to 101, or gets a 1
    // appended when it ends in a letter, as 120A does because it equals the stored 120a without
    // regard to case.
    EXPECT_EQ(t.findUnusedSysName(L"200").str(), L"200");
    EXPECT_EQ(t.findUnusedSysName(L"100").str(), L"101");
    EXPECT_EQ(t.findUnusedSysName(L"120A").str(), L"120A1");
}

// The index names the row to copy, and the copy goes directly below it; -1 puts an empty row in
// front. For index 0 the name 100 is taken, so the copy becomes 101, and its display cell joins
// the stem "HEA" of "HEA100" to 101. The other cells are copied unchanged.
TEST_F(ProfValuesTable, InsertRowNamesTheNewSize) {
    struct Case {
        const char* what;
        Qvx_ProfValuesTable table;
        int index;
        int insertedAt;
        Qvx_StringArray row;
    };
    // With no rows at all, only the three column names can give the new row its three cells.
    Qvx_ProfValuesTable noLanguage;
    noLanguage.prefix = L"PL";
    noLanguage.columnNames = {L"SysName", L"I/O", L"Width"};
    Qvx_ProfValuesTable digitFirst = threeHeaSizes();
    digitFirst.rows[0][3] = L"100";
    Qvx_ProfValuesTable noDigits = threeHeaSizes();
    noDigits.rows[2][3] = L"Plate";
    Qvx_ProfValuesTable shortRow = threeHeaSizes();
    shortRow.rows[0].setLogicalLength(2);
    Case cases[] = {
        {"a copy after the row, display stem before the digits", threeHeaSizes(), 0, 1,
         {L"101", L"1", L"HEA100", L"HEA101", L"96"}},
        {"after the last row", threeHeaSizes(), 2, 3, {L"141", L"1", L"HEA140", L"HEA141", L"133"}},
        {"in front: an empty row named from the base 1 and the prefix", threeHeaSizes(), -1, 0,
         {L"1", L"", L"", L"HEA1", L""}},
        {"empty table without a language column", noLanguage, -1, 0, {L"1", L"", L""}},
        {"a display name of digits only takes the prefix", digitFirst, 0, 1,
         {L"101", L"1", L"HEA100", L"HEA101", L"96"}},
        {"a display name without digits is the stem", noDigits, 2, 3, {L"141", L"1", L"HEA140", L"Plate141", L"133"}},
        {"a row without the language cell keeps its length", shortRow, 0, 1, {L"101", L"1"}},
    };
    for (Case& c : cases) {
        int before = c.table.rows.length();
        EXPECT_TRUE(c.table.insertRow(c.index)) << c.what;
        ASSERT_EQ(c.table.rows.length(), before + 1) << c.what;
        EXPECT_EQ(c.table.rows[c.insertedAt], c.row) << c.what;
    }
    // An insert at a valid index prints nothing.
    EXPECT_TRUE(printed.transcript().empty());
}

// For three rows the valid indexes run from -1 to 2. The result is true here as well, so only the
// unchanged table and the printed line show that nothing was inserted.
TEST_F(ProfValuesTable, InsertRowOutsideTheRowsInsertsNothing) {
    for (int index : {3, 4, -2}) {
        Qvx_ProfValuesTable t = threeHeaSizes();
        printed.clear();
        EXPECT_TRUE(t.insertRow(index)) << index;
        EXPECT_EQ(t, threeHeaSizes()) << index;
        EXPECT_EQ(printed.transcript(), L"*Error* Invalid index passed to insert.\n") << index;
    }
}

// Each turn copies row 0, named 100, and places the copy right below it. The first free name moves
// from 101 to 105, so the newest copy stands nearest to the top.
TEST_F(ProfValuesTable, InsertedNamesStayUnique) {
    Qvx_ProfValuesTable t = threeHeaSizes();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(t.insertRow(0));
    Qvx_StringArray column;
    ASSERT_TRUE(t.getColumn(column, 0));
    EXPECT_EQ(column, (Qvx_StringArray{L"100", L"105", L"104", L"103", L"102", L"101", L"120", L"140"}));
}

// The result is the number of rows flagged "1" before the given row, whether or not that row is
// active itself. For index 5 only "b" counts, since "e" has no flag, which gives 1. Indexes
// outside the rows give -1.
TEST_F(ProfValuesTable, FilteredIndexCountsTheActiveRowsBefore) {
    Qvx_ProfValuesTable t;
    t.rows = rowsOf({{L"a", L"0"}, {L"b", L"1"}, {L"c", L"0"}, {L"d", L"0"}, {L"e"}, {L"f", L"1"}});
    struct Case {
        int index;
        int filtered;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(t.getfilteredIdx(c.index), c.filtered) << c.index;
}

TEST_F(ProfValuesTable, RemoveInactiveEntriesKeepsRowsWithoutAFlagOfZero) {
    Qvx_ProfValuesTable t;
    // Only a second cell of exactly "0" removes a row. The row {"0"} has that text as its name,
    // the empty row has no flag, and "00" is a different text, so all three stay.
    t.rows = rowsOf({{L"a", L"0"}, {L"0"}, {L"b", L"1"}, {L"c", L"0", L"x"}, {}, {L"d", L"00"}, {L"e", L"0"}});
    t.removeInactiveEntries();
    EXPECT_EQ(t.rows, rowsOf({{L"0"}, {L"b", L"1"}, {}, {L"d", L"00"}}));
}

TEST_F(ProfValuesTable, RecordFormKeysEveryMemberByName) {
    const nlohmann::json json = threeHeaSizes().toJson();
    EXPECT_EQ(json["prefix"], "HEA");
    EXPECT_EQ(json["title"], "1");
    EXPECT_EQ(json["columnNames"][3], "English");
    EXPECT_EQ(json["rows"][1], nlohmann::json({"120", "0", "HEA120", "HEA120", "114"}));

    Qvx_ProfValuesTable read;
    read.fromJson(json);
    EXPECT_EQ(read, threeHeaSizes());

    // A list that is present replaces the old one instead of adding to it, so one row is left.
    read.fromJson(nlohmann::json::parse(R"({"rows": [["200", "1"]]})"));
    EXPECT_EQ(read.rows, rowsOf({{L"200", L"1"}}));
    EXPECT_EQ(read.columnNames, threeHeaSizes().columnNames) << "members left out stay";
}

TEST_F(ProfValuesTable, ABadRecordFormChangesNothing) {
    // Three of these forms carry a valid new prefix beside the faulty part. A read that stored
    // members as it met them would leave "IPE" in the table and fail the comparison below.
    const char* bad[] = {
        R"({"prefix": "IPE", "sizes": []})",
        R"({"prefix": "IPE", "rows": ["100", "1"]})",
        R"({"prefix": "IPE", "title": 1})",
        R"(["IPE"])",
    };
    for (const char* text : bad) {
        const nlohmann::json json = nlohmann::json::parse(text);
        Qvx_ProfValuesTable t = threeHeaSizes();
        EXPECT_THROW(t.fromJson(json), core::RecordError) << json.dump();
        EXPECT_EQ(t, threeHeaSizes()) << json.dump();
    }
}

} // namespace
