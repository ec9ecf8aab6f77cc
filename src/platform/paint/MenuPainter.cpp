/*
 * Lays a popup menu out as one column of rows and paints it. The widest label and the widest
 * shortcut set the menu's width, the row heights add up to its height, and the item rectangles
 * follow from both. These are relative to the menu's own corner; painting moves the canvas origin
 * there, so that hit testing and painting share them unchanged.
 */
#include "platform/paint/MenuPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/Mnemonic.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <algorithm>

namespace paint {

namespace {

using namespace metrics;

constexpr int kItemPadding = 4;    // added to the line height
constexpr int kShortcutGap = 12;   // between the label and the shortcut column
constexpr int kArrowColumn = 17;   // right of the text: the submenu arrow

struct Parts {
    std::wstring label;
    std::wstring shortcut;
};

// Cuts at the first tab; further tabs stay in the shortcut. Without a tab the shortcut is empty.
Parts split(const std::wstring& text) {
    const auto tab = text.find(L'\t');
    if (tab == std::wstring::npos)
        return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// A separator's height does not depend on the font; with a line of 13 the other rows are 17 high.
int itemHeight(const MenuState& s, const MenuItem& item) {
    if (item.kind == MenuItemKind::Separator)
        return kMenuSeparator;
    return fontMetrics(s.font).height + kItemPadding;
}

// Widths of the label and shortcut columns.
std::pair<int, int> columns(const MenuState& s) {
    int label = 0;
    int shortcut = 0;
    for (const MenuItem& item : s.items) {
        const Parts parts = split(item.text);
        // The label is measured without its prefixes, which take no room when drawn; the shortcut
        // is measured as written, since it is drawn without prefix handling.
        label = std::max(label, textExtent(s.font, stripMnemonics(parts.label)).width);
        if (!parts.shortcut.empty())
            shortcut = std::max(shortcut, textExtent(s.font, parts.shortcut).width);
    }
    // The gap is added only if some item has a shortcut: widths 80 and 40 give 80 and 52, while a
    // menu without shortcuts stays narrow.
    return {label, shortcut > 0 ? shortcut + kShortcutGap : 0};
}

// The glyphs are placed by their top-left corner, hence the step back from the centre of the check
// column.
void paintMark(Canvas& canvas, const base::Rect& row, const MenuItem& item, base::Color color) {
    const base::Point centre{row.left + kMenuCheckColumn / 2, row.top + row.height() / 2};
    if (item.radio)
        drawMenuBullet(canvas, centre - base::Point{2, 2}, color);
    else
        drawCheckMark(canvas, centre - base::Point{3, 3}, color);
}

// Label and shortcut share one rectangle, the shortcut set against its right side. They stay apart
// because menuSize adds the widths of both columns. The format is changed between the two calls,
// so their order matters.
void paintItemContent(Canvas& canvas, const base::Rect& row, const MenuState& s,
                      const MenuItem& item, base::Color color, TextLook look) {
    const Parts parts = split(item.text);
    TextFormat format;
    format.vertical = VAlign::Center;
    format.prefix = s.showPrefixes ? Prefix::Show : Prefix::Hide;
    const base::Rect text{row.left + kMenuCheckColumn, row.top, row.right - kArrowColumn, row.bottom};
    drawControlText(canvas, text, parts.label, s.font, color, format, look);
    format.horizontal = HAlign::Right;
    format.prefix = Prefix::None;
    drawControlText(canvas, text, parts.shortcut, s.font, color, format, look);
    if (item.kind == MenuItemKind::Submenu) {
        const base::Rect arrow{row.right - kArrowColumn, row.top, row.right, row.bottom};
        drawArrow(canvas, arrow.inflate(0, -1), ArrowDirection::Right, color,
                  look == TextLook::Disabled ? GlyphLook::Disabled : GlyphLook::Normal);
    }
}

void paintItem(Canvas& canvas, const base::Rect& row, const MenuState& s, int index) {
    const MenuItem& item = s.items[std::size_t(index)];
    if (item.kind == MenuItemKind::Separator) {
        // Centres the line, two pixels thick: in a row 9 high starting at 20 it covers 23 and 24.
        const int y = row.top + row.height() / 2 - 1;
        drawEdge(canvas, {row.left + 1, y, row.right - 1, y + 2}, Edge::Etched);
        return;
    }
    const bool highlighted = index == s.highlighted;
    if (highlighted)
        canvas.fillRect(row, sysColor(SysColor::Highlight));
    // Greyed items are embossed, except on the highlight where they are grey.
    SysColor text = highlighted ? SysColor::HighlightText : SysColor::MenuText;
    TextLook look = TextLook::Enabled;
    if (item.grayed && highlighted)
        text = SysColor::GrayText;
    else if (item.grayed)
        look = TextLook::Disabled;
    // A greyed mark is plain grey, also where the text beside it is embossed.
    if (item.checked)
        paintMark(canvas, row, item, sysColor(item.grayed ? SysColor::GrayText : text));
    paintItemContent(canvas, row, s, item, sysColor(text), look);
}

} // namespace

// One rectangle per item, separators included, so that positions here match those in state.items.
std::vector<base::Rect> menuItemRects(const MenuState& state) {
    const base::Size size = menuSize(state);
    std::vector<base::Rect> rects;
    rects.reserve(state.items.size());
    int y = kMenuFrame;
    for (const MenuItem& item : state.items) {
        const int h = itemHeight(state, item);
        rects.push_back({kMenuFrame, y, size.width - kMenuFrame, y + h});
        y += h;
    }
    return rects;
}

// With columns of 80 and 52 the width is 6 + 17 + 80 + 52 + 17 = 172; two commands of 17 and a
// separator make the height 6 + 43 = 49.
base::Size menuSize(const MenuState& state) {
    const auto [label, shortcut] = columns(state);
    int height = 2 * kMenuFrame;
    for (const MenuItem& item : state.items)
        height += itemHeight(state, item);
    return {2 * kMenuFrame + kMenuCheckColumn + label + shortcut + kArrowColumn, height};
}

// Greyed items are returned like others; a caller that must not run them has to check that itself.
int menuItemAt(const MenuState& state, base::Point point) {
    const std::vector<base::Rect> rects = menuItemRects(state);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point))
            return state.items[i].kind == MenuItemKind::Separator ? -1 : int(i);
    }
    return -1;
}

void paintMenu(Canvas& canvas, const base::Rect& rect, const MenuState& state) {
    canvas.fillRect(edgeInterior(rect, Edge::Raised), sysColor(SysColor::Menu));
    drawEdge(canvas, rect, Edge::Raised);
    canvas.pushOrigin(rect.topLeft());
    // Given in the moved coordinates, so it must follow pushOrigin; both are undone in reverse
    // order below.
    canvas.pushClip(edgeInterior(base::Rect{0, 0, rect.width(), rect.height()}, Edge::Raised));
    const std::vector<base::Rect> rects = menuItemRects(state);
    for (std::size_t i = 0; i < rects.size(); ++i)
        paintItem(canvas, rects[i], state, int(i));
    canvas.popClip();
    canvas.popOrigin();
}

} // namespace paint
