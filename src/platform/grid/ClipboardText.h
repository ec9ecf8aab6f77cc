#pragma once
// The clipboard's tab-separated text, as spreadsheet programs exchange it:
// cells separated by tabs, rows ended by CRLF (LF and CR are read too), a
// cell holding a tab, quote or line break quoted with doubled quotes inside.
// A trailing line break ends the last row and does not add an empty one.

#include "platform/grid/CellRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace grid {

class Sheet;

class ClipboardText {
public:
    using Table = std::vector<std::vector<std::wstring>>;

    static std::wstring format(const Table& rows);
    static Table parse(std::wstring_view text);

    // A copy holds at most this many cells.
    static constexpr long long kMaxCopyCells = 1 << 22;

    // The shown texts of a block of the sheet. A block beyond kMaxCopyCells
    // (a whole sheet selected) is copied to its last filled row and column,
    // so the work follows the filled cells, not the sheet's size; false,
    // leaving text, when even that part is larger.
    static bool copy(const Sheet& sheet, CellRange block, std::wstring& text);
    // Types the table into the sheet from (col, row). False, changing
    // nothing, when the table does not fit; false after pasting when a cell
    // refused its text (that cell keeps its content).
    static bool paste(Sheet& sheet, int col, int row, std::wstring_view text);
};

} // namespace grid
