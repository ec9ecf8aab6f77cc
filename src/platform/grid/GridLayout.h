#pragma once
// Where everything of the grid window lies for one client size and scroll
// position: the header lines, the frozen lines and the scrolled lines in
// view, the scroll bars, and what lies under a point. Built from the
// sheet's line sizes in time proportional to the lines in view, so a sheet
// of a million rows lays out as fast as one of ten.

#include "platform/base/Geometry.h"
#include "platform/grid/CellRef.h"
#include "platform/grid/GridLines.h"
#include "platform/paint/ScrollBarPainter.h"

#include <vector>

namespace grid {

class Sheet;

enum class HitPart { Nothing, Corner, ColumnHeader, RowHeader, Cell, ColumnBorder, RowBorder, VScrollBar,
                     HScrollBar, SizeBox, GreyArea };

// For a border, col or row is the line whose far edge it is.
struct GridHit {
    HitPart part = HitPart::Nothing;
    int col = 0;
    int row = 0;
    CellRef cell() const { return {col, row}; }
};

// A line in view: its number, its first pixel and its size.
struct ViewLine {
    int line = 0;
    int start = 0;
    int size = 0;
};

class GridLayout {
public:
    static constexpr int kBorderGrip = 2; // pixels either side of a header border that resize

    GridLayout(const Sheet& sheet, const GridLines& columns, const GridLines& rows, base::Rect client, int topRow,
               int leftColumn);

    base::Rect client() const { return m_client; }
    base::Rect cellArea() const { return m_area; }
    base::Rect vScrollBar() const { return m_vbar; }
    base::Rect hScrollBar() const { return m_hbar; }
    base::Rect sizeBox() const { return m_sizeBox; }
    int headerWidth() const { return m_headerWidth; }
    int headerHeight() const { return m_headerHeight; }
    int frozenColumns() const { return m_frozenCols; }
    int frozenRows() const { return m_frozenRows; }
    int topRow() const { return m_topRow; }
    int leftColumn() const { return m_leftCol; }
    // The extreme scroll positions that still fill the view.
    int maxTopRow() const { return m_maxTop; }
    int maxLeftColumn() const { return m_maxLeft; }
    // Scrollable lines that fit wholly into the view at the current position.
    int pageRows() const;
    int pageColumns() const;

    // The lines in view in painting order: headers, frozen, then scrolled.
    const std::vector<ViewLine>& columns() const { return m_columns; }
    const std::vector<ViewLine>& rows() const { return m_rowsInView; }
    // The part of the cell area where a line's cells show: the header strip,
    // the frozen strip or the scrolled part.
    int columnRegionLeft(int col) const;
    int columnRegionRight(int col) const;
    int rowRegionTop(int row) const;
    int rowRegionBottom(int row) const;

    // Pixel edges of any line, in or out of view.
    long long columnLeft(int col) const;
    long long rowTop(int row) const;
    // A block of cells (a span) as it lies, and the part of it that shows.
    base::Rect blockRect(const CellRange& block) const;
    base::Rect visibleBlockRect(const CellRange& block) const;
    bool isInView(int col, int row) const;

    GridHit hitTest(base::Point p) const;

    paint::ScrollBarState vScrollState(paint::ScrollBarPart pressed, bool enabled) const;
    paint::ScrollBarState hScrollState(paint::ScrollBarPart pressed, bool enabled) const;

private:
    void placeBars(const Sheet& sheet);
    int maxFirst(const GridLines& lines, int frozen, int available) const;
    void collect(const GridLines& lines, int headerSize, int frozen, int first, int origin, int end,
                 std::vector<ViewLine>& out) const;
    HitPart headerBorder(base::Point p, bool columns, int& line) const;
    static const ViewLine* lineAt(const std::vector<ViewLine>& lines, int pos);

    const GridLines& m_cols;
    const GridLines& m_rows;
    base::Rect m_client;
    base::Rect m_area;
    base::Rect m_vbar;
    base::Rect m_hbar;
    base::Rect m_sizeBox;
    bool m_resizeColumns = false;
    bool m_resizeRows = false;
    int m_headerWidth = 0;
    int m_headerHeight = 0;
    int m_frozenCols = 0;
    int m_frozenRows = 0;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_maxTop = 1;
    int m_maxLeft = 1;
    int m_scrollX = 0; // where the scrolled columns start
    int m_scrollY = 0;
    std::vector<ViewLine> m_columns;
    std::vector<ViewLine> m_rowsInView;
};

} // namespace grid
