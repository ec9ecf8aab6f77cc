#include "spreadsheet/SpreadCellText.h"

#include "platform/grid/SpreadApi.h"

bool writeCellText(ui::WindowHandle grid, int column, int row, std::wstring_view text) {
    // A grid that takes formulas would read a leading "=" as one.
    if (!text.empty() && text.front() == L'=')
        return grid::SSSetValue(grid, column, row, text);
    return grid::SSSetData(grid, column, row, text) || grid::SSSetValue(grid, column, row, text);
}
