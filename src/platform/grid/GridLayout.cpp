/*
 * Works out the geometry of the grid for one client size and scroll position in the constructor,
 * and answers later questions from it. The scroll bars are cut off first, then the header and
 * frozen strips fix where the scrolled part starts, and only then can the scroll limits be found
 * and the lines in view collected. Hit tests search those collected lines, while the edges of any
 * other line come from span sums relative to the scroll position. The results do not change
 * afterwards, so a new size, scroll position or line size needs a new layout.
 */
#include "platform/grid/GridLayout.h"

#include "platform/grid/Sheet.h"
#include "platform/paint/Metrics.h"

#include <algorithm>
#include <climits>

namespace grid {

namespace {

// A quarter of the int range leaves room for later arithmetic: the difference of two clamped edges
// still fits an int, however far off a line lies.
int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN / 4, INT_MAX / 4)); }

} // namespace

// Keeps references to columns and rows, so both must outlive the layout. They must also be two
// distinct objects, because collect tells them apart by address.
GridLayout::GridLayout(const Sheet& sheet, const GridLines& columns, const GridLines& rows, base::Rect client,
                       int topRow, int leftColumn)
    : m_cols(columns), m_rows(rows), m_client(client) {
    m_headerWidth = sheet.option(kOptRowHeaders) ? columns.size(0) : 0;
    m_headerHeight = sheet.option(kOptColumnHeaders) ? rows.size(0) : 0;
    auto [frozenCols, frozenRows] = sheet.settings().setting(Setting::D);
    // Frozen counts are cut to the lines that exist, so frozen + 1 is at most count + 1.
    m_frozenCols = std::clamp(frozenCols, 0, columns.count());
    m_frozenRows = std::clamp(frozenRows, 0, rows.count());
    m_resizeColumns = sheet.option(kOptResizeColumns);
    m_resizeRows = sheet.option(kOptResizeRows);
    placeBars(sheet);
    // When the header and frozen columns are wider than the area, the scrolled part starts at its
    // right edge and shows nothing.
    m_scrollX = clampToInt(std::min<long long>(m_area.right, m_area.left + m_headerWidth +
                                                                  columns.span(1, m_frozenCols)));
    m_scrollY = clampToInt(std::min<long long>(m_area.bottom, m_area.top + m_headerHeight +
                                                                   rows.span(1, m_frozenRows)));
    m_maxTop = maxFirst(rows, m_frozenRows, m_area.bottom - m_scrollY);
    m_maxLeft = maxFirst(columns, m_frozenCols, m_area.right - m_scrollX);
    // maxFirst returns at least frozen + 1, so the lower bound cannot exceed the upper one, which
    // std::clamp requires.
    m_topRow = std::clamp(topRow, m_frozenRows + 1, m_maxTop);
    m_leftCol = std::clamp(leftColumn, m_frozenCols + 1, m_maxLeft);
    collect(columns, m_headerWidth, m_frozenCols, m_leftCol, m_scrollX, m_area.right, m_columns);
    collect(rows, m_headerHeight, m_frozenRows, m_topRow, m_scrollY, m_area.bottom, m_rowsInView);
}

void GridLayout::placeBars(const Sheet& sheet) {
    using paint::metrics::kScrollBar;
    const bool vertical = sheet.option(kOptVerticalScrollBar);
    const bool horizontal = sheet.option(kOptHorizontalScrollBar);
    // The area needs its final right and bottom edges before the bars are placed, since each bar
    // stops where the other begins. The max calls keep a client narrower than a bar from giving a
    // negative size.
    m_area = m_client;
    if (vertical)
        m_area.right = std::max(m_client.left, m_client.right - kScrollBar);
    if (horizontal)
        m_area.bottom = std::max(m_client.top, m_client.bottom - kScrollBar);
    if (vertical)
        m_vbar = {m_area.right, m_client.top, m_client.right, m_area.bottom};
    if (horizontal)
        m_hbar = {m_client.left, m_area.bottom, m_area.right, m_client.bottom};
    if (vertical && horizontal)
        m_sizeBox = {m_area.right, m_area.bottom, m_client.right, m_client.bottom};
}

// The first scrolled line that still lets the last line show: the lines
// from it to the last fill at most `available` pixels.
int GridLayout::maxFirst(const GridLines& lines, int frozen, int available) const {
    int first = lines.count();
    long long used = 0;
    for (int line = lines.count(); line > frozen; --line) {
        used += lines.size(line);
        if (used > available)
            break;
        first = line;
    }
    // With every line frozen this is count + 1, a position for which collect adds no scrolled
    // line.
    return std::max(first, frozen + 1);
}

void GridLayout::collect(const GridLines& lines, int headerSize, int frozen, int first, int origin, int end,
                         std::vector<ViewLine>& out) const {
    const bool columns = &lines == &m_cols;
    int pos = columns ? m_area.left : m_area.top;
    if (headerSize > 0)
        out.push_back({0, pos, headerSize});
    pos += headerSize;
    // A line cut off by the end is still collected, since only its start must lie before it. Lines
    // of size 0 get no entry, so painting and hit tests pass over them.
    for (int line = 1; line <= frozen && pos < end; ++line) {
        int size = lines.size(line);
        if (size > 0)
            out.push_back({line, pos, size});
        pos += size;
    }
    pos = origin;
    for (int line = first; line <= lines.count() && pos < end; ++line) {
        int size = lines.size(line);
        if (size > 0)
            out.push_back({line, pos, size});
        pos += size;
    }
}

// Hidden rows have no entry and are not counted, nor is a row cut off at the bottom. The result is
// 1 even when a single row is taller than the view.
int GridLayout::pageRows() const {
    int n = 0;
    for (const ViewLine& v : m_rowsInView)
        if (v.line > m_frozenRows && v.start + v.size <= m_area.bottom)
            ++n;
    return std::max(1, n);
}

int GridLayout::pageColumns() const {
    int n = 0;
    for (const ViewLine& v : m_columns)
        if (v.line > m_frozenCols && v.start + v.size <= m_area.right)
            ++n;
    return std::max(1, n);
}

int GridLayout::columnRegionLeft(int col) const {
    if (col <= 0)
        return m_area.left;
    return col <= m_frozenCols ? std::min(m_area.right, m_area.left + m_headerWidth) : m_scrollX;
}

int GridLayout::columnRegionRight(int col) const {
    if (col <= 0)
        return std::min(m_area.right, m_area.left + m_headerWidth);
    return col <= m_frozenCols ? m_scrollX : m_area.right;
}

int GridLayout::rowRegionTop(int row) const {
    if (row <= 0)
        return m_area.top;
    return row <= m_frozenRows ? std::min(m_area.bottom, m_area.top + m_headerHeight) : m_scrollY;
}

int GridLayout::rowRegionBottom(int row) const {
    if (row <= 0)
        return std::min(m_area.bottom, m_area.top + m_headerHeight);
    return row <= m_frozenRows ? m_scrollY : m_area.bottom;
}

long long GridLayout::columnLeft(int col) const {
    // A shown header starts at the area's left edge, as m_headerWidth then equals size(0). A
    // hidden one has width 0 here and so lands wholly to the left of the area.
    if (col <= 0)
        return m_area.left + m_headerWidth - m_cols.size(0);
    if (col <= m_frozenCols)
        return m_area.left + m_headerWidth + m_cols.span(1, col - 1);
    if (col >= m_leftCol)
        return m_scrollX + m_cols.span(m_leftCol, col - 1);
    // Columns scrolled past lie left of the origin: with m_scrollX 100, m_leftCol 5 and columns of
    // 10 pixels, column 3 starts at 100 - 20 = 80.
    return m_scrollX - m_cols.span(col, m_leftCol - 1);
}

long long GridLayout::rowTop(int row) const {
    if (row <= 0)
        return m_area.top + m_headerHeight - m_rows.size(0);
    if (row <= m_frozenRows)
        return m_area.top + m_headerHeight + m_rows.span(1, row - 1);
    if (row >= m_topRow)
        return m_scrollY + m_rows.span(m_topRow, row - 1);
    return m_scrollY - m_rows.span(row, m_topRow - 1);
}

base::Rect GridLayout::blockRect(const CellRange& block) const {
    long long left = columnLeft(block.col1), top = rowTop(block.row1);
    // Right is held at left or beyond, so the rectangle cannot turn inside out when the far column
    // has scrolled to the left of the near one.
    long long right = std::max(left, columnLeft(block.col2) + m_cols.size(block.col2));
    long long bottom = std::max(top, rowTop(block.row2) + m_rows.size(block.row2));
    return {clampToInt(left), clampToInt(top), clampToInt(right), clampToInt(bottom)};
}

// The region runs from the strip of the first line to the strip of the last, so a scrolled cell
// loses whatever lies under the frozen strip.
base::Rect GridLayout::visibleBlockRect(const CellRange& block) const {
    base::Rect region{columnRegionLeft(block.col1), rowRegionTop(block.row1), columnRegionRight(block.col2),
                      rowRegionBottom(block.row2)};
    return blockRect(block).intersect(region).intersect(m_area);
}

// True only when no pixel is clipped away. A hidden line gives an empty rectangle and so false.
bool GridLayout::isInView(int col, int row) const {
    CellRange cell{col, row, col, row};
    base::Rect r = blockRect(cell);
    return !r.isEmpty() && visibleBlockRect(cell) == r;
}

const ViewLine* GridLayout::lineAt(const std::vector<ViewLine>& lines, int pos) {
    for (const ViewLine& v : lines)
        if (pos >= v.start && pos < v.start + v.size)
            return &v;
    return nullptr;
}

HitPart GridLayout::headerBorder(base::Point p, bool columns, int& line) const {
    if (!(columns ? m_resizeColumns : m_resizeRows))
        return HitPart::Nothing;
    const auto& lines = columns ? m_columns : m_rowsInView;
    const int at = columns ? p.x : p.y;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        int edge = it->start + it->size;
        if (at >= edge - kBorderGrip && at <= edge + kBorderGrip) {
            line = it->line;
            return columns ? HitPart::ColumnBorder : HitPart::RowBorder;
        }
    }
    return HitPart::Nothing;
}

GridHit GridLayout::hitTest(base::Point p) const {
    if (m_vbar.contains(p))
        return {HitPart::VScrollBar};
    if (m_hbar.contains(p))
        return {HitPart::HScrollBar};
    if (m_sizeBox.contains(p))
        return {HitPart::SizeBox};
    if (!m_area.contains(p))
        return {};
    const ViewLine* col = lineAt(m_columns, p.x);
    const ViewLine* row = lineAt(m_rowsInView, p.y);
    const bool inColumnHeaders = m_headerHeight > 0 && p.y < m_area.top + m_headerHeight;
    const bool inRowHeaders = m_headerWidth > 0 && p.x < m_area.left + m_headerWidth;
    GridHit hit;
    // Borders are tested before the grey area because the grip reaches 2 pixels past the last
    // line, where lineAt finds nothing.
    if (inColumnHeaders && !inRowHeaders && (hit.part = headerBorder(p, true, hit.col)) != HitPart::Nothing)
        return hit;
    if (inRowHeaders && !inColumnHeaders && (hit.part = headerBorder(p, false, hit.row)) != HitPart::Nothing)
        return hit;
    if (!col || !row)
        return {HitPart::GreyArea};
    hit = {HitPart::Cell, col->line, row->line};
    if (inColumnHeaders && inRowHeaders)
        hit.part = HitPart::Corner;
    else if (inColumnHeaders)
        hit.part = HitPart::ColumnHeader;
    else if (inRowHeaders)
        hit.part = HitPart::RowHeader;
    return hit;
}

paint::ScrollBarState GridLayout::vScrollState(paint::ScrollBarPart pressed, bool enabled) const {
    int units = std::max(0, m_rows.count() - m_frozenRows);
    // The page is chosen so that units - page is the offset of the last scroll position. With 100
    // rows, 2 frozen and m_maxTop 91, units is 98 and page is 98 - 88 = 10. When all rows fit,
    // page equals units and the bar is disabled.
    int page = std::max(1, units - (m_maxTop - m_frozenRows - 1));
    return paint::scrollBarFor(units, page, m_topRow - m_frozenRows - 1, enabled && units > page, pressed);
}

paint::ScrollBarState GridLayout::hScrollState(paint::ScrollBarPart pressed, bool enabled) const {
    int units = std::max(0, m_cols.count() - m_frozenCols);
    int page = std::max(1, units - (m_maxLeft - m_frozenCols - 1));
    auto state = paint::scrollBarFor(units, page, m_leftCol - m_frozenCols - 1, enabled && units > page, pressed);
    state.orientation = paint::Orientation::Horizontal;
    return state;
}

} // namespace grid
