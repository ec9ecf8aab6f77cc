#pragma once
// Grid work on any TSpread window: the list-grid set-up, fonts and cell
// types on a range, reading a cell, the four column-fitting modes (in
// pixels, over the cell area; see ColumnFit.h) and the add/remove row
// commands of the grid dialogs. Nothing happens for a grid without window.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/grid/SpreadApi.h"
#include "platform/host/AcArray.h"

class TSpread;

void setupListGrid(TSpread& grid, int columns, int rows, int editable);
bool setRangeFont(TSpread& grid, int c1, int r1, int c2, int r2, const Qvx_String& face, int height, bool bold,
                  bool alsoTips);
bool setRangeEditType(TSpread& grid, int c1, int r1, int c2, int r2);
bool setRangeCombo(TSpread& grid, int c1, int r1, int c2, int r2, const Qvx_StringArray& items, bool editable);
bool getCellText(const TSpread& grid, int column, int row, Qvx_String& text, int kind = grid::kValueText);
// The items joined with tab characters, as combo-box cell types take them.
Qvx_String tabSeparated(const Qvx_StringArray& items);

// A fixedWidth of kNoFixedWidth gives every column the same width.
inline constexpr int kNoFixedWidth = -1;
void fitColumnsToWindow(TSpread& grid, bool firstFixed, int fixedWidth);
void fitColumnsByPercent(TSpread& grid, int count, int percent);
void fitColumnsAroundFixed(TSpread& grid, int column, int width);
void fitColumnsFixedList(TSpread& grid, const AcArray<int>& columns, const AcArray<int>& widths);

// Inserts a row after the active cell's row and makes the cell below the
// active cell active, with the grid focused.
bool addRowAfterActive(TSpread& grid);
// Deletes the active cell's row; the same cell position stays active with
// its whole text selected in the cell editor.
bool removeActiveRow(TSpread& grid);
