// The sheet rows a page gives the items its layout does not show: their
// order, ids, titles, cell types, spans and locks.

#include "MacroPageFixture.h"

#include "macroedit/MacroPageBinding.h"

namespace {

// Sets no more than a row needs, the title and the first value; mode, dimensions and entries stay
// at their defaults.
DynArrayData array(const wchar_t* name, const wchar_t* value1) {
    DynArrayData a;
    a.name = name;
    a.value1 = value1;
    return a;
}

MacroPatternProps pattern(const wchar_t* name, int directions, bool hasButton) {
    MacroPatternProps p;
    p.name = name;
    p.label = Qvx_String(name) + L" label";
    // Both counts are filled whatever the directions, so a pattern of one direction proves that
    // its second count is left out and not merely empty.
    p.count1 = L"4";
    p.count2 = L"2";
    p.directions = directions;
    p.hasButton = hasButton;
    return p;
}

// (anchor column, number of columns) of the span at a cell; (0, 0) outside any.
std::pair<int, int> span(const Qvx_Spread& sheet, int column, int row) {
    int c = 0, r = 0, cols = 0, rows = 0;
    // The outputs are meaningful only when the call reports a span, hence the separate answer for
    // a cell outside any.
    if (!sheet.getCellSpan(column, row, c, r, cols, rows))
        return {0, 0};
    return {c, cols};
}

int typeAt(const Qvx_Spread& sheet, int column, int row) {
    // Stays 0 if the sheet reports no type, which none of the expected types equals.
    int type = 0;
    sheet.getCellType(column, row, type);
    return type;
}

using MacroSheetRows = MacroPageTest;

TEST_F(MacroSheetRows, ATabWithoutLayoutGivesEveryCellAndArrayARowInOrder) {
    MacroTabData tab;
    tab.cells.append(cell(L"Thickness", MacroCell::NumberEdit, L"12"));
    tab.cells.append(cell(L"Grade", MacroCell::TextEdit, L"S355", /*locked=*/true));
    tab.cells.append(cell(L"Stiffened", MacroCell::CheckBox, L"1"));
    tab.arrays.append(array(L"Ribs", L"3"));
    tab.arrays.append(array(L"Holes", L"2"));
    tab.cells[0].ctrlId = 33005; // left from an earlier page: building clears it
    ASSERT_TRUE(build(tab));

    // The fixture starts this flag at true, so false can only come from the build.
    EXPECT_FALSE(providesBolt);
    ASSERT_EQ(rows(), 5);
    // Numbering runs on from one list to the next: the three cells take -1 to -3 and the two
    // arrays -4 and -5.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tab.cells[i].ctrlId, -(i + 1));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tab.arrays[i].advBtnCtrlId, -(i + 4));
        // The button and the value of an array stand in one row and so share its id.
        EXPECT_EQ(tab.arrays[i].value1CtrlId, -(i + 4));
    }
    EXPECT_EQ(cellText(1, 1), L"Thickness label");
    EXPECT_EQ(cellText(3, 1), L"12");
    EXPECT_EQ(cellText(3, 2), L"S355");
    EXPECT_EQ(cellText(3, 3), L"1");
    EXPECT_EQ(cellText(1, 4), L"Ribs");
    EXPECT_EQ(cellText(3, 5), L"2");
    EXPECT_EQ(typeAt(sheet, 2, 4), 4);  // a button
    EXPECT_EQ(typeAt(sheet, 3, 3), 12); // a check box
    // A cell's row is two pairs of merged columns, the title over 1 and 2 and the value over 3 and
    // 4. The title is locked even where the value can be edited.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(span(sheet, 1, row), (std::pair{1, 2})) << row;
        EXPECT_EQ(span(sheet, 3, row), (std::pair{3, 2})) << row;
        EXPECT_TRUE(sheet.getLock(1, row)) << row;
    }
    EXPECT_EQ(span(sheet, 1, 4), (std::pair{0, 0})); // the title leaves room for the button
    EXPECT_EQ(span(sheet, 3, 4), (std::pair{3, 2}));
    // Grade, the locked cell, stands in row 2. The values of Thickness and Ribs stay open.
    EXPECT_TRUE(sheet.getLock(3, 2));
    EXPECT_FALSE(sheet.getLock(3, 1));
    EXPECT_FALSE(sheet.getLock(3, 4));
    EXPECT_TRUE(sheet.isGridVisible());
}

TEST_F(MacroSheetRows, PatternsGetRowsOnlyOnABoltTab) {
    struct Case {
        int kind;
        int directions;
        bool hasButton;
        int rows;
    } cases[] = {{0, 2, true, 0}, {3, 1, false, 0}, {1, 1, false, 1}, {1, 2, true, 1}};
    // The cases share one dialog and sheet, so each build also has to clear the row, spans and
    // button left by the case before.
    for (const Case& c : cases) {
        MacroTabData tab;
        tab.kind = c.kind;
        tab.patterns.append(pattern(L"Rows", c.directions, c.hasButton));
        ASSERT_TRUE(build(tab));
        EXPECT_EQ(rows(), c.rows) << c.kind;
        EXPECT_EQ(sheet.isGridVisible(), c.rows > 0) << c.kind;
        const MacroPatternProps& p = tab.patterns[0];
        // Without a row the pattern keeps id 0, which tells "not shown" from a row's negative id.
        if (c.rows == 0) {
            EXPECT_EQ(p.count1CtrlId, 0);
            continue;
        }
        EXPECT_EQ(p.count1CtrlId, -1);
        // The second count takes the row's id even with one direction, where no cell shows it.
        EXPECT_EQ(p.count2CtrlId, -1);
        EXPECT_EQ(p.buttonCtrlId, -1);
        EXPECT_EQ(cellText(1, 1), L"Rows label");
        EXPECT_EQ(cellText(3, 1), L"4");
        // Without a second count the first one takes columns 3 and 4.
        EXPECT_EQ(cellText(4, 1), c.directions == 2 ? L"2" : L"");
        const std::pair<int, int> none{0, 0}, counts{3, 2}, title{1, 2};
        EXPECT_EQ(span(sheet, 3, 1), c.directions == 2 ? none : counts);
        // A button occupies column 2, so the title spreads over columns 1 and 2 only when there is
        // none.
        EXPECT_EQ(span(sheet, 1, 1), c.hasButton ? none : title);
        EXPECT_EQ(typeAt(sheet, 2, 1), c.hasButton ? 4 : 1);
    }
}

// Each row shows its own item only, whatever row stands before it.
TEST_F(MacroSheetRows, ARowKeepsNothingOfTheRowBefore) {
    MacroTabData tab;
    tab.kind = 1;
    // This row leaves much behind that could leak into the next: a check box type, a lock and a
    // span over columns 3 and 4.
    tab.cells.append(cell(L"Stiffened", MacroCell::CheckBox, L"1", /*locked=*/true));
    tab.patterns.append(pattern(L"Rows", 2, true));
    tab.arrays.append(array(L"Ribs", L"3"));
    ASSERT_TRUE(build(tab));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(typeAt(sheet, 3, 2), 1);
    EXPECT_FALSE(sheet.getLock(3, 2));
    EXPECT_EQ(span(sheet, 3, 2), (std::pair{0, 0}));
    EXPECT_EQ(typeAt(sheet, 3, 3), 1);
    // Column 4 held the second count "2" in the row above; in an array's row it is covered by the
    // span of column 3 and must be blank.
    EXPECT_EQ(cellText(4, 3), L"");

    // Built again on fewer items, the sheet has only their rows.
    tab.patterns.removeAll();
    // The record still carries the ids of the first build, and the second build must drop the two
    // rows as well as number the cell anew.
    tab.arrays.removeAll();
    ASSERT_TRUE(build(tab));
    EXPECT_EQ(rows(), 1);
}

TEST_F(MacroSheetRows, AMissingRecordOrDialogBuildsNothing) {
    MacroTabData tab;
    EXPECT_FALSE(buildMacroPage(dialog.get(), nullptr, layout, sheet, providesBolt));
    EXPECT_FALSE(buildMacroPage(nullptr, &tab, layout, sheet, providesBolt));
}

TEST_F(MacroSheetRows, TheSheetIsAFourColumnListWithoutHeaders) {
    // SetUp() has already prepared the sheet with no rows, so this also shows that preparing it
    // again sets the new row count.
    prepareMacroSheet(sheet, 6);
    EXPECT_EQ(sheet.columnCount(), 4);
    EXPECT_EQ(rows(), 6);
    for (int option : {25, 18, 0, 22, 8})
        EXPECT_TRUE(sheet.getBool(option)) << option;
    for (int option : {3, 4})
        EXPECT_FALSE(sheet.getBool(option)) << option;
    EXPECT_EQ(sheet.resizeMode(), Qvx_Spread::ResizePercent);
    std::uint32_t beyond = 0, locked = 0;
    ASSERT_TRUE(sheet.getColorPairB(beyond, locked));
    EXPECT_EQ(beyond, 0xE6E6E6u);
    EXPECT_EQ(locked, 0x8000000Bu);
}

} // namespace
