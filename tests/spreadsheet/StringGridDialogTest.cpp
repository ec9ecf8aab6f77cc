// The string grid dialog through its launcher, as the core module calls it.

#include "SpreadFixture.h"

#include <array>

#include "core/DlgSizeStore.h"
#include "core/Texts.h"
#include "platform/grid/CellRef.h"
#include "platform/grid/GridWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/Snapshot.h"
#include "spreadsheet/CDlgStringArray.h"

// Declared by hand, so the signature must match the definition or the tests do not link. The call
// returns once the dialog is closed, or at once when the table is refused, and gives true only for
// OK. The rows go in and out: OK replaces them with the edited ones, and otherwise they stay as
// they were.
bool startGridDialog(const Qvx_StringArray& columnHeaders, const Qvx_StringArray& rowHeaders,
                     Qvx_Array<Qvx_StringArray>& rows, bool addRemove, Qvx_String sizeKey, Qvx_String title);

namespace {

Qvx_Array<Qvx_StringArray> rowsOf(std::initializer_list<Qvx_StringArray> rows) {
    Qvx_Array<Qvx_StringArray> out;
    for (const auto& r : rows)
        out.append(r);
    return out;
}

// As the launcher blocks until the dialog closes, the tests queue their steps first and call it
// last. The steps reach the dialog as the active window, since the launcher does not hand it out.
class StringGridDialogTest : public SpreadTest {
protected:
    CDlgStringArray* stringGrid() const { return dynamic_cast<CDlgStringArray*>(ui::app().activeWindow()); }
    // Null when the active window is no string grid dialog, and also when its grid item is no grid
    // window.
    grid::GridWindow* sheet() const {
        return stringGrid() ? dynamic_cast<grid::GridWindow*>(stringGrid()->item(CDlgStringArray::kGrid)) : nullptr;
    }
    // The step is copied into the queue and gets the dialog that is active when it runs, not when
    // it is queued.
    void thenInDialog(std::function<void(CDlgStringArray&, ui::ScriptedInput&)> step) {
        input.then([this, step](ui::ScriptedInput& in) {
            ASSERT_NE(stringGrid(), nullptr);
            step(*stringGrid(), in);
        });
    }
    // The sheet and the cell's place are looked up when the step runs. A test can therefore name a
    // row that does not exist yet, such as row 3, which an earlier queued step will add.
    void thenTypeInCell(int column, int row, const std::wstring& text) {
        thenInDialog([this, column, row, text](CDlgStringArray&, ui::ScriptedInput& in) {
            grid::GridWindow* w = sheet();
            ASSERT_NE(w, nullptr);
            in.push(ui::synth::click(w->clientToScreen(w->revealCell(column, row).center())));
            in.push(ui::synth::text(text));
            in.push(ui::synth::key(ui::vk::Return));
        });
    }
    // Unlike thenTypeInCell this sends no Return, so the clicked cell stays the active one for the
    // next step.
    void thenClickCell(int column, int row) {
        thenInDialog([this, column, row](CDlgStringArray&, ui::ScriptedInput& in) {
            grid::GridWindow* w = sheet();
            in.push(ui::synth::click(w->clientToScreen(w->revealCell(column, row).center())));
        });
    }

    // Two headers, so a row fits the table only if it has exactly two texts.
    const Qvx_StringArray headers{L"Name", L"Value"};
};

// One column more than the grid holds: refused before a dialog, the rows
// as they were. At the limit the table opens, and OK hands every text back.
TEST_F(StringGridDialogTest, TablesBeyondTheGridsLimitAreRefused) {
    Qvx_StringArray wide, row;
    // The <= runs one step past the limit on purpose, giving kMaxColumns + 1 columns numbered from
    // 0.
    for (int c = 0; c <= grid::kMaxColumns; ++c) {
        wide.append(Qvx_String(L"c") + Qvx_String(c));
        row.append(Qvx_String(c));
    }
    auto rows = rowsOf({row});
    // No step is queued for this call, so it has to return by itself.
    EXPECT_FALSE(startGridDialog(wide, {}, rows, true, L"", L"T"));
    EXPECT_EQ(ui::app().activeWindow(), nullptr);
    ASSERT_EQ(rows.length(), 1);
    EXPECT_EQ(rows[0].length(), grid::kMaxColumns + 1);

    // The indexes run from 0 to kMaxColumns, so this takes off the last column and leaves exactly
    // as many as the grid can hold.
    wide.removeAt(grid::kMaxColumns);
    row.removeAt(grid::kMaxColumns);
    rows = rowsOf({row});
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput& in) { in.push(ui::synth::click(*d.item(ui::id::Ok))); });
    EXPECT_TRUE(startGridDialog(wide, {}, rows, true, L"", L"T"));
    ASSERT_EQ(rows.length(), 1);
    EXPECT_EQ(rows[0], row);
}

TEST_F(StringGridDialogTest, NoColumnsGivesFalseWithoutADialog) {
    // Without headers there is no width to compare with, and the row is not dropped as one of the
    // wrong length: the call ends before the rows are touched.
    auto rows = rowsOf({{L"a", L"b"}});
    EXPECT_FALSE(startGridDialog({}, {}, rows, true, L"", L"T"));
    EXPECT_EQ(rows.length(), 1);
}

TEST_F(StringGridDialogTest, OkReturnsTheEditedRowsWithoutTheWrongLengthOnes) {
    // With two headers, the row of one text and the row of three do not fit. Two of the four rows
    // are shown, and the other two are missing from the result after OK.
    auto rows = rowsOf({{L"a", L"1"}, {L"short"}, {L"b", L"2"}, {L"x", L"y", L"z"}});
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput&) {
        EXPECT_EQ(d.text(), L"Table");
        EXPECT_EQ(d.grid().rowCount(), 2);
        EXPECT_EQ(d.grid().columnCount(), 2);
        EXPECT_FALSE(d.grid().getBool(4)); // no row headers: no header column
        Qvx_String text;
        d.grid().getCellText(1, Qvx_Spread::kHeader, text, 0);
        EXPECT_EQ(text, L"Name");
        EXPECT_TRUE(d.item(CDlgStringArray::kAddRow)->isVisible());
        EXPECT_EQ(d.itemText(CDlgStringArray::kAddRow), dialString(606).str());
        EXPECT_EQ(d.itemText(CDlgStringArray::kRemoveRow), dialString(607).str());
        grid::Font font;
        d.grid().getFont(2, 2, font);
        EXPECT_EQ(font.face, L"Tahoma");
    });
    // Enter moves on to the next cell, (1, 2); the new row comes after it.
    thenTypeInCell(2, 1, L"10");
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput& in) {
        in.push(ui::synth::click(*d.item(CDlgStringArray::kAddRow)));
    });
    // Three things are expected of the add button: the new row is the third, its first cell is the
    // active one, and the focus is back in the grid although a button was clicked. The typing that
    // follows builds on this.
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput&) {
        EXPECT_EQ(d.grid().rowCount(), 3);
        int col = 0, row = 0;
        d.grid().getActiveCell(col, row);
        EXPECT_EQ(col, 1);
        EXPECT_EQ(row, 3);
        EXPECT_TRUE(d.grid().hasFocus());
    });
    thenTypeInCell(1, 3, L"new");
    thenPress(ui::id::Ok);
    ASSERT_TRUE(startGridDialog(headers, {}, rows, true, L"", L"Table"));
    ASSERT_EQ(rows.length(), 3);
    EXPECT_EQ(rows[0], (Qvx_StringArray{L"a", L"10"}));
    EXPECT_EQ(rows[1], (Qvx_StringArray{L"b", L"2"}));
    // The second cell of the added row was never typed in. It comes back as an empty text, so the
    // row still has two.
    EXPECT_EQ(rows[2], (Qvx_StringArray{L"new", L""}));
    base::Rect stored;
    // With an empty size key, the dialog's size is stored under this name.
    EXPECT_TRUE(core::DlgSizeStore::instance().getRect(L"DLG_SS_STRINGARRAY", stored));
}

TEST_F(StringGridDialogTest, CancelLeavesTheCallersRowsAsTheyWere) {
    auto rows = rowsOf({{L"a", L"1"}, {L"short"}});
    // The copy includes the row of the wrong length, so the comparison also shows that Cancel does
    // not drop such rows.
    const auto before = rows;
    thenTypeInCell(1, 1, L"changed");
    thenPress(ui::id::Cancel);
    EXPECT_FALSE(startGridDialog(headers, {}, rows, true, L"MY_KEY", L"T"));
    EXPECT_EQ(rows, before);
    base::Rect stored;
    // The size is stored on Cancel as well, here under the caller's own key.
    EXPECT_TRUE(core::DlgSizeStore::instance().getRect(L"MY_KEY", stored));
}

TEST_F(StringGridDialogTest, RemoveRowKeepsThePositionAndSelectsItsText) {
    auto rows = rowsOf({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}});
    // Makes (2, 2) the active cell, so the remove button takes out row "b" and row "c" moves up to
    // row 2.
    thenClickCell(2, 2);
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput& in) {
        in.push(ui::synth::click(*d.item(CDlgStringArray::kRemoveRow)));
    });
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput&) {
        EXPECT_EQ(d.grid().rowCount(), 2);
        int col = 0, row = 0, start = -1, end = -1;
        d.grid().getActiveCell(col, row);
        // The active cell is still (2, 2), which now holds "3" from the row that moved up. It is
        // in edit mode with that one character selected, from 0 to 1.
        EXPECT_EQ(col, 2);
        EXPECT_EQ(row, 2);
        EXPECT_TRUE(d.grid().getEditMode());
        d.grid().getEditSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 1);
    });
    thenPress(ui::id::Ok);
    ASSERT_TRUE(startGridDialog(headers, {}, rows, true, L"", L""));
    ASSERT_EQ(rows.length(), 2);
    EXPECT_EQ(rows[1], (Qvx_StringArray{L"c", L"3"}));
}

TEST_F(StringGridDialogTest, RowHeadersShowTheHeaderColumnAndAddRemoveCanBeSwitchedOff) {
    auto rows = rowsOf({{L"a", L"1"}, {L"b", L"2"}});
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput&) {
        // The header column depends on the row headers passed in: it shows with them and is off
        // when the list is empty.
        EXPECT_TRUE(d.grid().getBool(4));
        Qvx_String text;
        d.grid().getCellText(Qvx_Spread::kHeader, 2, text, 0);
        EXPECT_EQ(text, L"second");
        EXPECT_FALSE(d.item(CDlgStringArray::kAddRow)->isVisible());
        EXPECT_FALSE(d.item(CDlgStringArray::kRemoveRow)->isVisible());
    });
    thenPress(ui::id::Ok);
    EXPECT_TRUE(startGridDialog(headers, {L"first", L"second"}, rows, false, L"", L""));
}

TEST_F(StringGridDialogTest, TheGridFollowsTheWindowSize) {
    auto rows = rowsOf({{L"a", L"1"}});
    thenInDialog([](CDlgStringArray& d, ui::ScriptedInput&) {
        ui::Window* sheet = d.item(CDlgStringArray::kGrid);
        ui::Window* ok = d.item(ui::id::Ok);
        ui::Window* add = d.item(CDlgStringArray::kAddRow);
        // Taken before the resize. The comparisons follow in the same step, so the controls must
        // have been placed by the time setWindowRect returns.
        const base::Rect sheetBefore = sheet->windowRect(), okBefore = ok->windowRect(), addBefore = add->windowRect();
        const base::Rect r = d.windowRect();
        d.setWindowRect({r.left, r.top, r.right + 100, r.bottom + 40});
        EXPECT_EQ(sheet->windowRect().width(), sheetBefore.width() + 100);
        EXPECT_EQ(sheet->windowRect().height(), sheetBefore.height() + 40);
        // OK keeps its distance to the bottom edge only and moves by (0, 40). The add button keeps
        // to the right edge too and moves by (100, 40), while the grid grows by both amounts.
        EXPECT_EQ(ok->windowRect(), okBefore.offset(0, 40));
        EXPECT_EQ(add->windowRect(), addBefore.offset(100, 40));
        int px = 0;
        d.grid().getColWidthInPixels(1, px);
        base::Rect area;
        d.grid().getClientRect(area);
        // The two columns share the grid's client width equally and are fitted again after the
        // resize.
        EXPECT_EQ(px, area.width() / 2);
    });
    thenPress(ui::id::Cancel);
    EXPECT_FALSE(startGridDialog(headers, {}, rows, true, L"", L""));
}

// The size a user gave the window comes back with the next opening under
// the same key, with the controls placed for it; the size at opening is the
// smallest the window takes.
TEST_F(StringGridDialogTest, TheStoredSizeComesBackUnderItsKey) {
    auto rows = rowsOf({{L"a", L"1"}});
    // Distances of the grid's, OK's and the remove button's far edges to the client's.
    auto margins = [](CDlgStringArray& d) {
        const base::Rect c = d.clientRect();
        const base::Rect grid = d.item(CDlgStringArray::kGrid)->windowRect();
        return std::array<int, 4>{c.right - grid.right, c.bottom - grid.bottom,
                                  c.bottom - d.item(ui::id::Ok)->windowRect().bottom,
                                  c.right - d.item(CDlgStringArray::kRemoveRow)->windowRect().right};
    };
    base::Size opened;
    std::array<int, 4> before{};
    // Capturing by reference is sound because the step runs inside the launcher call below, while
    // these locals exist. The values noted here serve the two later openings.
    thenInDialog([&](CDlgStringArray& d, ui::ScriptedInput&) {
        const base::Rect r = d.windowRect();
        opened = r.size();
        before = margins(d);
        EXPECT_EQ(d.minimumTrackSize(), opened);
        d.setWindowRect({r.left, r.top, r.right + 120, r.bottom + 60});
    });
    thenPress(ui::id::Cancel);
    EXPECT_FALSE(startGridDialog(headers, {}, rows, true, L"SG_GROWN", L""));
    thenInDialog([&](CDlgStringArray& d, ui::ScriptedInput&) {
        EXPECT_EQ(d.windowRect().size(), (base::Size{opened.width + 120, opened.height + 60}));
        // The restored size does not raise the minimum: the window opens 120 by 60 larger but can
        // still be made as small as at first.
        EXPECT_EQ(d.minimumTrackSize(), opened);
        EXPECT_EQ(margins(d), before) << "the controls follow the restored size";
    });
    thenPress(ui::id::Cancel);
    EXPECT_FALSE(startGridDialog(headers, {}, rows, true, L"SG_GROWN", L""));
    thenInDialog([&](CDlgStringArray& d, ui::ScriptedInput&) {
        EXPECT_EQ(d.windowRect().size(), opened) << "another key keeps the template's size";
    });
    thenPress(ui::id::Cancel);
    EXPECT_FALSE(startGridDialog(headers, {}, rows, true, L"SG_OTHER", L""));
}

// Sizes are stored in the windows' own pixels whatever the screen's scale:
// a size the user dragged at scale 2 comes back the same at scale 1 and the
// other way round, and only the pictures differ.
TEST_F(StringGridDialogTest, AStoredSizeReadsBackTheSameAtAnotherScale) {
    auto rows = rowsOf({{L"a", L"1"}});
    const std::pair<double, double> scales[] = {{2.0, 1.0}, {1.0, 1.5}};
    for (const auto& pair : scales) {
        const double dragAt = pair.first, openAt = pair.second;
        // Gives SG_SCALE_20 and SG_SCALE_10. With a key of its own, the second round starts from
        // the template's size and not from the one stored by the first.
        const std::wstring key = L"SG_SCALE_" + std::to_wstring(int(dragAt * 10));
        base::Size opened;
        ui::app().setScreenScale(dragAt);
        thenInDialog([&](CDlgStringArray& d, ui::ScriptedInput& in) {
            const base::Rect r = d.windowRect();
            opened = r.size();
            // The sizing frame's bottom-right corner, dragged as a person does.
            in.push(ui::synth::drag({r.right - 2, r.bottom - 2}, {r.right + 118, r.bottom + 58}));
        });
        // Checked in a step of its own, because the drag is only pushed above and takes effect
        // after that step has ended.
        thenInDialog([&](CDlgStringArray& d, ui::ScriptedInput&) {
            EXPECT_EQ(d.windowRect().size(), (base::Size{opened.width + 120, opened.height + 60}));
            // The window's size is in unscaled pixels, while the rendered picture is as wide as
            // that size at the screen's scale, so at scale 2 it has twice as many.
            EXPECT_EQ(ui::renderWindow(d).deviceWidth(), base::scaledEdge(opened.width + 120, dragAt));
        });
        thenPress(ui::id::Cancel);
        EXPECT_FALSE(startGridDialog(headers, {}, rows, true, key, L""));
        base::Rect stored;
        ASSERT_TRUE(core::DlgSizeStore::instance().getRect(key, stored));
        EXPECT_EQ(stored.size(), (base::Size{opened.width + 120, opened.height + 60})) << "stored unscaled";

        // The scale changes between the two openings, when no dialog is open, so the second one
        // has only the stored size to go by.
        ui::app().setScreenScale(openAt);
        thenInDialog([&](CDlgStringArray& d, ui::ScriptedInput&) {
            EXPECT_EQ(d.windowRect().size(), (base::Size{opened.width + 120, opened.height + 60}))
                << "dragged at scale " << dragAt << ", opened at " << openAt;
        });
        thenPress(ui::id::Cancel);
        EXPECT_FALSE(startGridDialog(headers, {}, rows, true, key, L""));
    }
    // The scale belongs to the application and not to a dialog, so it is put back to 1 here.
    ui::app().setScreenScale(1.0);
}

} // namespace
