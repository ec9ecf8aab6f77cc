// The undo history on the sheet: every kind of change the user's steps make
// is taken back to exactly the sheet before it and done again to exactly
// the sheet after it; steps nest, absorb single-cell changes, are bounded,
// and the program's changes clear them where they would be wrong to keep.

#include "platform/grid/Sheet.h"
#include "platform/grid/UndoHistory.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using namespace grid;

namespace {

// Everything of the sheet a user or a caller can see, as text.
std::string dump(const Sheet& s) {
    // The tests compare these strings whole, so whatever is written here is what an undo has to
    // restore. A property left out would go unchecked.
    std::ostringstream out;
    out << "counts " << s.columnCount() << "x" << s.rowCount() << " options";
    for (int o : {kOptChanged, kOptFormulaEntry})
        out << ' ' << s.option(o);
    out << '\n';
    // Counting starts at 0 to take in the header row and header column, which can hold text and
    // formats of their own.
    for (int r = 0; r <= s.rowCount(); ++r)
        for (int c = 0; c <= s.columnCount(); ++c) {
            std::wstring text = s.text(c, r), formula = s.text(c, r, ReadKind::Formula),
                         tag = s.text(c, r, ReadKind::Tag);
            const Font f = s.fontAt(c, r);
            // Plain means the default font, type and background and no lock. Such cells are left
            // out below unless they hold something, which keeps the text short.
            const bool plain = f == Font{} && !s.isLocked(c, r) && s.typeCode(c, r) == CellType{}.typeCode() &&
                               s.backColorAt(c, r) == 0xFFFFFF;
            // A header cell is skipped here even when it shows text, as long as it has no formula,
            // tag or format.
            if ((r == 0 || c == 0) && formula.empty() && tag.empty() && plain)
                continue;
            if (text.empty() && formula.empty() && tag.empty() && plain)
                continue;
            // Wide characters are narrowed one by one, which is enough for the ASCII text these
            // tests write.
            out << c << ',' << r << ' ' << std::string(text.begin(), text.end()) << " ="
                << std::string(formula.begin(), formula.end()) << " #" << std::string(tag.begin(), tag.end())
                << " type " << s.typeCode(c, r) << " lock " << s.isLocked(c, r) << " weight " << f.weight
                << " back " << s.backColorAt(c, r) << '\n';
        }
    for (const CellRange& span : s.spans().all())
        out << "span " << span.col1 << ',' << span.row1 << ' ' << span.columns() << 'x' << span.rows() << '\n';
    for (int c = 0; c <= s.columnCount(); ++c)
        out << s.columnWidth(c) << ' ';
    out << '\n';
    for (int r = 0; r <= s.rowCount(); ++r)
        out << s.rowHeight(r) << ' ';
    return out.str();
}

// Column A holds 1..5, column B formulas over them, C tags and check boxes,
// row 3 is bold and 30 points high, column D red, and C3 spans two columns.
struct Journaled : ::testing::Test {
    Sheet sheet;
    // Declared after the sheet because it is built on a reference to it. Members are destroyed in
    // reverse order, so the history goes first.
    UndoHistory history{sheet};
    void SetUp() override {
        sheet.setColumnCount(6);
        sheet.setRowCount(8);
        for (int r = 1; r <= 5; ++r)
            sheet.setText(1, r, std::to_wstring(r));
        sheet.setFormula(2, 1, L"A3*10");
        sheet.setFormula(2, 2, L"SUM(A1:A5)");
        sheet.setFormula(2, 4, L"$A$5+A2");
        sheet.setFormula(2, 6, L"A5");
        sheet.setType(3, 1, 3, 2, CellType::checkBox(0, L"", {}, CheckStates::Two));
        sheet.setValue(3, 1, L"1");
        sheet.setTag(3, 2, L"t");
        // kAll in place of the columns formats row 3 as a whole, and on the next line in place of
        // the rows it colours column 4. Row and column formats have to survive undo as well as
        // those of single cells.
        sheet.setFont(kAll, 3, kAll, 3, Font{L"Tahoma", 15, 700});
        // Red is in the low byte, so 0x0000FF is red and not blue.
        sheet.setColors(4, kAll, 4, kAll, 0x0000FF, std::nullopt);
        sheet.setRowHeight(3, 30);
        sheet.setColumnWidth(5, 20);
        sheet.addSpan(3, 3, 2, 1);
        sheet.setText(0, 2, L"second");
        // The journal is connected last, so the filling above is not recorded and the first test
        // step starts from an empty history.
        sheet.setJournal(&history);
    }
    // The history is destroyed before the sheet, so the sheet must let go of its pointer while
    // both still exist.
    void TearDown() override { sheet.setJournal(nullptr); }
    // Whatever the change does to the sheet between the two calls becomes one step. The empty
    // arguments stand for no selection.
    void step(const std::function<void()>& change) {
        history.beginStep({});
        change();
        history.endStep({});
    }
};

struct Change {
    const char* name;
    std::function<void(Sheet&)> run;
};

// Each entry must alter something that dump() shows on the fixture's sheet, or its test fails. The
// names turn into test names, so they must stay distinct once spaces become underscores. One test
// runs the whole table in order, where each entry acts on what the earlier ones left.
const Change kChanges[] = {
    {"typing", [](Sheet& s) { s.setText(1, 2, L"22"); }},
    {"a formula", [](Sheet& s) { s.setFormula(1, 7, L"B2+1"); }},
    {"a value over a formula", [](Sheet& s) { s.setValue(2, 2, L"9"); }},
    {"a tag", [](Sheet& s) { s.setTag(3, 2, L"other"); }},
    {"clearing content", [](Sheet& s) { s.clearRange(1, 1, 3, 5, kClearContent); }},
    {"clearing everything", [](Sheet& s) { s.clearRange(kAll, kAll, kAll, kAll, kClearAll); }},
    {"a type on cells", [](Sheet& s) { s.setType(1, 1, 2, 3, CellType::number(0, 1, 0, 100, false)); }},
    {"a type on columns", [](Sheet& s) { s.setType(1, kAll, 2, kAll, CellType::staticText(0)); }},
    {"a lock on rows", [](Sheet& s) { s.setLocked(kAll, 2, kAll, 4, true); }},
    {"a span", [](Sheet& s) { s.addSpan(1, 7, 2, 2); }},
    {"a span removed", [](Sheet& s) { s.removeSpan(3, 3); }},
    {"a row height", [](Sheet& s) { s.setRowHeight(2, 40); }},
    {"the changed mark", [](Sheet& s) { s.setOption(kOptChanged, true); }},
    {"rows inserted", [](Sheet& s) { s.insertRows(2, 2); }},
    {"a row deleted that formulas read", [](Sheet& s) { s.deleteRows(3, 1); }},
    {"the end of a range deleted", [](Sheet& s) { s.deleteRows(5, 1); }},
    {"rows deleted with a span and a format", [](Sheet& s) { s.deleteRows(2, 3); }},
    {"a column inserted", [](Sheet& s) { s.insertColumns(1, 1); }},
    {"columns deleted", [](Sheet& s) { s.deleteColumns(1, 2); }},
    {"rows moved down", [](Sheet& s) { s.moveRows(1, 2, 4); }},
    {"a column moved", [](Sheet& s) { s.moveColumns(4, 4, 1); }},
    {"fewer rows", [](Sheet& s) { s.setRowCount(2); }},
    {"more rows", [](Sheet& s) { s.setRowCount(12); }},
    {"fewer columns", [](Sheet& s) { s.setColumnCount(1); }},
    {"a block copied", [](Sheet& s) { s.copyBlock(1, 1, 3, 3, 4, 5); }},
    {"a block moved", [](Sheet& s) { s.moveBlock(1, 2, 1, 3, 5, 6); }},
    {"a row kept by a line command", [](Sheet& s) {
         // The module's delete: the control deletes and keeps the count,
         // then the count shrinks.
         s.deleteRows(3, 1);
         // The count goes from 8 to 7 by the deletion, back to 8 here and to 7 again on the next
         // line. Undo has to take back all three changes in reverse.
         s.setRowCount(s.rowCount() + 1);
         s.setRowCount(s.rowCount() - 1);
     }},
};

// GoogleTest finds this function by its name and the argument's type, and shows the change's name
// in its messages instead of raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Journaled is already a test class, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class EveryChange : public Journaled, public ::testing::WithParamInterface<Change> {};

TEST_P(EveryChange, UndoGivesTheSheetBeforeAndRedoTheSheetAfter) {
    const std::string before = dump(sheet);
    step([&] { GetParam().run(sheet); });
    const std::string after = dump(sheet);
    // Without this, a change that did nothing would pass the comparisons below without testing
    // anything.
    ASSERT_NE(before, after) << "the change changes something";
    ASSERT_TRUE(history.canUndo());
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(dump(sheet), before);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(dump(sheet), after);
    // Redo must leave the step ready to be undone again, so the second undo has to reach the same
    // sheet as the first.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(dump(sheet), before) << "a second time";
}

INSTANTIATE_TEST_SUITE_P(Sheet, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here: "a
                             // row height" becomes "a_row_height".
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// All the changes of the table in one step, each undone in turn after them.
TEST_F(Journaled, ManyChangesInOneStepGoBackTogether) {
    const std::string before = dump(sheet);
    step([&] {
        // The changes must be undone last first. Typing goes into A2, and the later insertion of
        // two rows before row 2 pushes that cell to A4; only when the rows are gone again is the
        // recorded position right.
        for (const Change& c : kChanges)
            c.run(sheet);
    });
    const std::string after = dump(sheet);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(dump(sheet), before);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(dump(sheet), after);
}

TEST_F(Journaled, StepsNestAndStepsOfNothingAreNotKept) {
    // A step that changed nothing is dropped when it ends, so the user never meets an undo without
    // effect.
    step([] {});
    EXPECT_FALSE(history.canUndo());
    history.beginStep({});
    sheet.setText(1, 1, L"a");
    history.beginStep({});
    sheet.setText(1, 2, L"b");
    // Ending the inner step succeeds but keeps nothing yet. Its change joins the outer step, and
    // the history grows when that one ends.
    EXPECT_TRUE(history.endStep({}));
    EXPECT_FALSE(history.canUndo()) << "the outer step is still open";
    EXPECT_TRUE(history.endStep({}));
    EXPECT_FALSE(history.endStep({})) << "no step is open";
    EXPECT_EQ(history.undoCount(), 1u);
    // One undo takes back both cells, the one written in the outer step and the one written in the
    // inner.
    history.undo();
    EXPECT_EQ(sheet.text(1, 1), L"1");
    EXPECT_EQ(sheet.text(1, 2), L"2");
}

TEST_F(Journaled, ANewStepDropsWhatWasUndone) {
    step([&] { sheet.setText(1, 1, L"a"); });
    step([&] { sheet.setText(1, 1, L"b"); });
    history.undo();
    EXPECT_TRUE(history.canRedo());
    // The undone "b" was made on a sheet that this step now alters, so it can no longer be redone.
    step([&] { sheet.setText(1, 2, L"c"); });
    EXPECT_FALSE(history.canRedo());
    // The first undo takes back "c" and the second "a". The dropped "b" is no longer among the
    // steps.
    history.undo();
    history.undo();
    EXPECT_EQ(sheet.text(1, 1), L"1");
    EXPECT_FALSE(history.canUndo());
}

TEST_F(Journaled, ProgramWritesClearTheHistoryOnlyWhereItWouldBeWrong) {
    struct Case {
        const char* what;
        std::function<void(Sheet&)> run;
        bool clears;
    };
    // Here the changes run outside any step, after a step has written "x" into A1. New content,
    // types or counts clear the history, since the recorded cells may no longer fit. Locks, fonts
    // and the changed mark leave it, as do writes that change nothing.
    const Case cases[] = {
        {"a new value", [](Sheet& s) { s.setText(1, 1, L"other"); }, true},
        {"the same value", [](Sheet& s) { s.setText(1, 1, L"x"); }, false},
        {"a new type", [](Sheet& s) { s.setType(1, 1, 1, 1, CellType::staticText(0)); }, true},
        {"a lock", [](Sheet& s) { s.setLocked(1, 1, 1, 1, true); }, false},
        {"a font", [](Sheet& s) { s.setFont(1, 1, 1, 1, Font{L"Arial", 12, 400}); }, false},
        {"the changed mark", [](Sheet& s) { s.setOption(kOptChanged, false); }, false},
        {"clearing empty cells", [](Sheet& s) { s.clearRange(6, 7, 6, 8, kClearContent); }, false},
        {"a deleted row", [](Sheet& s) { s.deleteRows(7, 1); }, true},
        {"a new count", [](Sheet& s) { s.setRowCount(9); }, true},
        {"a new sheet", [](Sheet& s) { s.reset(); }, true},
    };
    for (const Case& c : cases) {
        // Called again by hand to restore the cells and counts an earlier case altered. After the
        // deleted row the sheet has seven rows, and this makes it eight again, so that 9 is a new
        // count.
        SetUp();
        step([&] { sheet.setText(1, 1, L"x"); });
        c.run(sheet);
        // The step above left one thing to undo, so whether undo is still possible tells whether
        // the case cleared the history.
        EXPECT_EQ(history.canUndo(), !c.clears) << c.what;
        history.clear();
    }
}

// A Replace all of 100,000 cells is one edit of the cells it changed; the
// oldest steps go when there are too many.
TEST_F(Journaled, StepsKeepWhatTheyChangedAndTheHistoryIsBounded) {
    sheet.setRowCount(100000);
    sheet.setColumnCount(2);
    for (int r = 1; r <= 100000; ++r)
        sheet.setValue(1, r, L"HEA 100");
    // Drops what the filling may have left, so that the sizes measured below belong to the two
    // steps alone.
    history.clear();
    step([&] {
        // This changes 10,000 cells, rows 1, 11, 21 and so on up to 99991.
        for (int r = 1; r <= 100000; r += 10)
            sheet.setText(1, r, L"HEB 100");
    });
    const std::size_t tenth = history.bytes();
    step([&] {
        // All 100,000 cells are written, but 10,000 hold this text already, so 90,000 change. The
        // step should be about nine times the size of the first, and the bounds of 8 and 12 leave
        // room for overhead.
        for (int r = 1; r <= 100000; ++r)
            sheet.setText(1, r, L"HEB 100");
    });
    const std::size_t all = history.bytes() - tenth;
    EXPECT_GT(all, 8 * tenth);
    EXPECT_LT(all, 12 * tenth) << "proportional to the cells changed, not to the sheet";
    // The bound comes to 16,000,000 bytes, or 160 for each cell written.
    EXPECT_LT(all, 100000u * 160) << "a few words a cell";
    // Two undos are needed for A1: the first step changed it, and the second wrote the same text
    // again. Row 100000 was changed by the second step alone.
    history.undo();
    history.undo();
    EXPECT_EQ(sheet.text(1, 1), L"HEA 100");
    EXPECT_EQ(sheet.text(1, 100000), L"HEA 100");
    // Each round writes a different number, so no step is empty. Five more than the limit are
    // made, and the count must stop at the limit.
    for (std::size_t i = 0; i < UndoHistory::kMaxSteps + 5; ++i)
        step([&] { sheet.setText(2, 1, std::to_wstring(i)); });
    EXPECT_EQ(history.undoCount(), UndoHistory::kMaxSteps);
}

TEST_F(Journaled, TheSelectionOfAStepComesBackWithIt) {
    // The selection given at the beginning is what undo returns, and the one given at the end is
    // what redo returns. The two differ here so that a mix-up would show.
    history.beginStep({CellRef{2, 3}, std::nullopt, {2, 3}});
    sheet.setText(2, 3, L"5");
    history.endStep({CellRef{2, 4}, CellRange{2, 4, 3, 5}, {3, 5}});
    auto undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->active, (CellRef{2, 3}));
    auto redone = history.redo();
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->block, (CellRange{2, 4, 3, 5}));
    // With the single step done again nothing is left to redo, and the result is empty instead of
    // a selection.
    EXPECT_FALSE(history.redo());
}

} // namespace
