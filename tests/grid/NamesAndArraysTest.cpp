// Array formulas over blocks, named expressions and volatile functions on
// a sheet: how they follow edits, structural changes and the file.

#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

// A1:A3 = 1, 2, 3 and E1:E3 = {=A1:A3*10}.
struct ArrayOverThreeRows : testing::Test {
    Sheet sheet;
    void SetUp() override {
        for (int r = 1; r <= 3; ++r)
            sheet.setText(1, r, std::to_wstring(r));
        ASSERT_TRUE(sheet.setArrayFormula(5, 1, 5, 3, L"=A1:A3*10"));
    }
    // Joins the first five rows, each ended by a semicolon, so the two cells below the block are
    // checked too: 10;20;30;;; has rows 4 and 5 empty.
    std::wstring column(int col) {
        std::wstring out;
        for (int r = 1; r <= 5; ++r)
            out += sheet.text(col, r) + L";";
        return out;
    }
};

TEST_F(ArrayOverThreeRows, EachCellShowsItsElementAndFollowsTheInputs) {
    EXPECT_EQ(column(5), L"10;20;30;;;");
    // The middle cell answers with the whole block's formula, without the equals sign.
    EXPECT_EQ(sheet.text(5, 2, ReadKind::Formula), L"A1:A3*10");
    sheet.setText(1, 2, L"7");
    EXPECT_EQ(column(5), L"10;70;30;;;");
    // An ordinary formula may read the block's results: 10 + 70 + 30 = 110, and with A3 at 0 it is
    // 80.
    ASSERT_TRUE(sheet.setFormula(6, 1, L"SUM(E1:E3)"));
    EXPECT_EQ(sheet.text(6, 1), L"110");
    sheet.setText(1, 3, L"0");
    EXPECT_EQ(sheet.text(6, 1), L"80");
}

TEST_F(ArrayOverThreeRows, PartOfTheBlockCannotChangeAlone) {
    EXPECT_FALSE(sheet.setText(5, 2, L"5"));
    EXPECT_FALSE(sheet.setValue(5, 2, L"5"));
    EXPECT_FALSE(sheet.setFormula(5, 2, L"=1"));
    EXPECT_FALSE(sheet.clearRange(5, 2, 5, 3, kClearContent));
    EXPECT_FALSE(sheet.setArrayFormula(5, 2, 6, 4, L"=1"));
    // Each of these calls would part the array: a row put between its first and second, its last
    // row gone, its middle row moved away, two of its three cells copied, E3 moved without the
    // rest, or the sheet cut to two rows.
    EXPECT_FALSE(sheet.insertRows(2));
    EXPECT_FALSE(sheet.deleteRows(3));
    EXPECT_FALSE(sheet.moveRows(2, 2, 5));
    EXPECT_FALSE(sheet.copyBlock(5, 1, 5, 2, 8, 1));
    EXPECT_FALSE(sheet.moveBlock(4, 3, 5, 4, 8, 1));
    EXPECT_FALSE(sheet.setRowCount(2));
    EXPECT_EQ(column(5), L"10;20;30;;;");
    // The whole block may be replaced or cleared.
    ASSERT_TRUE(sheet.setArrayFormula(5, 1, 5, 3, L"=A1:A3+1"));
    EXPECT_EQ(column(5), L"2;3;4;;;");
    ASSERT_TRUE(sheet.clearRange(5, 1, 5, 3, kClearContent));
    EXPECT_EQ(column(5), L";;;;;");
    EXPECT_TRUE(sheet.setText(5, 2, L"5"));
    EXPECT_EQ(sheet.formulas().formulaCount(), 0u);
}

TEST_F(ArrayOverThreeRows, StructuralEditsMoveTheWholeBlock) {
    ASSERT_TRUE(sheet.insertRows(1));
    EXPECT_EQ(column(5), L";10;20;30;;");
    EXPECT_EQ(sheet.text(5, 3, ReadKind::Formula), L"A2:A4*10");
    // The inputs move to column B and the block to column 6, which is why the later edit of an
    // input goes to column 2.
    ASSERT_TRUE(sheet.insertColumns(1));
    EXPECT_EQ(column(6), L";10;20;30;;");
    ASSERT_TRUE(sheet.deleteRows(1));
    // Moving the results leaves the references on the same inputs, so B1 = 4 still gives 40 in the
    // first cell at its new place.
    ASSERT_TRUE(sheet.moveBlock(6, 1, 6, 3, 8, 2));
    EXPECT_EQ(column(8), L";10;20;30;;");
    EXPECT_EQ(column(6), L";;;;;");
    sheet.setText(2, 1, L"4");
    EXPECT_EQ(column(8), L";40;20;30;;");
}

TEST_F(ArrayOverThreeRows, CopyingTheBlockMakesAnotherArray) {
    ASSERT_TRUE(sheet.setArrayFormula(5, 1, 5, 3, L"=$A1:$A3*10"));
    // The copy lands two columns right and one row down. $A holds the column while the rows shift
    // to 2 to 4, giving 2 * 10, 3 * 10 and 0 for the empty A4.
    ASSERT_TRUE(sheet.copyBlock(5, 1, 5, 3, 7, 2));
    EXPECT_EQ(column(7), L";20;30;0;;");
    EXPECT_EQ(sheet.text(7, 2, ReadKind::Formula), L"$A2:$A4*10");
    EXPECT_FALSE(sheet.setText(7, 3, L"1"));
    // Clearing the first array must not touch the copy, which has its own block and formula.
    ASSERT_TRUE(sheet.clearRange(5, 1, 5, 3, kClearContent));
    EXPECT_EQ(column(7), L";20;30;0;;");
    ASSERT_TRUE(sheet.clearRange(7, 2, 7, 4, kClearContent));
    EXPECT_EQ(sheet.formulas().formulaCount(), 0u);
}

TEST_F(ArrayOverThreeRows, FileKeepsTheArrayAndItsResults) {
    sheet.setOption(kOptAutoRecalc, false);
    std::string text = SheetFile::write(sheet);
    EXPECT_NE(text.find("array 5 1 5 3 \"A1:A3*10\""), std::string::npos) << text;
    Sheet loaded;
    ASSERT_TRUE(SheetFile::read(text, loaded));
    EXPECT_EQ(loaded.text(5, 3), L"30") << "the saved results show before a calculation";
    CellRange block;
    // Asked about the middle cell, the loaded sheet must name the whole block, so the array came
    // back as one and not as three formulas.
    ASSERT_TRUE(loaded.formulas().arrayBlock(5, 2, block));
    EXPECT_EQ(block, (CellRange{5, 1, 5, 3}));
    loaded.setText(1, 1, L"9");
    loaded.recalcAll();
    EXPECT_EQ(loaded.text(5, 1), L"90");
    EXPECT_FALSE(loaded.setText(5, 1, L"1"));
}

// PlateThick = $A$1, Lengths = $A$1:$A$2, B1 = PlateThick*2, B2 = SUM(Lengths).
struct TwoNames : testing::Test {
    Sheet sheet;
    void SetUp() override {
        sheet.setText(1, 1, L"10");
        sheet.setText(1, 2, L"20");
        ASSERT_TRUE(sheet.formulas().defineName("PlateThick", "=$A$1"));
        ASSERT_TRUE(sheet.formulas().defineName("Lengths", "$A$1:$A$2"));
        ASSERT_TRUE(sheet.setFormula(2, 1, L"PlateThick*2"));
        ASSERT_TRUE(sheet.setFormula(2, 2, L"SUM(Lengths)"));
    }
};

TEST_F(TwoNames, FormulasFollowTheNamedCellsAndDefinitions) {
    EXPECT_EQ(sheet.text(2, 1), L"20");
    EXPECT_EQ(sheet.text(2, 2), L"30");
    sheet.setText(1, 1, L"12");
    EXPECT_EQ(sheet.text(2, 1), L"24");
    EXPECT_EQ(sheet.text(2, 2), L"32");
    // Names match without regard to case, so this redefines PlateThick and does not add a second
    // name. Its reader now follows A2: 20 * 2 = 40.
    ASSERT_TRUE(sheet.formulas().defineName("platethick", "=$A$2"));
    EXPECT_EQ(sheet.text(2, 1), L"40");
    sheet.setText(1, 2, L"1");
    EXPECT_EQ(sheet.text(2, 1), L"2");
    // A name defined after the formula that uses it.
    ASSERT_TRUE(sheet.setFormula(2, 3, L"Density*2"));
    EXPECT_EQ(sheet.text(2, 3), L"#NAME?");
    ASSERT_TRUE(sheet.formulas().defineName("Density", "7850"));
    EXPECT_EQ(sheet.text(2, 3), L"15700");
}

TEST_F(TwoNames, RenamingRewritesFormulasAndDeletingShowsNameError) {
    ASSERT_TRUE(sheet.formulas().renameName("platethick", "Thickness"));
    EXPECT_EQ(sheet.text(2, 1, ReadKind::Formula), L"Thickness*2");
    EXPECT_EQ(sheet.text(2, 1), L"20");
    EXPECT_FALSE(sheet.formulas().renameName("Thickness", "Lengths")) << "taken";
    EXPECT_FALSE(sheet.formulas().renameName("Nothing", "Other"));
    ASSERT_TRUE(sheet.formulas().removeName("THICKNESS"));
    EXPECT_EQ(sheet.text(2, 1), L"#NAME?");
    // Only the result turns into an error; the formula keeps the name in its text.
    EXPECT_EQ(sheet.text(2, 1, ReadKind::Formula), L"Thickness*2");
    EXPECT_FALSE(sheet.formulas().removeName("Thickness"));
    EXPECT_EQ(sheet.formulas().names(), std::vector<std::string>{"Lengths"});
}

TEST_F(TwoNames, NamesFollowStructuralEditsAndTheFile) {
    ASSERT_TRUE(sheet.insertRows(1));
    std::string spelling, text;
    // The lookup ignores case and gives back the spelling used in the definition. Absolute
    // references in a name move with the inserted row as well.
    ASSERT_TRUE(sheet.formulas().nameText("lengths", spelling, text));
    EXPECT_EQ(spelling, "Lengths");
    EXPECT_EQ(text, "$A$2:$A$3");
    EXPECT_EQ(sheet.text(2, 3), L"30");
    std::string file = SheetFile::write(sheet);
    EXPECT_NE(file.find("name \"PlateThick\" \"$A$2\""), std::string::npos) << file;
    Sheet loaded;
    ASSERT_TRUE(SheetFile::read(file, loaded));
    // Row 2 now holds PlateThick*2 with A2 = 10. The write to A2 below shows that the loaded name
    // reads the loaded sheet's own cell.
    EXPECT_EQ(loaded.text(2, 2), L"20");
    loaded.setText(1, 2, L"5");
    EXPECT_EQ(loaded.text(2, 2), L"10");
}

TEST(NamedExpressionNames, ReferencesAndBadSpellingsAreRefused) {
    Sheet sheet;
    // Spellings that read as a reference in A1 or R1C1 style are refused. XFD100 is one, while
    // ABCD1 passes below, since four letters go beyond the last column.
    for (const char* bad : {"A1", "r1c1", "R", "C", "XFD100", "TRUE", "1abc", "a b", "", "a-b", "$A"})
        EXPECT_FALSE(sheet.formulas().defineName(bad, "1")) << bad;
    for (const char* good : {"PlateThick", "Steel.Density", "_x", "Rate", "ABCD1", "\\weight"})
        EXPECT_TRUE(sheet.formulas().defineName(good, "1")) << good;
    EXPECT_FALSE(sheet.formulas().defineName("Good", "1+")) << "a bad formula";
}

TEST(OlderFiles, VersionsOneAndTwoLoad) {
    // Version 1 cell lines have one more number after the column and row than version 2. Both
    // texts hold 4 and A1*2, with 8 as the saved result.
    for (const char* text : {"QVXSSS 1\nsize 3 3\ncell 1 1 0 v \"4\"\ncell 2 1 0 f \"A1*2\" r \"n8\"\nend\n",
                             "QVXSSS 2\nsize 3 3\ncell 1 1 v \"4\"\ncell 2 1 f \"A1*2\" r \"n8\"\nend\n"}) {
        Sheet sheet;
        ASSERT_TRUE(SheetFile::read(text, sheet)) << text;
        EXPECT_EQ(sheet.text(2, 1), L"8");
        EXPECT_TRUE(sheet.formulas().names().empty());
        EXPECT_EQ(SheetFile::write(sheet).substr(0, 9), "QVXSSS 3\n");
    }
}

TEST(Volatile, RandomAndClockFormulasRecalculateOnEveryCalculation) {
    ui::Clock& clock = ui::Application::instance().clock();
    // Virtual time lets the test move the clock itself, half a day at once, without waiting.
    clock.setMode(ui::Clock::Mode::Virtual);
    Sheet sheet;
    ASSERT_TRUE(sheet.setFormula(1, 1, L"RAND()"));
    ASSERT_TRUE(sheet.setFormula(1, 2, L"A1*1"));
    ASSERT_TRUE(sheet.setFormula(2, 1, L"NOW()"));
    ASSERT_TRUE(sheet.setFormula(3, 1, L"C2*2"));
    std::uint64_t before = sheet.formulas().evaluations();
    std::wstring first = sheet.text(1, 1);
    sheet.setText(3, 2, L"1"); // an edit elsewhere is a calculation
    EXPECT_NE(sheet.text(1, 1), first);
    EXPECT_EQ(sheet.text(1, 2), sheet.text(1, 1)) << "its dependents follow";
    // The four are A1 and B1 as volatile formulas, A2 through A1, and C1, which reads the edited
    // C2.
    EXPECT_EQ(sheet.formulas().evaluations() - before, 4u) << "the volatile ones, a dependent and C2's reader";
    double start = 0, later = 0;
    sheet.getDouble(2, 1, start);
    // 43200000 milliseconds are 12 hours, and NOW counts in days, hence 0.5.
    clock.advanceTo(clock.now() + 43200000);
    sheet.recalcAll();
    sheet.getDouble(2, 1, later);
    EXPECT_DOUBLE_EQ(later - start, 0.5);
}

} // namespace
