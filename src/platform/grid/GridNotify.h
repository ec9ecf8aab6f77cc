#pragma once
// The notification codes of the grid window. Each reaches the grid window
// itself first (so that a hook on it sees its own notifications) and then
// its parent, as a ui::CommandEvent{grid id, code}. The cell a notification
// is about is SelectionState::notificationCell (SSGetNotifyCell); for an
// active-cell change the cell left is GridWindow::notifyOldCell().

namespace grid::notify {

// A check-box cell was ticked (by a click or by Space).
inline constexpr int CheckTicked = 59;
// A check-box cell was cleared (by a click or by Space), or a button cell
// was pressed.
inline constexpr int CheckClearedOrButton = 60;
// A cell was clicked; row 0 is the column-header row, column 0 the
// row-header column (a header click).
inline constexpr int CellClick = 0x501;
inline constexpr int CellDoubleClick = 0x502;
// A cell (or header) was clicked with the right button.
inline constexpr int CellRightClick = 0x503;
// The active cell changed; the notification cell is the new one.
inline constexpr int ActiveCellChanged = 0x504;
// The user chose another item in a combo-box cell.
inline constexpr int ComboSelChange = 0x506;
// The user changed a cell's value: an edit ended with a new text, a combo
// choice, a check-box toggle, Delete, a paste.
inline constexpr int ValueChanged = 0x508;
// Edit mode was entered or left (SSGetEditMode tells which).
inline constexpr int EditModeChanged = 0x509;
// The text in the cell editor changed while typing.
inline constexpr int EditChange = 0x517;
// The active cell is about to be left; the notification cell is the one left.
inline constexpr int LeaveCell = 0x521;

} // namespace grid::notify
