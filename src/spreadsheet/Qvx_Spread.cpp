/*
 * Puts a spreadsheet control in the place of a dialog's placeholder, gives it the standard look
 * and keeps its counts, fonts and sizes in step. createOver has to succeed first: it sets
 * m_attached, and until then the methods that check isAttached return false, -1 or 0 without
 * touching the control. setRowCount and setColumnCount grow the grid and pass the new lines
 * through setRangeFont, which supplies the grid's one font. The resize setters only store a mode
 * and its numbers; a size event reaches applyResizeMode, which reads them and picks the fitting
 * method.
 */
#include "spreadsheet/Qvx_Spread.h"

#include "platform/ui/Dialog.h"
#include "spreadsheet/CDlgFindReplace.h"
#include "spreadsheet/SpreadFunctions.h"
#include "spreadsheet/dynMenu.h"

#include <algorithm>

namespace {

constexpr int kHeaderTextStyle = 140;
constexpr std::uint32_t kButtonFace = 0x8000000B;
constexpr int kEditChangeMessage = 0x517;

// The header cells of the range become static text before the fitting to
// text measures them.
void makeHeaderStatic(Qvx_Spread& grid, int c1, int r1, int c2, int r2) {
    grid::SS_CELLTYPE header;
    grid.setTypeStaticText(&header, kHeaderTextStyle);
    grid.setCellTypeRange(c1, r1, c2, r2, &header);
}

} // namespace

Qvx_Spread::Qvx_Spread() = default;

Qvx_Spread::~Qvx_Spread() {
    // Closed here while the members are still alive, because a closing dialog calls back into
    // releaseFindReplace.
    if (m_findReplace)
        m_findReplace->closeWindow();
}

// ---- creation and look ----------------------------------------------------------

void Qvx_Spread::createOver(ui::Dialog* dialog, int controlId, bool exactRect) {
    // A grid that already has its window keeps it, and the other
    // placeholder stays where it is.
    ui::Window* placeholder = dialog && !isCreated() ? dialog->item(controlId) : nullptr;
    if (!placeholder)
        return;
    m_parent = dialog->handle();
    // The grid takes the placeholder's place in the dialog's client area and
    // in its tab order. The inexact placement keeps its old offset from the
    // placeholder's window-relative position (5 left and 20 up from it).
    base::Rect rect = dialog->screenToClient(placeholder->screenRect());
    // Adding the client origin makes the position window-relative. With an origin of (8, 30), a
    // placeholder at client (100, 50) lies at (108, 80) in the window, and the grid goes to (103,
    // 60).
    if (!exactRect) {
        const base::Point client = dialog->clientOrigin();
        rect = rect.offset(client.x - 5, client.y - 20);
    }
    // On failure the placeholder goes all the same and m_attached stays false, so later calls do
    // nothing.
    if (!create(*dialog, rect, controlId)) {
        placeholder->destroy();
        return;
    }
    // The placeholder marks the spot in the tab order, so it may be destroyed only after this.
    window()->placeInFrontOf(*placeholder);
    placeholder->destroy();
    // The control's own setters are used because setRowCount and setColumnCount refuse to work
    // until m_attached is set.
    setMaxCols(0);
    setMaxRows(0);
    m_attached = true;
    m_controlId = controlId;
    setAppearance(grid::kAppearanceSunken);
    for (int action : {grid::kActionClear, grid::kActionEdit, grid::kActionDropDown})
        setActionKey(action, grid::kNoKey);
}

bool Qvx_Spread::applyStandardStyle(int style) {
    if (!isAttached())
        return false;
    using namespace grid;
    // Redraw goes off first and comes back with the last call of the method. The options are
    // applied in order and a later value wins: kOptResizeRows is off after this loop and on after
    // the next.
    for (auto [option, on] : {std::pair{kOptRedraw, false}, {kOptFormulaEntry, false}, {kOptAutoRecalc, false},
                              {kOptArrowsLeaveEdit, true}, {kOptDragBlocks, false}, {kOptClipboardKeys, true},
                              {kOptFocusFrame, true}, {kOptResizeRows, false}, {kOptArrowsLeaveEdit, true},
                              {kOptTabMoves, true}, {kOptArrowsLeaveEdit, true}})
        setBool(option, on);
    setColorPairA(kButtonFace, kButtonFace);
    setGridLines(kGridLinesSolid, kGridLinesGrey);
    setSelColor(0x6A240A, 0xFFFFFF);
    for (int option : {kOptVerticalScrollBar, kOptColumnHeaders, kOptRowHeaders, kOptResizeRows})
        setBool(option, true);
    setColorPairB(0xE6E6E6, kButtonFace);
    if (style == 1 || style == 0) {
        const bool list = style == 1;
        setBool(kOptHighlightSelection, list);
        setBool(kOptHorizontalScrollBar, !list);
        setEditEnterAction(list ? kEnterStays : kEnterMovesNext);
    }
    return setBool(kOptRedraw, true);
}

// ---- counts -----------------------------------------------------------------------

int Qvx_Spread::rowCount() const {
    // A failed read also gives -1, which makes loops from 1 to the count run zero times.
    int rows = -1;
    return isAttached() && getMaxRows(rows) ? rows : -1;
}

int Qvx_Spread::columnCount() const {
    int cols = -1;
    return isAttached() && getMaxCols(cols) ? cols : -1;
}

bool Qvx_Spread::setRowCount(int n) {
    if (!isAttached())
        return false;
    // Both counts are read before setMaxRows, since the old row count tells where the new rows
    // begin.
    const int r = rowCount();
    const int cols = columnCount();
    if (!setMaxRows(n))
        return false;
    if (r >= n)
        return true;
    // New rows take the format of the last row, each a copy of it (one
    // call, which the control keeps as one run of formats). Without rows
    // there is no format to keep: the header row is not copied, so that its
    // texts and header cell types never reach the data cells.
    if (r > 0)
        copyRange(0, r, cols, r, 0, r + 1, n - r);
    if (r > 0) {
        setRangeFont(0, r, 0, n, /*bold=*/true, /*alsoTips=*/true);
    } else {
        // Growing from zero rows leaves no formatted line to start from, so the header row gets
        // its font here along with the header column.
        setRangeFont(1, 0, cols, 0, /*bold=*/true, /*alsoTips=*/true);
        setRangeFont(0, 1, 0, n, /*bold=*/true, /*alsoTips=*/true);
    }
    // Starting at row 1 at the earliest keeps the header row bold. Growing from 0 to 4 rows covers
    // rows 1 to 4, growing from 3 to 5 covers rows 3 to 5.
    setRangeFont(1, std::max(r, 1), cols, n, /*bold=*/false, /*alsoTips=*/false);
    return true;
}

bool Qvx_Spread::setColumnCount(int n, bool copyNew) {
    if (!isAttached())
        return false;
    const int c = columnCount();
    const int rows = rowCount();
    if (!setMaxCols(n))
        return false;
    if (c >= n)
        return true;
    // The copies start at row 0, so the header cell goes along. From 2 to 4 columns, column 2 is
    // copied to 3 and then to 4; without copyNew the new columns get only the fonts below.
    if (copyNew && c > 0)
        for (int j = c + 1; j <= n; ++j)
            copyRange(c, 0, c, rows, j, 0);
    setRangeFont(c, 0, n, 0, /*bold=*/true, /*alsoTips=*/true);
    setRangeFont(std::max(c, 1), 1, n, rows, /*bold=*/false, /*alsoTips=*/false);
    return true;
}

// ---- sizing ------------------------------------------------------------------------

void Qvx_Spread::setResizeMode(int mode, int a, int b) {
    // Takes effect at the next applyResizeMode; nothing is resized here.
    m_resizeMode = mode;
    m_resizeA = a;
    m_resizeB = b;
}

void Qvx_Spread::setFixedColumnWidths(int mode, const AcArray<int>& columns, const AcArray<int>& widths) {
    m_resizeMode = mode;
    m_fixedColumns = columns;
    m_fixedWidths = widths;
}

void Qvx_Spread::applyResizeMode() {
    if (!isAttached())
        return;
    switch (m_resizeMode) {
    case ResizeEqual:
        fitColumnsToWindow(*this, /*firstFixed=*/true, kNoFixedWidth);
        break;
    case ResizeToText:
        fitColumnWidthsToText();
        fitRowHeightsToText();
        break;
    case ResizePercent:
        fitColumnsByPercent(*this, m_resizeA, m_resizeB);
        break;
    case ResizeAroundOne:
        fitColumnsAroundFixed(*this, m_resizeA, m_resizeB);
        break;
    case ResizeFixedList:
        fitColumnsFixedList(*this, m_fixedColumns, m_fixedWidths);
        break;
    default:
        break;
    }
}

double Qvx_Spread::cellTextWidth(int column, int row) const {
    double width = 0, height = 0;
    // A failed measurement counts as 0, so it drops out of the maximum in fitColumnToText.
    return isAttached() && getMaxTextCellSize(column, row, width, height) ? width : 0;
}

double Qvx_Spread::columnTextWidth(int column) const {
    double width = 0;
    return isAttached() && getMaxTextColWidth(column, width) ? width : 0;
}

bool Qvx_Spread::fitColumnToText(int column) {
    if (!isAttached())
        return false;
    return setColWidth(column, std::max(columnTextWidth(column), cellTextWidth(column, kHeader)));
}

bool Qvx_Spread::fitRowToText(int row) {
    if (!isAttached())
        return false;
    double height = 0, cellWidth = 0, headerHeight = 0;
    getMaxTextRowHeight(row, height);
    getMaxTextCellSize(kHeader, row, cellWidth, headerHeight);
    return setRowHeight(row, std::max(height, headerHeight));
}

bool Qvx_Spread::fitColumnWidthsToText() {
    if (!isAttached())
        return false;
    makeHeaderStatic(*this, 0, kHeader, -1, kHeader);
    for (int c = 1, cols = columnCount(); c <= cols; ++c)
        fitColumnToText(c);
    return true;
}

bool Qvx_Spread::fitRowHeightsToText() {
    if (!isAttached())
        return false;
    makeHeaderStatic(*this, kHeader, 0, kHeader, -1);
    for (int r = 1, rows = rowCount(); r <= rows; ++r)
        fitRowToText(r);
    return true;
}

bool Qvx_Spread::fitAllToText() {
    if (!isAttached())
        return false;
    fitColumnWidthsToText();
    fitRowHeightsToText();
    fitRowToText(kHeader);
    return fitColumnToText(kHeader);
}

bool Qvx_Spread::setRangeFont(int c1, int r1, int c2, int r2, bool bold, bool alsoTips) {
    if (!isAttached())
        return false;
    // The leading :: is needed: without it the name would find this method instead of the free
    // function.
    return ::setRangeFont(*this, c1, r1, c2, r2, m_fontFace, m_fontHeight, bold, alsoTips);
}

// ---- window hooks ---------------------------------------------------------------------

bool Qvx_Spread::onSize(const ui::SizeEvent&) {
    // The control handles its new size first, so that the columns are then fitted to the current
    // window.
    defaultHandling();
    applyResizeMode();
    return true;
}

std::intptr_t Qvx_Spread::onMessage(const ui::MessageEvent& m, bool& handled) {
    // Marking the message as handled ends it here with result 0; for other messages the flag stays
    // as it came.
    if (m.msg == kEditChangeMessage)
        handled = true;
    return 0;
}

void Qvx_Spread::setChangedMark() { setBool(grid::kOptChanged, true); }
