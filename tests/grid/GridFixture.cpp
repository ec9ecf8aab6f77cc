/*
 * Opens a modeless dialog with one grid and turns cell numbers into mouse input for it. SetUp
 * registers the template before creating the dialog, then gives the grid 5 columns and 20 rows, on
 * which the tests' edges and wraps depend. The mouse helpers queue input, so a test must run the
 * queue before it looks at the outcome. What the grid then reports is gathered in the dialog's
 * heard list, which codes, countOf and last search.
 */
#include "GridFixture.h"

#include "platform/grid/SpreadApi.h"

namespace {

const char* kGridDialog = R"(dialog 901
caption "Grid"
size 420 320
font "Tahoma" 13
edit 50 "" 10 10 100 20
control 100 "" 10 40 400 240 class "fpUSpread70" tabstop
pushbutton 1 "OK" 10 290 60 22
pushbutton 2 "Cancel" 80 290 60 22
)";

} // namespace

void GridDialog::onCommand(const ui::CommandEvent& e) {
    // Commands from the buttons and the edit are not recorded here. The cells are read while the
    // notification is being handled, as the grid keeps them only as its current ones.
    if (auto* g = dynamic_cast<grid::GridWindow*>(item(e.id)))
        heard.push_back({e.code, g->notifyCell(), g->notifyOldCell()});
    RecordingDialog::onCommand(e);
}

void GridTest::SetUp() {
    UiTest::SetUp();
    addTemplate(kGridDialog);
    ASSERT_TRUE(dialog.createModeless());
    ASSERT_NE(dialog.itemAs<grid::GridWindow>(kGridId), nullptr);
    ASSERT_TRUE(grid::SSSetMaxCols(handle(), 5));
    ASSERT_TRUE(grid::SSSetMaxRows(handle(), 20));
}

ui::Point GridTest::cellPoint(int col, int row) {
    // The scrolling happens now, not when the input runs, so a point is good only while the grid
    // isn't scrolled again. Both ends of a drag must therefore fit in view together.
    base::Rect r = grid().revealCell(col, row);
    EXPECT_FALSE(r.isEmpty()) << "cell " << col << "," << row;
    return grid().clientToScreen(r.center());
}

void GridTest::clickCell(int col, int row, ui::MouseButton button, ui::Modifiers mods) {
    input.push(ui::synth::click(cellPoint(col, row), button, mods));
}

void GridTest::doubleClickCell(int col, int row) { input.push(ui::synth::doubleClick(cellPoint(col, row))); }

void GridTest::dragCells(int col1, int row1, int col2, int row2) {
    input.push(ui::synth::drag(cellPoint(col1, row1), cellPoint(col2, row2)));
}

std::vector<int> GridTest::codes() const {
    std::vector<int> out;
    for (const Heard& h : dialog.heard)
        out.push_back(h.code);
    return out;
}

int GridTest::countOf(int code) const {
    return static_cast<int>(std::count_if(dialog.heard.begin(), dialog.heard.end(),
                                          [&](const Heard& h) { return h.code == code; }));
}

Heard GridTest::last(int code) const {
    for (auto it = dialog.heard.rbegin(); it != dialog.heard.rend(); ++it)
        if (it->code == code)
            return *it;
    return {};
}
