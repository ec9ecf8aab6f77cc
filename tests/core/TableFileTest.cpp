/*
 * Writes and reads table files in a temporary folder and parses raw bytes directly. The same
 * awkward profile rows serve as input and as expected result, so whatever writing escapes, reading
 * must restore exactly.
 */
#include "core/FileFaults.h"
#include "core/TableFile.h"

#include "TempFolder.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// A profile table: title row, column names, ragged and awkward data rows.
Qvx_Array<Qvx_StringArray> profileRows() {
    Qvx_Array<Qvx_StringArray> rows;
    rows.append({L"1"});
    rows.append({L"SysName", L"I/O", L"Nederlands", L"English", L"Depth"});
    rows.append({L"100", L"1", L"HEA100", L"HEA100", L"96"});
    // Tab and line break would otherwise split cells and rows, and the last cell holds a real
    // backslash followed by t, which must not come back as a tab.
    rows.append({L"120", L"0", L"tab\there", L"line\nbreak", L"back\\slash\\t"});
    // A row without cells, one empty cell and two empty cells must stay distinct.
    rows.append({});
    rows.append({L""});
    rows.append({L"", L""});
    rows.append({L"\\-", L"Ünïcode ✓"});
    return rows;
}

TEST(TableFile, RowsRoundTripAndTheTextIsTheTableName) {
    TempFolder temp;
    temp.write("prof/keep", "");
    Qvx_String path = temp.folder() + L"prof\\HEA.pr";
    ASSERT_TRUE(writeFile(path, profileRows()));
    Qvx_String text;
    Qvx_Array<Qvx_StringArray> rows;
    // The path differs in case and slashes from the one written; the returned name follows the
    // spelling asked for, hence "hea".
    ASSERT_TRUE(readFile(temp.folder() + L"PROF/hea.PR", text, rows));
    EXPECT_EQ(rows, profileRows());
    EXPECT_EQ(text.str(), L"hea");
}

TEST(TableFile, FailedReadOrWriteChangesNothing) {
    TempFolder temp;
    Qvx_String text(L"keep");
    Qvx_Array<Qvx_StringArray> rows = profileRows();
    EXPECT_FALSE(readFile(temp.folder() + L"none.pr", text, rows));
    EXPECT_EQ(text.str(), L"keep");
    EXPECT_EQ(rows, profileRows());

    Qvx_String path = temp.folder() + L"HEA.pr";
    ASSERT_TRUE(writeFile(path, profileRows()));
    // The first write operation fails as if the disk were full, and the old rows must still be
    // readable afterwards.
    core::FileFaults::failNth(core::FileOp::Write, 1, ENOSPC);
    EXPECT_FALSE(writeFile(path, {}));
    core::FileFaults::clear();
    ASSERT_TRUE(readFile(path, text, rows));
    EXPECT_EQ(rows, profileRows());
}

TEST(TableFile, DamagedBytesReadAsFarAsTheyGo) {
    struct Case {
        const char* name;
        std::string bytes;
        Qvx_Array<Qvx_StringArray> rows;
    };
    auto rowsOf = [](std::initializer_list<Qvx_StringArray> list) {
        Qvx_Array<Qvx_StringArray> rows;
        for (const auto& row : list)
            rows.append(row);
        return rows;
    };
    // The bytes f6 and df are not valid UTF-8 here and read as ö and ß. The literal is split
    // before "e" because the hex escape would swallow it.
    const Case cases[] = {
        {"no header", "a\tb\r\nc", rowsOf({{L"a", L"b"}, {L"c"}})},
        {"unknown escape and lone backslash", "a\\qb\tc\\", rowsOf({{L"a\\qb", L"c\\"}})},
        {"invalid utf-8", "Gr\xf6\xdf" "e", rowsOf({{L"Größe"}})},
        {"nul byte", std::string("a\0b", 3), rowsOf({{std::wstring(L"a\0b", 3)}})},
        {"empty", "", rowsOf({})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::parseTableFile(c.bytes), c.rows) << c.name;
}

} // namespace
