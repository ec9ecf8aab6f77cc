// How the standard controls paint themselves in the classic look. Each
// control's behaviour lives in its own file; its picture is here.

#include "platform/paint/BmpReader.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ResourceImages.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <map>

namespace ui {

using paint::SysColor;
using paint::sysColor;

namespace {

// Returns 0, 1 or 2 for left, centre and right, the form look::text takes. The masked value is
// compared as a whole, so the two styles may share bits, and anything else falls back to left.
int halignOf(Style s, Style centerBits, Style rightBits, Style mask) {
    Style a = s & mask;
    if (a == centerBits)
        return 1;
    if (a == rightBits)
        return 2;
    return 0;
}

// Each path is read once and kept until the program ends, failures included: a file that could not
// be read is not tried again, and later changes to a file go unnoticed. Map entries do not move
// when others are added, so the returned pointer stays valid.
const paint::Bitmap* fileBitmap(const std::wstring& path) {
    static std::map<std::wstring, paint::Bitmap> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.emplace(path, paint::readBmpFile(std::string(path.begin(), path.end()))).first;
    return it->second.isNull() ? nullptr : &it->second;
}

void drawButtonPicture(paint::Canvas& c, const Button& b, const Rect& r) {
    const paint::Bitmap* img = nullptr;
    // A bitmap file takes precedence over a resource number, and a number is looked up as an icon
    // before it is tried as a bitmap.
    if (!b.bitmapFile().empty())
        img = fileBitmap(b.bitmapFile());
    else if (b.icon())
        img = resourceIcon(b.icon()) ? resourceIcon(b.icon()) : resourceBitmap(b.icon());
    if (!img)
        return;
    // Centres the picture without scaling: 16 wide in 24 starts 4 in, while 40 wide in 24 starts
    // at -8 and sticks out on both sides.
    Point at{r.left + (r.width() - img->width()) / 2, r.top + (r.height() - img->height()) / 2};
    if (b.hasTransparentColor())
        c.drawTransparent(at, *img, base::Color::fromColorRef(b.transparentColor()));
    else
        c.drawImage(at, *img);
}

void paintPushFace(paint::Canvas& c, const Button& b, bool pressed) {
    Rect r = b.clientRect();
    c.fillRect(r, sysColor(SysColor::BtnFace));
    bool focused = b.hasFocus();
    // A flat button shows an edge only while pressed.
    if (!b.isFlat() || pressed) {
        Rect edge = r;
        // The dark frame takes the outermost pixel, so the 3D edge moves in by one. Focus alone
        // adds it only for the push kind; a push-like check box or radio button goes without.
        if (b.hasDefaultLook() || (focused && b.kind() == Button::Kind::Push)) {
            c.frameRect(r, sysColor(SysColor::WindowFrame));
            edge = r.inflate(-1, -1);
        }
        look::raisedEdge(c, edge, pressed);
    }
    Rect content = r.inflate(-4, -4);
    // The content moves one pixel right and down with the press. The focus rectangle below is
    // taken from r and stays put.
    if (pressed)
        content = content.offset(1, 1);
    bool picture = b.icon() || !b.bitmapFile().empty();
    if (picture)
        drawButtonPicture(c, b, content);
    // Without a picture the caption is always drawn. With one it appears only if there is text and
    // neither the Icon nor the Bitmap style is set, so a button given a bitmap file but not those
    // styles shows both.
    if (!picture || (!b.text().empty() && !(b.style() & (bs::Icon | bs::Bitmap))))
        look::text(c, content, b.text(), b.font(), 1, (b.style() & bs::MultiLine) != 0, true, b.isEnabledOnScreen());
    if (focused && !b.isFlat())
        c.focusRect(r.inflate(-4, -4));
}

// Draws an item's check box and picture at the left of its row and returns
// where its text starts.
int paintItemLead(paint::Canvas& c, const Rect& row, const ListBox::Item& item, bool checkBox, Size picture,
                  bool enabled) {
    // x runs along the row and ends as the text's left edge. From 0, with a check box and pictures
    // 16 wide, it goes to 17, then 19, then 37.
    int x = row.left;
    if (checkBox) {
        // The glyph is 13 pixels square; in a row 18 high it starts 2 below the top.
        look::checkGlyph(c, {x + 2, row.top + (row.height() - 13) / 2}, item.checked ? 1 : 0, enabled, false);
        x += 17;
    }
    // The width is reserved even when this item has no picture, so that the texts of all rows line
    // up.
    if (picture.width > 0 && picture.height > 0) {
        x += 2;
        if (item.picture && !item.picture->isNull())
            c.drawImageFitted(Rect::fromSize(x, row.top + (row.height() - picture.height) / 2, picture.width, picture.height),
                              *item.picture);
        x += picture.width + 2;
    }
    return x;
}

} // namespace

// ---- static ----------------------------------------------------------------

bool Static::onEraseBackground(paint::Canvas& canvas) {
    // A transparent control leaves what is already on the canvas; the result is true in both
    // cases.
    if (!m_transparent)
        canvas.fillRect(clientRect(), sysColor(SysColor::BtnFace));
    return true;
}

void Static::onPaint(paint::Canvas& canvas) {
    Style type = style() & ss::TypeMask;
    if (type == ss::Icon || type == ss::Bitmap) {
        int number = m_image;
        // Without an image number the text can supply one: "#120" is read as 120. Text after the
        // sign that is no number gives 0.
        if (!number && !text().empty() && text()[0] == L'#')
            number = std::wcstol(text().c_str() + 1, nullptr, 10);
        look::resourceImage(canvas, clientRect(), number, isEnabledOnScreen(), (style() & ss::CenterImage) != 0 || type == ss::Icon);
        return;
    }
    bool single = clientRect().height() < 2 * lineHeight(font());
    // The last argument turns vertical centring off, so the text starts at the top.
    look::text(canvas, clientRect(), text(), font(), halignOf(style(), ss::Center, ss::Right, 0x3), !single, true,
               isEnabledOnScreen(), false);
}

// ---- button ----------------------------------------------------------------

bool Button::onEraseBackground(paint::Canvas& canvas) {
    // The inside of a group box is not filled, so what was painted there before remains visible.
    if (kind() != Kind::GroupBox)
        canvas.fillRect(clientRect(), sysColor(SysColor::BtnFace));
    return true;
}

void Button::onPaint(paint::Canvas& canvas) {
    Rect r = clientRect();
    bool enabled = isEnabledOnScreen();
    switch (kind()) {
    case Kind::Push:
        paintPushFace(canvas, *this, m_pressed);
        return;
    case Kind::GroupBox: {
        int th = lineHeight(font());
        std::wstring caption = stripMnemonic(text());
        // The caption is measured without its mnemonic marker, which takes up no room when drawn.
        // The 4 extra pixels leave a gap on both sides of the text.
        int tw = caption.empty() ? 0 : textWidth(font(), caption) + 4;
        // The frame begins half a text line down, so its top edge runs through the middle of the
        // caption. The fill that follows cuts the gap for the text and therefore has to come after
        // it.
        look::etchedFrame(canvas, Rect{r.left, r.top + th / 2, r.right, r.bottom});
        if (tw) {
            Rect tr = Rect::fromSize(r.left + 7, r.top, tw, th);
            canvas.fillRect(tr, sysColor(SysColor::BtnFace));
            look::text(canvas, tr.offset(2, 0), text(), font(), 0, false, true, enabled);
        }
        return;
    }
    case Kind::Check:
    case Kind::Radio:
        break;
    }
    if (isPushLike()) {
        // A checked push-like button looks held down. Only state 1 counts, so the indeterminate
        // state 2 is drawn raised.
        paintPushFace(canvas, *this, m_pressed || m_check == 1);
        return;
    }
    bool leftText = (style() & bs::LeftText) != 0;
    int glyph = 13;
    int gy = r.top + (r.height() - glyph) / 2;
    // LeftText puts the glyph at the right edge and the text before it.
    int gx = leftText ? r.right - glyph : r.left;
    if (kind() == Kind::Check)
        look::checkGlyph(canvas, {gx, gy}, m_check, enabled, m_pressed);
    else
        look::radioGlyph(canvas, {gx, gy}, m_check != 0, enabled, m_pressed);
    // Four pixels separate glyph and text, so normally the text starts 17 from the left edge.
    Rect tr = leftText ? Rect{r.left, r.top, r.right - glyph - 4, r.bottom} : Rect{r.left + glyph + 4, r.top, r.right, r.bottom};
    look::text(canvas, tr, text(), font(), 0, (style() & bs::MultiLine) != 0, true, enabled);
    if (hasFocus() && !text().empty()) {
        // The focus rectangle follows the caption, not the whole control, and is capped at the
        // width available for text.
        int w = std::min(tr.width(), textWidth(font(), stripMnemonic(text())) + 2);
        int h = lineHeight(font()) + 2;
        canvas.focusRect(Rect::fromSize(tr.left - 1, tr.top + (tr.height() - h) / 2, w, h));
    }
}

// ---- edit ------------------------------------------------------------------

bool Edit::onEraseBackground(paint::Canvas& canvas) {
    // Read-only text gets the grey background too, but onPaint greys the letters only when the
    // control is disabled.
    bool grey = !isEnabledOnScreen() || isReadOnly();
    canvas.fillRect(clientRect(), sysColor(grey ? SysColor::BtnFace : SysColor::Window));
    return true;
}

void Edit::onPaint(paint::Canvas& canvas) {
    const int margin = 2;
    bool enabled = isEnabledOnScreen();
    bool focused = hasFocus();
    base::Color fg = sysColor(enabled ? SysColor::WindowText : SysColor::GrayText);
    int lh = lineHeight(font());
    int lines = isMultiLine() ? m_model.lineCount() : 1;
    for (int li = isMultiLine() ? m_firstLine : 0; li < lines; ++li) {
        int y = isMultiLine() ? (li - m_firstLine) * lh + 1 : (clientRect().height() - lh) / 2;
        if (y > clientRect().bottom)
            break;
        // Selection and caret offsets from the model index straight into this string, so
        // displayText() has to keep one character for each character of the model.
        std::wstring s = isMultiLine() ? m_model.line(li) : displayText();
        int start = isMultiLine() ? m_model.lineStart(li) : 0;
        int x0 = margin - (isMultiLine() ? 0 : m_scrollX);
        // The very wide rectangle keeps the text from being limited by the control's width, which
        // matters once m_scrollX moves its start to the left.
        canvas.drawText(Rect::fromSize(x0, y, 100000, lh), s, font(), fg);
        // Turns the selection into offsets within this line. For a line starting at 10 with 5
        // characters, a selection from 8 to 12 becomes 0 to 2; one lying wholly on other lines
        // collapses to nothing.
        int ss = std::clamp(selStart() - start, 0, int(s.size()));
        int se = std::clamp(selEnd() - start, 0, int(s.size()));
        // The selected part is painted over the normal text just drawn. NoHideSel keeps it visible
        // without the focus.
        if ((focused || (style() & es::NoHideSel)) && se > ss) {
            int xa = x0 + charX(font(), s, ss), xb = x0 + charX(font(), s, se);
            canvas.fillRect(Rect{xa, y, xb, y + lh}, sysColor(SysColor::Highlight));
            canvas.drawText(Rect::fromSize(xa, y, xb - xa, lh), s.substr(ss, se - ss), font(),
                            sysColor(SysColor::HighlightText));
        }
        int caret = m_model.caret() - start;
        // lineOf settles which line owns the caret, because a position at the end of one line can
        // also be the start of the next. While there is a selection no caret is drawn.
        if (focused && m_model.lineOf(m_model.caret()) == (isMultiLine() ? li : 0) && caret >= 0 &&
            caret <= int(s.size()) && !m_model.hasSelection())
            canvas.fillRect(Rect::fromSize(x0 + charX(font(), s, caret), y, 1, lh), fg);
    }
}

// ---- combo box -------------------------------------------------------------

bool ComboBox::onEraseBackground(paint::Canvas& canvas) { return true; }

void ComboBox::onPaint(paint::Canvas& canvas) {
    Rect field{0, 0, clientRect().width(), closedHeight()};
    bool enabled = isEnabledOnScreen();
    look::sunkenEdge(canvas, field);
    Rect inner = field.inflate(-2, -2);
    // The erase handler above paints nothing, so the field's background must be filled here.
    canvas.fillRect(inner, sysColor(enabled ? SysColor::Window : SysColor::BtnFace));
    Rect arrow = arrowRect();
    // An empty arrow means a kind without a button, and the text then runs to the inner right
    // edge.
    if (!arrow.isEmpty())
        look::arrowButton(canvas, arrow, true, enabled, isDropped());
    Rect textRect{inner.left + 1, inner.top, (arrow.isEmpty() ? inner.right : arrow.left) - 1, inner.bottom};
    base::Color fg = sysColor(enabled ? SysColor::WindowText : SysColor::GrayText);
    const std::wstring& shown = isEditable() ? m_edit.text() : text();
    bool focused = hasFocus() && !isDropped();
    bool itemShown = !isEditable() && !m_showChecked && m_cur >= 0;
    // The lead moves the left edge of textRect, so the highlight below covers only the text and
    // not the check box or picture.
    if (itemShown && (m_checkBoxes || m_pictureSize.width > 0))
        textRect.left = paintItemLead(canvas, textRect, m_items[m_cur], m_checkBoxes, m_pictureSize, enabled);
    if (!isEditable() && focused) {
        canvas.fillRect(textRect, sysColor(SysColor::Highlight));
        fg = sysColor(SysColor::HighlightText);
    }
    canvas.drawText(textRect.offset(1, 0), shown, font(), fg, {paint::HAlign::Left, paint::VAlign::Center});
    // The whole text is already drawn in the normal colour; only the selected characters are
    // painted again on a bar one text line high, centred in the field.
    if (isEditable() && focused && m_edit.hasSelection()) {
        int xa = textRect.left + 1 + charX(font(), shown, m_edit.selectionStart());
        int xb = textRect.left + 1 + charX(font(), shown, m_edit.selectionEnd());
        int lh = lineHeight(font());
        Rect sel{xa, inner.top + (inner.height() - lh) / 2, xb, inner.top + (inner.height() - lh) / 2 + lh};
        canvas.fillRect(sel, sysColor(SysColor::Highlight));
        canvas.drawText(sel, shown.substr(m_edit.selectionStart(), m_edit.selectionEnd() - m_edit.selectionStart()),
                        font(), sysColor(SysColor::HighlightText));
    } else if (!isEditable() && focused) {
        canvas.focusRect(textRect);
    }
    if (kind() == Kind::Simple) {
        Rect list{0, closedHeight(), clientRect().width(), clientRect().height()};
        canvas.fillRect(list, sysColor(SysColor::Window));
        look::sunkenEdge(canvas, list);
        int ih = lineHeight(font()) + 3;
        // Rows are drawn as long as their top lies above the bottom of the list, so the last may
        // be partial. With a field of 21 and rows of 16, row 2 starts at 21 + 2 + 32 = 55.
        for (int i = 0; i < count() && closedHeight() + 2 + i * ih < list.bottom; ++i) {
            Rect ir = Rect::fromSize(2, closedHeight() + 2 + i * ih, list.width() - 4, ih);
            bool sel = i == m_cur;
            if (sel)
                canvas.fillRect(ir, sysColor(SysColor::Highlight));
            canvas.drawText(ir.offset(2, 0), m_items[i].text, font(),
                            sysColor(sel ? SysColor::HighlightText : SysColor::WindowText), {paint::HAlign::Left, paint::VAlign::Center});
        }
    }
}

// ---- list box --------------------------------------------------------------

bool ListBox::onEraseBackground(paint::Canvas& canvas) {
    canvas.fillRect(clientRect(), sysColor(isEnabledOnScreen() ? SysColor::Window : SysColor::BtnFace));
    return true;
}

void ListBox::onPaint(paint::Canvas& canvas) {
    int vis = visibleCount();
    // The style alone is not enough: the bar appears only when there are more items than fit.
    bool scroll = (style() & ws::VScroll) && count() > vis;
    // One row beyond the visible count is drawn, for the one that fits only in part.
    for (int i = m_top; i < count() && i < m_top + vis + 1; ++i) {
        Rect r = itemRect(i);
        // The row shrinks to its text part first, so highlight and focus rectangle leave the check
        // box and picture free.
        r.left = paintItemLead(canvas, r, m_items[i], m_checkBoxes, m_pictureSize, isEnabledOnScreen());
        bool sel = isSelected(i);
        if (sel)
            canvas.fillRect(r, sysColor(SysColor::Highlight));
        canvas.drawText(r.inflate(-2, 0), m_items[i].text, font(),
                        sysColor(sel ? SysColor::HighlightText
                                     : isEnabledOnScreen() ? SysColor::WindowText : SysColor::GrayText),
                        {paint::HAlign::Left, paint::VAlign::Center});
        // The focus mark follows m_cur, which need not be a selected item.
        if (i == m_cur && hasFocus())
            canvas.focusRect(r);
    }
    if (scroll) {
        Rect c = clientRect();
        look::vScrollBar(canvas, Rect{c.right - metrics::scrollBarWidth, c.top, c.right, c.bottom}, m_top, vis, count());
    }
}

// ---- tab control -----------------------------------------------------------

bool TabControl::onEraseBackground(paint::Canvas& canvas) {
    canvas.fillRect(clientRect(), sysColor(SysColor::BtnFace));
    return true;
}

void TabControl::onPaint(paint::Canvas& canvas) {
    Rect c = clientRect();
    Rect body{c.left, c.top + headerHeight(), c.right, c.bottom};
    // The body is drawn before the tabs, so that they can cover its top edge.
    look::raisedEdge(canvas, body);
    for (int i = 0; i < count(); ++i) {
        Rect r = itemRect(i);
        bool sel = i == m_cur;
        // The selected tab grows by 2 pixels on each side. Its fill reaches lower than its
        // neighbours' and can hide the edge between tab and body.
        if (sel)
            r = Rect{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
        canvas.fillRect(r, sysColor(SysColor::BtnFace));
        // The side lines start 2 pixels below the top and the top line stops short of both ends,
        // which makes the upper corners look rounded.
        canvas.line({r.left, r.bottom - 1}, {r.left, r.top + 2}, sysColor(SysColor::BtnHighlight));
        canvas.line({r.left + 2, r.top}, {r.right - 2, r.top}, sysColor(SysColor::BtnHighlight));
        canvas.line({r.right - 2, r.top + 1}, {r.right - 2, r.bottom}, sysColor(SysColor::BtnShadow));
        canvas.line({r.right - 1, r.top + 2}, {r.right - 1, r.bottom}, sysColor(SysColor::DkShadow3D));
        look::text(canvas, r, m_items[i], font(), 1, false, true, isEnabledOnScreen());
        if (sel && hasFocus())
            canvas.focusRect(r.inflate(-3, -3));
    }
}

// ---- list view -------------------------------------------------------------

bool ListView::onEraseBackground(paint::Canvas& canvas) {
    canvas.fillRect(clientRect(), sysColor(SysColor::Window));
    return true;
}

void ListView::onPaint(paint::Canvas& canvas) {
    for (int i = 0; i < count(); ++i) {
        Rect cell = itemRect(i);
        // Items wholly above or below the client area are skipped; those partly visible are still
        // drawn in full.
        if (cell.bottom < 0 || cell.top > clientRect().bottom)
            continue;
        const Item& it = m_items[i];
        bool sel = i == m_selected;
        Rect img = imageRect(i);
        // An image index outside the list, such as -1, leaves the picture blank, while the
        // selection frame below is still drawn around its place.
        if (it.image >= 0 && it.image < static_cast<int>(m_images.size()))
            canvas.drawImageFitted(img, m_images[it.image]);
        if (sel)
            canvas.frameRect(img.inflate(2, 2), sysColor(SysColor::Highlight), 2);
        Rect label = labelRect(i);
        if (sel)
            canvas.fillRect(label, sysColor(SysColor::Highlight));
        canvas.drawText(label, it.text, font(), sysColor(sel ? SysColor::HighlightText : SysColor::WindowText),
                        {paint::HAlign::Center, paint::VAlign::Top, paint::TextWrap::WordBreak});
        if (sel && hasFocus())
            canvas.focusRect(label);
    }
}

// ---- menu ------------------------------------------------------------------

bool MenuWindow::onEraseBackground(paint::Canvas& canvas) {
    canvas.fillRect(clientRect(), sysColor(SysColor::Menu));
    return true;
}

void MenuWindow::onPaint(paint::Canvas& canvas) {
    const auto& items = m_menu.items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Rect r = itemRect(i);
        const auto& item = items[i];
        if (item.isSeparator()) {
            // A dark line with a light one directly beneath looks like a groove. Separators have
            // nothing else to draw, so the loop moves on.
            int y = r.top + r.height() / 2;
            canvas.line({r.left + 1, y}, {r.right - 1, y}, sysColor(SysColor::BtnShadow));
            canvas.line({r.left + 1, y + 1}, {r.right - 1, y + 1}, sysColor(SysColor::BtnHighlight));
            continue;
        }
        // An item that cannot be chosen is not highlighted, even when m_highlight points at it.
        bool hi = i == m_highlight && item.canChoose();
        if (hi)
            canvas.fillRect(r, sysColor(SysColor::Highlight));
        base::Color fg = sysColor(hi ? SysColor::HighlightText : SysColor::MenuText);
        // Only the part before a tab is shown: "Open\tCtrl+O" becomes "Open". Without a tab, find
        // returns npos and substr keeps the whole text.
        std::wstring label = item.text.substr(0, item.text.find(L'\t'));
        Rect tr{r.left + 20, r.top, r.right - 20, r.bottom};
        // The shadowed grey text is used only on the plain background; on the highlight bar a
        // grayed item gets flat grey instead.
        if (item.isGrayed() && !hi)
            look::disabledText(canvas, tr, label, font(), 0, false, true);
        else
            canvas.drawText(tr, label, font(), item.isGrayed() ? sysColor(SysColor::GrayText) : fg,
                            {paint::HAlign::Left, paint::VAlign::Center, paint::TextWrap::SingleLine, paint::Prefix::Show});
        Point m{r.left + 10, r.top + r.height() / 2};
        // A radio mark is a 6 x 6 square. The check mark is seven columns, each 1 wide and 3 high,
        // whose tops lie at -1, 0, 1, 0, -1, -2 and -3 from the middle: a short stroke down, then
        // a longer one up.
        if ((item.flags & mf::Checked) && (item.flags & mf::Radio))
            canvas.fillRect(Rect::fromSize(m.x - 3, m.y - 3, 6, 6), fg);
        else if (item.flags & mf::Checked)
            for (int k = 0; k < 7; ++k)
                canvas.fillRect(Rect::fromSize(m.x - 3 + k, m.y + (k < 3 ? k - 1 : 3 - k), 1, 3), fg);
        // The submenu arrow consists of four columns 7, 5, 3 and 1 pixels high, which form a
        // triangle pointing right.
        if (item.submenu)
            for (int k = 0; k < 4; ++k)
                canvas.fillRect(Rect{r.right - 12 + k, m.y - 3 + k, r.right - 11 + k, m.y + 4 - k}, fg);
    }
}

} // namespace ui
