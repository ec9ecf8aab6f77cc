/*
 * Draws the classic three-dimensional look on a canvas: edges, window frames, check and radio
 * glyphs, arrow buttons, scroll bars, text and resource images. The larger parts are built from
 * the smaller ones, so a change to raisedEdge also shows in window frames, close boxes, arrow
 * buttons and scroll thumbs. Colours are looked up through sysColor at each drawing, and no state
 * is kept between calls. Later strokes cover earlier ones, so the order of fills, edges and marks
 * matters.
 */
#include "platform/ui/ClassicLook.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/ResourceImages.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui::look {

using paint::SysColor;
using paint::sysColor;

namespace {
void hline(paint::Canvas& c, int x1, int x2, int y, base::Color col) { c.line({x1, y}, {x2, y}, col); }
void vline(paint::Canvas& c, int x, int y1, int y2, base::Color col) { c.line({x, y1}, {x, y2}, col); }

// Two-pixel edge: outer top-left, outer bottom-right, inner top-left, inner bottom-right.
void edge(paint::Canvas& c, const base::Rect& r, SysColor otl, SysColor obr, SysColor itl, SysColor ibr) {
    // In both rings the bottom and right lines come after the top and left ones, so the top-right
    // and bottom-left corner pixels take the bottom-right colour.
    hline(c, r.left, r.right - 1, r.top, sysColor(otl));
    vline(c, r.left, r.top, r.bottom - 1, sysColor(otl));
    hline(c, r.left, r.right, r.bottom - 1, sysColor(obr));
    vline(c, r.right - 1, r.top, r.bottom, sysColor(obr));
    base::Rect in = r.inflate(-1, -1);
    hline(c, in.left, in.right - 1, in.top, sysColor(itl));
    vline(c, in.left, in.top, in.bottom - 1, sysColor(itl));
    hline(c, in.left, in.right, in.bottom - 1, sysColor(ibr));
    vline(c, in.right - 1, in.top, in.bottom, sysColor(ibr));
}
} // namespace

void raisedEdge(paint::Canvas& c, const base::Rect& r, bool pressed) {
    // The pressed form is two plain rings with no light side, not the raised edge with its colours
    // swapped.
    if (pressed) {
        c.frameRect(r, sysColor(SysColor::DkShadow3D));
        c.frameRect(r.inflate(-1, -1), sysColor(SysColor::BtnShadow));
        return;
    }
    edge(c, r, SysColor::BtnHighlight, SysColor::DkShadow3D, SysColor::Light3D, SysColor::BtnShadow);
}

// Dark at the top left and light at the bottom right, the reverse of the raised edge, which makes
// the inside look lowered.
void sunkenEdge(paint::Canvas& c, const base::Rect& r) {
    edge(c, r, SysColor::BtnShadow, SysColor::BtnHighlight, SysColor::DkShadow3D, SysColor::Light3D);
}

// The one-pixel version of the sunken edge, with the same rule for the corners.
void staticEdge(paint::Canvas& c, const base::Rect& r) {
    hline(c, r.left, r.right - 1, r.top, sysColor(SysColor::BtnShadow));
    vline(c, r.left, r.top, r.bottom - 1, sysColor(SysColor::BtnShadow));
    hline(c, r.left, r.right, r.bottom - 1, sysColor(SysColor::BtnHighlight));
    vline(c, r.right - 1, r.top, r.bottom, sysColor(SysColor::BtnHighlight));
}

void etchedFrame(paint::Canvas& c, const base::Rect& r) {
    c.frameRect(r.offset(1, 1), sysColor(SysColor::BtnHighlight));
    c.frameRect(base::Rect{r.left, r.top, r.right - 1, r.bottom - 1}, sysColor(SysColor::BtnShadow));
}

void paintFrame(paint::Canvas& c, const Window& w, bool active) {
    // Drawing is relative to the window's own top-left corner, so the screen position is dropped
    // and only the size is kept.
    base::Rect full = base::Rect::fromSize(0, 0, w.windowRect().width(), w.windowRect().height());
    base::Rect in = w.nonClientInsets();
    // No inset at the left and top means the window has no frame to paint.
    if (in.left == 0 && in.top == 0)
        return;
    c.fillRect(full, sysColor(SysColor::BtnFace));
    // The two-pixel raised edge needs an inset of at least two; thinner borders get a single line.
    if (in.left >= 2)
        raisedEdge(c, full);
    else
        c.frameRect(full, sysColor(SysColor::WindowFrame));
    // Compares with the whole ws::Caption value, so a window that has just some of its bits gets
    // no title bar.
    if ((w.style() & ws::Caption) != ws::Caption)
        return;
    // The bar ends one pixel above the client area. With a top inset of 21 and a caption height of
    // 18 it fills rows 3 to 19, and row 20 keeps the face colour.
    base::Rect cap{in.left, in.top - metrics::captionHeight, full.right - in.right, in.top - 1};
    c.fillRect(cap, sysColor(active ? SysColor::ActiveCaption : SysColor::InactiveCaption));
    paint::Font bold = w.font();
    bold.weight = paint::Font::kBold;
    // Room for the close box is kept free at the right whether or not the box is drawn.
    // Prefix::None below makes an ampersand in the title appear as typed.
    base::Rect textRect{cap.left + 4, cap.top, cap.right - metrics::closeBoxSize - 8, cap.bottom};
    c.drawText(textRect, w.text(), bold, sysColor(active ? SysColor::CaptionText : SysColor::InactiveCaptionText),
               {paint::HAlign::Left, paint::VAlign::Center, paint::TextWrap::SingleLine, paint::Prefix::None});
    if (w.style() & ws::SysMenu) {
        base::Rect box = metrics::closeBoxRect(w);
        c.fillRect(box, sysColor(SysColor::BtnFace));
        raisedEdge(c, box);
        base::Point m = box.center();
        // Two diagonal strokes, two pixels wide and seven rows high, form the cross. At d = -3
        // they start at m.x - 4 and m.x + 2; at d = 0 they meet on the same two pixels.
        for (int d = -3; d <= 3; ++d) {
            c.fillRect(base::Rect::fromSize(m.x + d - 1, m.y + d, 2, 1), sysColor(SysColor::BtnText));
            c.fillRect(base::Rect::fromSize(m.x - d - 1, m.y + d, 2, 1), sysColor(SysColor::BtnText));
        }
    }
}

void checkGlyph(paint::Canvas& c, base::Point at, int state, bool enabled, bool pressed) {
    base::Rect box = base::Rect::fromSize(at.x, at.y, 13, 13);
    // Pressing greys the background but leaves the colour of the tick alone; that depends on the
    // enabled flag and the third state.
    bool grey = !enabled || pressed || state == 2;
    c.fillRect(box.inflate(-2, -2), sysColor(grey ? SysColor::BtnFace : SysColor::Window));
    sunkenEdge(c, box);
    if (state == 0)
        return;
    base::Color mark = sysColor(!enabled || state == 2 ? SysColor::BtnShadow : SysColor::WindowText);
    // A tick: down from (3,5) to (5,7), then up to (9,3), three pixels thick.
    for (int i = 0; i < 7; ++i) {
        int x = at.x + 3 + i;
        int y = at.y + (i < 3 ? 5 + i : 9 - i);
        c.fillRect(base::Rect::fromSize(x, y, 1, 3), mark);
    }
}

void radioGlyph(paint::Canvas& c, base::Point at, bool checked, bool enabled, bool pressed) {
    // A 12 x 12 circle drawn from spans, as the classic look does.
    static const int spans[12][2] = {{4, 8}, {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12},
                                     {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}};
    base::Color fill = sysColor(!enabled || pressed ? SysColor::BtnFace : SysColor::Window);
    for (int y = 0; y < 12; ++y) {
        // Each pair holds the first column and the one after the last, so {4, 8} fills columns 4
        // to 7.
        int l = spans[y][0], r = spans[y][1];
        c.fillRect(base::Rect{at.x + l, at.y + y, at.x + r, at.y + y + 1}, fill);
        base::Color edgeL = sysColor(y < 6 ? SysColor::BtnShadow : SysColor::BtnHighlight);
        c.setPixel({at.x + l, at.y + y}, y < 6 ? edgeL : sysColor(SysColor::BtnShadow));
        c.setPixel({at.x + r - 1, at.y + y}, sysColor(y < 6 ? SysColor::BtnShadow : SysColor::BtnHighlight));
    }
    // Rows 0 and 11 are flat runs of four pixels. The loop above marks just their two ends, so the
    // whole run is coloured here.
    for (int x = 4; x < 8; ++x) {
        c.setPixel({at.x + x, at.y}, sysColor(SysColor::BtnShadow));
        c.setPixel({at.x + x, at.y + 11}, sysColor(SysColor::BtnHighlight));
    }
    if (checked)
        c.fillRect(base::Rect::fromSize(at.x + 4, at.y + 4, 4, 4),
                   sysColor(enabled ? SysColor::WindowText : SysColor::BtnShadow));
}

void arrowButton(paint::Canvas& c, const base::Rect& r, bool down, bool enabled, bool pressed) {
    c.fillRect(r, sysColor(SysColor::BtnFace));
    raisedEdge(c, r, pressed);
    base::Point m = r.center();
    // The arrow moves one pixel down and right with the pressed face.
    if (pressed)
        m = m + base::Point{1, 1};
    base::Color col = sysColor(enabled ? SysColor::BtnText : SysColor::GrayText);
    // Four rows of 7, 5, 3 and 1 pixels make the triangle. The down arrow starts with the wide row
    // at m.y - 2 and goes down; the up arrow starts at m.y + 1 and goes up, so both cover the same
    // rows.
    for (int i = 0; i < 4; ++i) {
        int y = down ? m.y - 2 + i : m.y + 1 - i;
        c.fillRect(base::Rect{m.x - 3 + i, y, m.x + 4 - i, y + 1}, col);
    }
}

// `first` has to lie between 0 and total - visible for the thumb to stay inside the track. The
// arrow buttons are squares as wide as the bar.
void vScrollBar(paint::Canvas& c, const base::Rect& r, int first, int visible, int total) {
    c.fillChecker(r, sysColor(SysColor::BtnHighlight), sysColor(SysColor::BtnFace));
    int w = r.width();
    arrowButton(c, base::Rect{r.left, r.top, r.right, r.top + w}, false, total > visible);
    arrowButton(c, base::Rect{r.left, r.bottom - w, r.right, r.bottom}, true, total > visible);
    int track = r.height() - 2 * w;
    // When everything fits, or the track is shorter than the smallest thumb, the bar shows no
    // thumb.
    if (total <= visible || track < 8)
        return;
    // A track of 100 with 10 of 40 rows visible gives a thumb of 25. The thumb travels over the
    // remaining 75, so first = 15 puts it at 75 * 15 / 30 = 37, and first = 30 puts its end
    // exactly at the end of the track. Multiplying before dividing keeps the integer results from
    // collapsing to 0.
    int thumb = std::max(8, track * visible / total);
    int pos = (track - thumb) * first / std::max(1, total - visible);
    base::Rect t{r.left, r.top + w + pos, r.right, r.top + w + pos + thumb};
    c.fillRect(t, sysColor(SysColor::BtnFace));
    raisedEdge(c, t);
}

namespace {
// halign is 1 for centre and 2 for right; other values mean left.
paint::TextFormat formatOf(int halign, bool wrap, bool mnemonics, bool vcenter) {
    paint::TextFormat f;
    f.horizontal = halign == 1 ? paint::HAlign::Center : halign == 2 ? paint::HAlign::Right : paint::HAlign::Left;
    f.vertical = vcenter ? paint::VAlign::Center : paint::VAlign::Top;
    f.wrap = wrap ? paint::TextWrap::WordBreak : paint::TextWrap::SingleLine;
    f.prefix = mnemonics ? paint::Prefix::Show : paint::Prefix::None;
    return f;
}
} // namespace

void disabledText(paint::Canvas& c, const base::Rect& r, const std::wstring& s, const paint::Font& font,
                  int halign, bool wrap, bool mnemonics) {
    // A single line is centred vertically, while wrapped text starts at the top.
    auto f = formatOf(halign, wrap, mnemonics, !wrap);
    // The light copy, one pixel down and right, must come first: the shadow-coloured text then
    // covers it and leaves a light rim that looks engraved.
    c.drawText(r.offset(1, 1), s, font, sysColor(SysColor::BtnHighlight), f);
    c.drawText(r, s, font, sysColor(SysColor::BtnShadow), f);
}

void text(paint::Canvas& c, const base::Rect& r, const std::wstring& s, const paint::Font& font, int halign,
          bool wrap, bool mnemonics, bool enabled, bool vcenter) {
    if (!enabled) {
        disabledText(c, r, s, font, halign, wrap, mnemonics);
        return;
    }
    c.drawText(r, s, font, sysColor(SysColor::BtnText), formatOf(halign, wrap, mnemonics, vcenter));
}

void resourceImage(paint::Canvas& c, const base::Rect& r, int number, bool enabled, bool center) {
    // An icon wins over a bitmap with the same number; when neither exists nothing is drawn.
    const paint::Bitmap* img = resourceIcon(number);
    if (!img)
        img = resourceBitmap(number);
    if (!img)
        return;
    // The image keeps its own size. A 16-pixel image in a 20-pixel-wide rectangle starts 2 pixels
    // in, and one larger than the rectangle sticks out on both sides.
    base::Point at = center ? base::Point{r.left + (r.width() - img->width()) / 2, r.top + (r.height() - img->height()) / 2}
                            : r.topLeft();
    c.drawImage(at, *img);
}

} // namespace ui::look
