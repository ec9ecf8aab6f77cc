// Cell types: the codes they report, how typed text is checked and shown,
// and how whole-line types resolve under cell types.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

// Checks a Sheet's cell types and formats through its own calls: a type is set on a block given as
// first column, first row, last column and last row, and its code, text or format is read back by
// column and row. Two tables of cases run with a fresh Sheet per case, so no state passes between
// them. The single tests after them cover combo indexes, reading doubles, types set on whole
// lines, clearing and formats. What a cell stores and what it shows are compared apart, since a
// percent or a combo item differs in the two.
struct TypeCodeCase {
    const char* name;
    CellType type;
    int code;
};

class TypeCodes : public ::testing::TestWithParam<TypeCodeCase> {};

TEST_P(TypeCodes, AppliedTypeReportsItsCode) {
    Sheet sheet;
    // The block covers columns 2 to 4 and rows 3 to 5, so (3, 4) is its middle and (1, 1) lies
    // outside it both ways.
    ASSERT_TRUE(sheet.setType(2, 3, 4, 5, GetParam().type));
    EXPECT_EQ(sheet.typeCode(3, 4), GetParam().code);
    EXPECT_EQ(sheet.typeCode(1, 1), kTypeEdit) << "cells outside the range keep the default edit type";
}

const std::array<Picture, 6> kPictures{Picture{7, 6}, Picture{8, 6}, Picture{7, 6}, Picture{8, 6}};

// Four of the rows come from the same number() call: no decimals and no flag gives the
// whole-number code, two decimals the number code, and the currency and percent flags select their
// own codes. The lambda makes each name part of the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, TypeCodes,
    ::testing::Values(TypeCodeCase{"edit", CellType::edit(0x400000, 100), kTypeEdit},
                      TypeCodeCase{"static", CellType::staticText(140), kTypeStatic},
                      TypeCodeCase{"combo", CellType::combo(0x100000, L"a\tb"), kTypeCombo},
                      TypeCodeCase{"button", CellType::button(0, L"Go", 1), kTypeButton},
                      TypeCodeCase{"whole", CellType::number(0, 0, 0, 100, false), kTypeWholeNumber},
                      TypeCodeCase{"check", CellType::checkBox(768, L"", kPictures, CheckStates::Two),
                                   kTypeCheckBox},
                      TypeCodeCase{"number", CellType::number(0x10000200, 2, -9999, 9999, true), kTypeNumber},
                      TypeCodeCase{"currency", CellType::number(kNumberCurrency, 2, 0, 1e6, true), kTypeCurrency},
                      TypeCodeCase{"percent", CellType::number(kNumberPercent, 1, 0, 1, false), kTypePercent}),
    [](const auto& info) { return std::string(info.param.name); });

// When accepted is false, value and shown are not compared, so refused rows leave them empty.
// Otherwise value is the stored form and shown the formatted one.
struct TypedTextCase {
    const char* name;
    CellType type;
    std::wstring typed;
    bool accepted;
    std::wstring value; // kind 3
    std::wstring shown; // kind 0
};

class TypedText : public ::testing::TestWithParam<TypedTextCase> {};

TEST_P(TypedText, TypeChecksAndConvertsWhatIsTyped) {
    const auto& c = GetParam();
    Sheet sheet;
    sheet.setType(1, 1, 1, 1, c.type);
    // The earlier content makes a refusal visible: refused text must leave "before" in place
    // rather than clear the cell. It goes in through setValue because the number types would
    // refuse it as typed text.
    sheet.setValue(1, 1, L"before");
    EXPECT_EQ(sheet.setText(1, 1, c.typed), c.accepted);
    EXPECT_EQ(sheet.text(1, 1, ReadKind::Value), c.accepted ? c.value : L"before");
    if (c.accepted)
        EXPECT_EQ(sheet.text(1, 1, ReadKind::Text), c.shown);
}

// Typed text is converted before it is stored, and rounding touches only what is shown:
// "12,345.678" is stored as 12345.678 and shown as 12,345.68. "25%" becomes 0.25 and passes a
// maximum of 1, so percent limits apply to the fraction. "blue" becomes 2 because combo items
// count from 0. An edit limit of 0 does not refuse the seven characters of "ipe 200".
INSTANTIATE_TEST_SUITE_P(
    Conversions, TypedText,
    ::testing::Values(
        TypedTextCase{"editFits", CellType::edit(0, 5), L"abcde", true, L"abcde", L"abcde"},
        TypedTextCase{"editTooLong", CellType::edit(0, 5), L"abcdef", false, L"", L""},
        TypedTextCase{"editUpperCase", CellType::edit(0, 0, 0, 2), L"ipe 200", true, L"IPE 200", L"IPE 200"},
        TypedTextCase{"numberWithSeparators", CellType::number(0, 2, -1e6, 1e6, true), L"12,345.678", true,
                      L"12345.678", L"12,345.68"},
        TypedTextCase{"numberNotANumber", CellType::number(0, 2, -10, 10, false), L"abc", false, L"", L""},
        TypedTextCase{"numberAboveMaximum", CellType::number(0, 2, -10, 10, false), L"10.5", false, L"", L""},
        TypedTextCase{"numberNegativeZeroDecimals", CellType::number(0, 0, -10, 10, false), L"-3", true, L"-3",
                      L"-3"},
        TypedTextCase{"percent", CellType::number(kNumberPercent, 1, 0, 1, false), L"25%", true, L"0.25",
                      L"25.0%"},
        TypedTextCase{"comboItemBecomesIndex", CellType::combo(0, L"red\tgreen\tblue"), L"blue", true, L"2",
                      L"blue"},
        TypedTextCase{"comboUnknownItem", CellType::combo(0, L"red\tgreen"), L"pink", false, L"", L""},
        TypedTextCase{"editableComboTakesAnyText", CellType::combo(kComboEditable, L"red"), L"pink", true,
                      L"pink", L"pink"},
        TypedTextCase{"checkTicked", CellType::checkBox(768, L"", {}, CheckStates::Two), L"1", true, L"1", L"1"},
        TypedTextCase{"checkThirdStateOnTwoStates", CellType::checkBox(768, L"", {}, CheckStates::Two), L"2",
                      false, L"", L""},
        TypedTextCase{"checkThirdState", CellType::checkBox(768, L"", {}, CheckStates::Three), L"2", true, L"2",
                      L"2"},
        TypedTextCase{"checkOtherText", CellType::checkBox(768, L"", {}, CheckStates::Two), L"true", false, L"",
                      L""}),
    [](const auto& info) { return std::string(info.param.name); });

// The index counts from 0, so the value 1 selects the second item, whose text also happens to be
// "1". The value 0 showing "none" is what proves that the text comes from the item list and not
// from the stored value.
TEST(CellTypeValues, ComboIndexesWrittenAsValuesShowTheirItems) {
    Sheet sheet;
    sheet.setType(1, 1, 1, 3, CellType::combo(0x100000, L"none\t1\t2"));
    sheet.setValue(1, 1, L"1");
    sheet.setValue(1, 2, L"7");
    EXPECT_EQ(sheet.text(1, 1), L"1");
    EXPECT_EQ(sheet.text(1, 1, ReadKind::Value), L"1");
    EXPECT_EQ(sheet.text(1, 2), L"") << "an index beyond the items shows nothing";
    sheet.setValue(1, 3, L"0");
    EXPECT_EQ(sheet.text(1, 3), L"none");
}

// getDouble reports through its return value whether the cell holds a number: true for the typed
// 2.5 in A1 and for B1, where 2.5*4 gives 10, false for the text in C1 and for D1, which was never
// filled.
TEST(CellTypeValues, DoublesReadFromNumbersAndFormulas) {
    Sheet sheet;
    sheet.setType(1, 1, 1, 1, CellType::number(0, 2, -9999, 9999, true));
    sheet.setText(1, 1, L"2.5");
    sheet.setFormula(2, 1, L"A1*4");
    sheet.setText(3, 1, L"text");
    double x = 0;
    ASSERT_TRUE(sheet.getDouble(1, 1, x));
    EXPECT_DOUBLE_EQ(x, 2.5);
    ASSERT_TRUE(sheet.getDouble(2, 1, x));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_FALSE(sheet.getDouble(3, 1, x));
    EXPECT_FALSE(sheet.getDouble(4, 1, x));
}

// With kAll as the row the type covers a whole column, with kAll as the column a whole row: here
// column 2 is a button and row 3 a combo. Cell (2, 3) lies on both, and its own edit type wins
// over either.
TEST(CellTypeLayers, CellTypeOverRowOverColumnOverSheet) {
    Sheet sheet;
    sheet.setType(kAll, kAll, kAll, kAll, CellType::staticText(0));
    sheet.setType(2, kAll, 2, kAll, CellType::button(0, L"b", 1));
    sheet.setType(kAll, 3, kAll, 3, CellType::combo(0, L"x"));
    sheet.setType(2, 3, 2, 3, CellType::edit(0, 10));
    EXPECT_EQ(sheet.typeCode(1, 1), kTypeStatic);
    EXPECT_EQ(sheet.typeCode(2, 1), kTypeButton);
    EXPECT_EQ(sheet.typeCode(1, 3), kTypeCombo);
    EXPECT_EQ(sheet.typeCode(2, 3), kTypeEdit);
    // A new column type shows through the row that set a type before it.
    sheet.setType(4, kAll, 4, kAll, CellType::number(0, 0, 0, 9, false));
    EXPECT_EQ(sheet.typeCode(4, 3), kTypeWholeNumber);
    // Line types are for data cells; the headers keep their own.
    EXPECT_EQ(sheet.typeCode(2, 0), kTypeStatic);
    // Column 3's header gets its own type first, so the button type set on the whole column
    // afterwards must pass it by. Likewise (0, 3), the header of row 3, did not take the combo
    // type given to that row.
    sheet.setType(3, 0, 3, 0, CellType::combo(0, L"h"));
    sheet.setType(3, kAll, 3, kAll, CellType::button(0, L"c", 1));
    EXPECT_EQ(sheet.typeCode(3, 0), kTypeCombo);
    EXPECT_EQ(sheet.typeCode(0, 3), kTypeStatic);
    // A new sheet type replaces every narrower one.
    sheet.setType(kAll, kAll, kAll, kAll, CellType::staticText(1));
    // Before this, (2, 3) had a type of its own and (4, 3) one from its column, so both kinds of
    // narrower setting are shown to be dropped.
    EXPECT_EQ(sheet.typeCode(2, 3), kTypeStatic);
    EXPECT_EQ(sheet.typeCode(4, 3), kTypeStatic);
}

// Formats and content are cleared in separate steps, so the text must outlive the first one. After
// the second nothing is left to remember, and the count of 0 shows that emptied cells do not stay
// in the store.
TEST(CellTypeLayers, ClearingFormatsRestoresTheDefaults) {
    Sheet sheet;
    sheet.setType(1, 1, 3, 3, CellType::staticText(0));
    sheet.setColors(1, 1, 3, 3, 0x00FF00u, 0x0000FFu);
    sheet.setText(2, 2, L"keep");
    ASSERT_TRUE(sheet.clearRange(1, 1, 3, 3, kClearFormats));
    EXPECT_EQ(sheet.typeCode(2, 2), kTypeEdit);
    EXPECT_EQ(sheet.backColorAt(2, 2), 0xFFFFFFu);
    EXPECT_EQ(sheet.text(2, 2), L"keep");
    ASSERT_TRUE(sheet.clearRange(1, 1, 3, 3, kClearContent));
    EXPECT_EQ(sheet.text(2, 2), L"");
    EXPECT_EQ(sheet.cells().cellCount(), 0u);
}

TEST(CellFormats, FontsColoursAndBordersPerCellOrRange) {
    Sheet sheet;
    Font bold{L"Tahoma", 15, 700};
    // Only the headers in row 0 of columns 1 to 5 get the bold font, so (4, 0) reads 700 while (4,
    // 1), just below, keeps the default 400.
    ASSERT_TRUE(sheet.setFont(1, 0, 5, 0, bold));
    // A colour passed as nullopt is left as it was, which is why the text colour still reads 0
    // below. A call that gives neither colour has nothing to set and returns false.
    ASSERT_TRUE(sheet.setColors(2, 2, 2, 2, 0xE6E6E6u, std::nullopt));
    ASSERT_TRUE(sheet.setBorder(3, 1, 3, 4, Border{kBorderLeft | kBorderRight, 6, 0}));
    EXPECT_EQ(sheet.fontAt(4, 0).weight, 700);
    EXPECT_EQ(sheet.fontAt(4, 1).weight, 400);
    EXPECT_EQ(sheet.backColorAt(2, 2), 0xE6E6E6u);
    EXPECT_EQ(sheet.foreColorAt(2, 2), 0u);
    EXPECT_EQ(sheet.borderAt(3, 4).style, 6);
    EXPECT_EQ(sheet.borderAt(3, 5).style, 0);
    EXPECT_FALSE(sheet.setColors(1, 1, 1, 1, std::nullopt, std::nullopt));
}

} // namespace
