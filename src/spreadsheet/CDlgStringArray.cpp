/*
 * Fills the grid once from the public arrays while the dialog initialises, so they must be set
 * before it runs. The rows are written back only in onOK, and any other way of closing leaves them
 * as the caller gave them. Size events after that just let the layout move the anchored controls.
 */
#include "spreadsheet/CDlgStringArray.h"

#include "core/DlgSize.h"
#include "spreadsheet/SpreadFunctions.h"

namespace {
constexpr int kStretch = AnchorLayout::KeepNear | AnchorLayout::KeepFar;
constexpr int kNear = AnchorLayout::KeepSize | AnchorLayout::KeepNear;
constexpr int kFar = AnchorLayout::KeepSize | AnchorLayout::KeepFar;
} // namespace

bool CDlgStringArray::onInitDialog() {
    m_grid.createOver(this, kGrid, /*exactRect=*/false);
    int width = 0, height = 0;
    getDlgSize(this, width, height, /*wholeWindow=*/true);
    // Measured before ChangeDlgSize applies the size kept under sizeKey, so the minimum is the
    // dialog's initial size and not the stored one.
    setMinimumTrackSize({width, height});
    m_layout.setUp(this);
    m_layout.anchor(kGrid, kStretch, kStretch);
    m_layout.anchor(ui::id::Ok, kNear, kFar);
    m_layout.anchor(ui::id::Cancel, kNear, kFar);
    m_layout.anchor(kAddRow, kFar, kFar);
    m_layout.anchor(kRemoveRow, kFar, kFar);
    // Comes after the anchors, so that a size event it causes finds the controls registered.
    ChangeDlgSize(this, sizeKey, /*sizeOnly=*/false);
    setText(title.str());
    showItem(kAddRow, addRemove);
    showItem(kRemoveRow, addRemove);
    // A grid that cannot take the table ends the dialog as cancelled: OK
    // would hand back rows that lost their texts.
    if (!fillGrid())
        endDialog(ui::id::Cancel);
    return true;
}

bool CDlgStringArray::fillGrid() {
    m_grid.applyStandardStyle(0);
    // One batch (redraw off): the grid lays out its lines once.
    m_grid.setBool(grid::kOptRedraw, false);
    // A refused column count skips the row count, but the steps below still run, so redraw is
    // switched on again before the failure is returned.
    const bool sized = m_grid.setColumnCount(columnHeaders.length(), /*copyNew=*/false) &&
                       m_grid.setRowCount(rows.length());
    m_grid.setColumnHeaders(columnHeaders);
    m_grid.setBool(grid::kOptRowHeaders, !rowHeaders.isEmpty());
    m_grid.setRowHeaders(rowHeaders);
    // Grid rows count from 1: rows[0] goes to grid row 1.
    for (int r = 0; r < rows.length(); ++r)
        m_grid.setRowTexts(r + 1, rows[r]);
    m_grid.setResizeMode(Qvx_Spread::ResizeEqual, 0, 0);
    m_grid.applyResizeMode();
    m_grid.setBool(grid::kOptRedraw, true);
    return sized;
}

void CDlgStringArray::onCommand(const ui::CommandEvent& e) {
    if (e.code == ui::notify::Clicked && e.id == kAddRow)
        addRowAfterActive(m_grid);
    else if (e.code == ui::notify::Clicked && e.id == kRemoveRow)
        removeActiveRow(m_grid);
    else
        ui::Dialog::onCommand(e);
}

void CDlgStringArray::onOK() {
    m_grid.getAllRows(rows);
    endDialog(ui::id::Ok);
}

void CDlgStringArray::onSize(const ui::SizeEvent& e) {
    ui::Dialog::onSize(e);
    m_layout.move();
}

void CDlgStringArray::onDestroy() {
    WriteDlgSize(this, sizeKey);
    ui::Dialog::onDestroy();
}
