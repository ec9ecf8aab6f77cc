/*
 * Turns tables and sheet blocks into tab-separated text and back. format and copy write cells
 * through appendCell, which quotes where needed, and parse undoes that quoting through readQuoted.
 * copy walks the stored cells and fills the gaps with tabs, while paste parses the whole text and
 * checks that it fits before it changes the first cell.
 */
#include "platform/grid/ClipboardText.h"

#include "platform/grid/Sheet.h"

#include <algorithm>

namespace grid {

namespace {

bool needsQuotes(const std::wstring& cell) { return cell.find_first_of(L"\t\"\r\n") != std::wstring::npos; }

bool isLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Skips one line end (CRLF, LF or CR) at pos.
void skipLineEnd(std::wstring_view text, std::size_t& pos) {
    // Needs pos inside the text. CRLF is taken as one line end, as otherwise its LF would give an
    // extra row.
    if (text[pos] == L'\r' && pos + 1 < text.size() && text[pos + 1] == L'\n')
        ++pos;
    ++pos;
}

// Expects pos on the opening quote and leaves it on the tab or line end after the cell, or at the
// end of the text. The text "a""b"c reads as a"bc. Without a closing quote the cell takes all that
// is left, tabs and line breaks included.
std::wstring readQuoted(std::wstring_view text, std::size_t& pos) {
    std::wstring cell;
    ++pos;
    while (pos < text.size()) {
        wchar_t c = text[pos++];
        if (c != L'"') {
            cell += c;
            continue;
        }
        if (pos < text.size() && text[pos] == L'"') {
            cell += L'"';
            ++pos;
            continue;
        }
        break;
    }
    // Characters after the closing quote belong to the cell, as other
    // programs read such text.
    while (pos < text.size() && text[pos] != L'\t' && !isLineEnd(text[pos]))
        cell += text[pos++];
    return cell;
}

void appendCell(std::wstring& out, const std::wstring& cell) {
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += L'"';
    for (wchar_t c : cell) {
        out += c;
        if (c == L'"')
            out += L'"';
    }
    out += L'"';
}

long long cellCount(const CellRange& block) {
    // Widened before multiplying, since the product of two int sizes can overflow an int.
    return static_cast<long long>(block.columns()) * block.rows();
}

// The block without its trailing rows and columns that hold nothing.
CellRange usedPart(const Sheet& sheet, const CellRange& block) {
    // Both start one before the block, so a block with no filled cell comes out ending before it
    // begins and copy has no row to write.
    int lastCol = block.col1 - 1, lastRow = block.row1 - 1;
    sheet.cells().forEachIn(block, [&](int row, const CellView& cell) {
        if (cell.hasContent()) {
            lastCol = std::max(lastCol, cell.col);
            lastRow = std::max(lastRow, row);
        }
        return true;
    });
    return {block.col1, block.row1, lastCol, lastRow};
}

} // namespace

std::wstring ClipboardText::format(const Table& rows) {
    std::wstring out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += L'\t';
            appendCell(out, row[i]);
        }
        out += L"\r\n";
    }
    return out;
}

ClipboardText::Table ClipboardText::parse(std::wstring_view text) {
    Table rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::vector<std::wstring> row;
        // Each pass adds one cell, even an empty one: a tab at the end of a row gives a last empty
        // cell, and a blank line gives a row with one empty cell.
        for (;;) {
            if (pos < text.size() && text[pos] == L'"') {
                row.push_back(readQuoted(text, pos));
            } else {
                std::size_t end = pos;
                while (end < text.size() && text[end] != L'\t' && !isLineEnd(text[end]))
                    ++end;
                row.emplace_back(text.substr(pos, end - pos));
                pos = end;
            }
            if (pos < text.size() && text[pos] == L'\t') {
                ++pos;
                continue;
            }
            break;
        }
        if (pos < text.size())
            skipLineEnd(text, pos);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Cells that hold nothing show nothing, so only the stored cells are read
// and the empty ones between them become their tabs and line ends.
bool ClipboardText::copy(const Sheet& sheet, CellRange block, std::wstring& text) {
    if (cellCount(block) > kMaxCopyCells)
        block = usedPart(sheet, block);
    // Counted again because the block may just have been cut down to its used part.
    if (cellCount(block) > kMaxCopyCells)
        return false;
    // The tabs in a full row, one fewer than its columns.
    const std::size_t width = static_cast<std::size_t>(block.columns() - 1);
    std::wstring out;
    int row = block.row1;
    std::size_t tabs = 0; // written in the current row
    // Ends each row before next, first adding the tabs it still lacks. A row without stored cells
    // gets all its tabs here, so every row has the same number of cells.
    auto endRowsBefore = [&](int next) {
        for (; row < next; ++row, tabs = 0)
            out.append(width - tabs, L'\t').append(L"\r\n");
    };
    // Relies on cells coming row by row and from left to right; a step back would make the
    // unsigned tab count below wrap around.
    sheet.cells().forEachIn(block, [&](int r, const CellView& cell) {
        endRowsBefore(r);
        const std::size_t before = static_cast<std::size_t>(cell.col - block.col1);
        // With four columns and cells A and C in the first and third, A gets no tab, C gets two
        // before it, and ending the row adds the last one.
        out.append(before - tabs, L'\t');
        tabs = before;
        appendCell(out, sheet.text(cell.col, r, ReadKind::Text));
        return true;
    });
    endRowsBefore(block.row2 + 1);
    text = std::move(out);
    return true;
}

bool ClipboardText::paste(Sheet& sheet, int col, int row, std::wstring_view text) {
    Table rows = parse(text);
    std::size_t widest = 0;
    for (const auto& r : rows)
        widest = std::max(widest, r.size());
    // Reckoned in long long so that a large start cell cannot overflow. In a sheet of 10 columns,
    // 3 cells from column 9 give 8 + 3 = 11 and are refused.
    if (col < 1 || row < 1 || col - 1 + static_cast<long long>(widest) > sheet.columnCount() ||
        row - 1 + static_cast<long long>(rows.size()) > sheet.rowCount())
        return false;
    // setText stands before && all in the loop, so one refused cell does not keep the later ones
    // from being pasted.
    bool all = true;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            all = sheet.setText(col + static_cast<int>(c), row + static_cast<int>(r), rows[r][c]) && all;
    return all;
}

} // namespace grid
