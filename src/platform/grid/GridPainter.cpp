/*
 * Paints the grid in one pass from a given state: the background, then each crossing of a row and
 * a column in view, then the frame of the active cell, then the bars. A crossing covered by a span
 * leads to the span's whole block being painted once instead of its single cells. Each block is
 * laid out in its full rectangle but clipped to the part that shows, and takes either the header
 * or the data path. Later steps draw over earlier ones, so their order decides what ends up on
 * top.
 */
#include "platform/grid/GridPainter.h"

#include "platform/grid/CellPainter.h"
#include "platform/grid/FormulaPrinter.h"
#include "platform/grid/GridLayout.h"
#include "platform/grid/GridTextMeasure.h"
#include "platform/grid/Sheet.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/ResourceImages.h"

#include <vector>

namespace grid {

namespace {

using base::Color;
using base::Rect;
using paint::SysColor;
using paint::sysColor;

constexpr int kPictureKindBitmap = 6;
const Color kDefaultGridLine = Color::rgb(192, 192, 192);

// Slots 0 to 2 hold the pictures for the values and slots 3 to 5 their pressed forms. Value 1
// pressed tries slot 4 and falls back to slot 1 when that has no usable bitmap. The result is null
// when neither has one.
const paint::Bitmap* pictureFor(const CellType& type, int value, bool pressed) {
    auto resolve = [&](int slot) -> const paint::Bitmap* {
        const Picture& p = type.pictures[static_cast<std::size_t>(slot)];
        return p.kind == kPictureKindBitmap && p.id > 0 ? ui::resourceBitmap(static_cast<int>(p.id)) : nullptr;
    };
    const int slot = std::clamp(value, 0, 2);
    const paint::Bitmap* picture = pressed ? resolve(slot + 3) : nullptr;
    return picture ? picture : resolve(slot);
}

// Any text other than exactly 1 or 2, the empty one included, counts as 0.
int checkValueOf(const Sheet& sheet, int col, int row) {
    std::wstring v = sheet.text(col, row, ReadKind::Value);
    return v == L"1" ? 1 : v == L"2" ? 2 : 0;
}

// Lives for one paint only: it holds references into the state, the sheet and the layout, and its
// list of painted spans is not reset between runs.
class Painter {
public:
    Painter(paint::Canvas& canvas, const GridPaintState& state)
        : m_canvas(canvas), m_state(state), m_sheet(*state.sheet), m_layout(*state.layout),
          m_settings(m_sheet.settings()) {}

    void run() {
        const Rect area = m_layout.cellArea();
        // Space that no block covers, such as that past the last row or column, keeps this colour.
        m_canvas.fillRect(area, paint::resolveColorRef(m_settings.colorPairB.first));
        collectSpans();
        for (const ViewLine& row : m_layout.rows())
            for (const ViewLine& col : m_layout.columns())
                paintAt(col.line, row.line);
        paintActiveFrame();
        paintBars();
    }

private:
    // The spans that reach into the view, so that each cell needs only a
    // look at these few.
    void collectSpans() {
        // front() and back() below need at least one line each way.
        if (m_layout.columns().empty() || m_layout.rows().empty())
            return;
        // The range runs from the first to the last line in view and so also takes in lines
        // scrolled away behind the frozen ones. A span found there costs a look but is not painted
        // unless a visible cell belongs to it.
        CellRange view{m_layout.columns().front().line, m_layout.rows().front().line,
                       m_layout.columns().back().line, m_layout.rows().back().line};
        for (const CellRange& s : m_sheet.spans().meeting(view))
            m_spans.push_back({s, false});
    }

    void paintAt(int col, int row) {
        // The first visible cell of a span paints the whole block, even when the span's top left
        // cell is scrolled out of view. Its other cells find the flag set and draw nothing, which
        // would otherwise paint over the block.
        for (auto& [span, painted] : m_spans) {
            if (!span.contains(col, row))
                continue;
            if (!painted)
                paintBlock(span);
            painted = true;
            return;
        }
        paintBlock({col, row, col, row});
    }

    void paintBlock(const CellRange& block) {
        const Rect clip = m_layout.visibleBlockRect(block);
        if (clip.isEmpty())
            return;
        // The full rectangle, not the clipped one, goes to the painting methods, so that text and
        // borders keep their place in the cell while it is partly scrolled away.
        const Rect rect = m_layout.blockRect(block);
        m_canvas.pushClip(clip);
        // The top left cell decides for the whole block: one that starts in row 0 or column 0 is a
        // header, and its text and formats come from that cell.
        if (block.col1 == 0 || block.row1 == 0)
            paintHeader(rect, block.col1, block.row1);
        else
            paintData(rect, block.col1, block.row1);
        m_canvas.popClip();
    }

    bool isActiveLine(int col, int row) const {
        if (!m_state.active)
            return false;
        return (row == 0 && col == m_state.active->col) || (col == 0 && row == m_state.active->row);
    }

    void paintHeader(const Rect& rect, int col, int row) {
        // A header's own back colour wins over the highlight of the active row or column, so such
        // a header looks the same whether active or not.
        auto own = m_sheet.formats().resolve(StyleProperty::BackColor, col, row);
        std::uint32_t back = own ? *own->backColor
                             : isActiveLine(col, row) ? m_settings.colorPairA.second
                                                      : m_settings.colorPairA.first;
        m_canvas.fillRect(rect, paint::resolveColorRef(back));
        paint::drawEdge(m_canvas, rect, paint::Edge::RaisedInner);
        paint::TextFormat f;
        f.horizontal = paint::HAlign::Center;
        f.vertical = paint::VAlign::Center;
        m_canvas.drawText(rect.inflate(-kCellMarginX, -kCellMarginY), headerText(m_sheet, col, row),
                          toPaintFont(m_sheet.fontAt(col, row)),
                          paint::resolveColorRef(m_sheet.foreColorAt(col, row)), f);
    }

    // The cell being edited is not highlighted, even inside the selected block. Otherwise the
    // block shows while the grid has the focus, or at any time with kOptHighlightSelection, and
    // only that option also highlights the active cell outside a block.
    bool isHighlighted(int col, int row) const {
        if (m_state.editing && m_state.editing == CellRef{col, row})
            return false;
        const bool always = m_sheet.option(kOptHighlightSelection);
        if (m_state.block && m_state.block->contains(col, row) && (always || m_state.focused))
            return true;
        return always && m_state.active == CellRef{col, row};
    }

    void paintData(const Rect& rect, int col, int row) {
        auto own = m_sheet.formats().resolve(StyleProperty::BackColor, col, row);
        const bool locked = m_sheet.isLocked(col, row);
        Color back = own ? paint::resolveColorRef(*own->backColor)
                     : locked ? paint::resolveColorRef(m_settings.colorPairB.second)
                              : sysColor(SysColor::Window);
        Color fore = paint::resolveColorRef(m_sheet.foreColorAt(col, row));
        // Selection colours replace both the cell's own colours and the locked colour, so this has
        // to follow their choice.
        if (isHighlighted(col, row)) {
            back = paint::resolveColorRef(m_settings.selectionColors.first);
            fore = paint::resolveColorRef(m_settings.selectionColors.second);
        }
        // Decides whether the fill takes the last pixel column and row, where the grid lines go.
        // Only a cell's own back colour can cover the lines; the locked and selection colours
        // leave them showing.
        const bool coverLines = (own && m_settings.backColorStyle == kBackColorOverLines) ||
                                m_settings.setting(Setting::C).first == kGridLinesNone;
        m_canvas.fillRect(coverLines ? rect : Rect{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, back);
        if (!coverLines)
            paintGridLines(rect);
        // Comes after the grid lines because the right and bottom borders use the same pixels and
        // must replace them.
        paintBorder(rect, m_sheet.borderAt(col, row));
        // While a cell is edited only its background, lines and border are painted, not its
        // content.
        if (m_state.editing == CellRef{col, row})
            return;
        // look holds a pointer to this local, so it has to live until paintCellContent returns.
        CellType type = m_sheet.typeAt(col, row);
        CellLook look;
        look.type = &type;
        look.font = toPaintFont(m_sheet.fontAt(col, row));
        look.fore = fore;
        look.enabled = m_state.enabled;
        look.pressed = m_state.pressed == CellRef{col, row};
        look.dropped = m_state.dropped == CellRef{col, row};
        if (type.kind == CellKind::CheckBox) {
            look.checkValue = checkValueOf(m_sheet, col, row);
            look.picture = pictureFor(type, look.checkValue, look.pressed);
        } else {
            look.text = m_sheet.text(col, row);
        }
        // The last pixel column and row stay out of the content area even when no grid lines are
        // drawn, so content does not shift with the line setting.
        paintCellContent(m_canvas, Rect{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, look);
    }

    // Each cell draws only its right and bottom lines; the ones at its left and top belong to its
    // neighbours. A cell from 100 to 164 has its right line at 163.
    void paintGridLines(const Rect& rect) {
        auto [style, color] = m_settings.setting(Setting::C);
        if (style == kGridLinesNone)
            return;
        const Color c = color == kGridLinesGrey ? kDefaultGridLine : paint::resolveColorRef(static_cast<std::uint32_t>(color));
        const paint::LineStyle line = style == 2 ? paint::LineStyle::Dotted : paint::LineStyle::Solid;
        m_canvas.line({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom}, c, line);
        m_canvas.line({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1}, c, line);
    }

    // The edge bits are independent, so any mix of sides can be drawn. All four lines lie on the
    // cell's own outermost pixels, within the clip set by paintBlock.
    void paintBorder(const Rect& rect, const Border& border) {
        if (border.style == kBorderNone || border.edges == 0)
            return;
        const Color c = paint::resolveColorRef(border.color);
        const paint::LineStyle line = border.style == kBorderSolid ? paint::LineStyle::Solid : paint::LineStyle::Dotted;
        const int r = rect.right - 1, b = rect.bottom - 1;
        if (border.edges & kBorderLeft)
            m_canvas.line({rect.left, rect.top}, {rect.left, rect.bottom}, c, line);
        if (border.edges & kBorderRight)
            m_canvas.line({r, rect.top}, {r, rect.bottom}, c, line);
        if (border.edges & kBorderTop)
            m_canvas.line({rect.left, rect.top}, {rect.right, rect.top}, c, line);
        if (border.edges & kBorderBottom)
            m_canvas.line({rect.left, b}, {rect.right, b}, c, line);
    }

    // The active cell (its span) framed: two black pixels while the grid
    // has the focus, one grey pixel otherwise.
    void paintActiveFrame() {
        if (!m_state.active || !m_sheet.option(kOptFocusFrame) || m_settings.setting(Setting::B).first == kModeReadOnlyList)
            return;
        CellRange block{m_state.active->col, m_state.active->row, m_state.active->col, m_state.active->row};
        CellRef anchor;
        int cols = 1, rows = 1;
        // When the active cell belongs to a span, the frame goes round the whole span, starting
        // from its anchor.
        if (m_sheet.getSpan(block.col1, block.row1, anchor, cols, rows))
            block = {anchor.col, anchor.row, anchor.col + cols - 1, anchor.row + rows - 1};
        const Rect clip = m_layout.visibleBlockRect(block);
        if (clip.isEmpty())
            return;
        Rect r = m_layout.blockRect(block);
        // The focused frame starts one pixel to the left of and above the cell, so the clip is
        // widened by one pixel to let it through, but not beyond the cell area. As it touches
        // neighbouring cells, it has to be painted after all of them.
        m_canvas.pushClip(clip.inflate(1, 1).intersect(m_layout.cellArea()));
        if (m_state.focused)
            m_canvas.frameRect({r.left - 1, r.top - 1, r.right, r.bottom}, Color::rgb(0, 0, 0), 2);
        else
            m_canvas.frameRect({r.left, r.top, r.right - 1, r.bottom - 1}, sysColor(SysColor::BtnShadow), 1);
        m_canvas.popClip();
    }

    // An empty rectangle means that the bar is switched off or has no room. The size box exists
    // only when both bars do.
    void paintBars() {
        if (Rect bar = m_layout.vScrollBar(); !bar.isEmpty())
            paint::paintScrollBar(m_canvas, bar, m_layout.vScrollState(m_state.vPressed, m_state.enabled));
        if (Rect bar = m_layout.hScrollBar(); !bar.isEmpty())
            paint::paintScrollBar(m_canvas, bar, m_layout.hScrollState(m_state.hPressed, m_state.enabled));
        if (Rect box = m_layout.sizeBox(); !box.isEmpty())
            m_canvas.fillRect(box, sysColor(SysColor::BtnFace));
    }

    paint::Canvas& m_canvas;
    const GridPaintState& m_state;
    // Has to stay declared before m_settings, whose initializer reads it, because members are
    // initialized in the order of declaration.
    const Sheet& m_sheet;
    const GridLayout& m_layout;
    const SheetSettings& m_settings;
    // Each span with a flag that tells whether its block has been painted in this pass.
    std::vector<std::pair<CellRange, bool>> m_spans;
};

} // namespace

// A header shows the text stored in its cell and falls back to the column name or the row number.
// The corner has no fallback and stays blank without a text.
std::wstring headerText(const Sheet& sheet, int col, int row) {
    std::wstring own = sheet.text(col, row);
    if (!own.empty() || (col == 0 && row == 0))
        return own;
    if (row == 0) {
        std::string name = FormulaPrinter::columnName(col);
        // Widens the name char by char, which is right only for plain ASCII.
        return std::wstring(name.begin(), name.end());
    }
    return std::to_wstring(row);
}

// state.sheet and state.layout are dereferenced at once, so both must be set.
void paintGrid(paint::Canvas& canvas, const GridPaintState& state) { Painter(canvas, state).run(); }

} // namespace grid
