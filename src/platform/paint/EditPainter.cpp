/*
 * Turns an EditState into pixels, and points back into caret positions, keeping nothing between
 * calls. Painting, the caret rectangle and the mouse lookup go through layoutOf, which gathers the
 * text rectangle, the lines and the characters to show, so drawn text and clicks agree. Caret
 * positions are indices into the whole text and become offsets within a line when measured. The
 * caller owns scrolling: it sets firstChar or firstLine, and editFirstCharShowing works out a
 * firstChar that puts a caret at the right edge.
 */
#include "platform/paint/EditPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"

#include <algorithm>

namespace paint {

namespace {

// Everything the painter and the hit tests share for one field.
struct Layout {
    base::Rect textRect;
    std::wstring_view text;
    std::wstring passwordChars; // what a password field shows instead of text
    std::vector<TextLine> lines;
    int lineHeight = 0;
};

// The characters of text from `start` that fill at least `width` pixels,
// or all that remain: measured in growing pieces, so a long text costs no
// more than the piece the field shows.
int charsFilling(const Font& font, std::wstring_view text, int start, int width, bool backwards) {
    const int available = backwards ? start : static_cast<int>(text.size()) - start;
    const int average = std::max(1, fontMetrics(font).averageCharWidth);
    // Starts at about twice the characters an average text needs: width 100 at 6 pixels each gives
    // 200 / 6 + 8 = 41, then 82, 164. The result is not trimmed back, so it may run past the
    // width.
    int count = std::min(available, 2 * width / average + 8);
    while (count < available) {
        const std::wstring_view piece = backwards ? text.substr(std::size_t(start - count), std::size_t(count))
                                                  : text.substr(std::size_t(start), std::size_t(count));
        if (textExtent(font, piece).width > width)
            break;
        count = std::min(available, count * 2);
    }
    return count;
}

// The one line of a single-line field: the characters from the first shown
// that the field can show (one more than fit, for the partly shown last).
TextLine shownLine(const base::Rect& textRect, const EditState& s) {
    // A firstChar left past the end of a shortened text becomes the end, giving an empty line
    // rather than a substr beyond the text.
    const int start = std::clamp(s.firstChar, 0, static_cast<int>(s.text.size()));
    return {start, charsFilling(s.font, s.text, start, std::max(textRect.width(), 1), false)};
}

Layout layoutOf(const base::Rect& rect, const EditState& s) {
    Layout l;
    l.textRect = editTextRect(rect, s);
    l.text = s.text;
    l.lines = editLines(rect, s);
    if (s.passwordChar) {
        const TextLine& last = l.lines.back();
        // Filled up to the end of the last line, so the lines' indices fit the mask as they fit
        // the text.
        l.passwordChars.assign(std::size_t(last.start + last.length), s.passwordChar);
        l.text = l.passwordChars;
    }
    l.lineHeight = std::max(1, fontMetrics(s.font).height);
    return l;
}

std::wstring_view lineText(const Layout& l, const TextLine& line) {
    return l.text.substr(std::size_t(line.start), std::size_t(line.length));
}

// Left end of a line's text, after alignment. A single-line text that does
// not fit is shown from its first shown character at the left edge.
int lineLeft(const Layout& l, const EditState& s, const TextLine& line) {
    const int x = l.textRect.left;
    if (s.horizontal == HAlign::Left)
        return x;
    // A scrolled or cut single line counts as not fitting and stays left. Otherwise, with 100
    // pixels and a text of 60, centring moves it by 20 and right alignment by 40.
    const bool whole = s.multiLine || (line.start == 0 && line.length == static_cast<int>(s.text.size()));
    const int free = l.textRect.width() - textExtent(s.font, lineText(l, line)).width;
    if (!whole || free < 0)
        return x;
    return x + (s.horizontal == HAlign::Center ? free / 2 : free);
}

int lineTop(const Layout& l, const EditState& s, int index) {
    return l.textRect.top + (index - (s.multiLine ? s.firstLine : 0)) * l.lineHeight;
}

// The line a caret position belongs to; at a wrap the position starts the
// next line.
int lineOf(const Layout& l, int index) {
    const auto after = std::upper_bound(l.lines.begin(), l.lines.end(), index,
                                        [](int i, const TextLine& line) { return i < line.start; });
    return std::max(0, int(after - l.lines.begin()) - 1);
}

int caretX(const Layout& l, const EditState& s, const TextLine& line, int index) {
    const int offset = std::clamp(index - line.start, 0, line.length);
    return lineLeft(l, s, line) + xOfCharIndex(s.font, lineText(l, line), offset);
}

base::Rect caretRect(const Layout& l, const EditState& s, int index) {
    const int lineIndex = lineOf(l, index);
    const int x = caretX(l, s, l.lines[std::size_t(lineIndex)], index);
    const int y = lineTop(l, s, lineIndex);
    return {x, y, x + 1, y + l.lineHeight};
}

void paintLine(Canvas& canvas, const Layout& l, const EditState& s, int index,
               base::Color color) {
    const TextLine& line = l.lines[std::size_t(index)];
    const std::wstring_view text = lineText(l, line);
    const int x = lineLeft(l, s, line);
    const int y = lineTop(l, s, index);
    const base::Rect box{x, y, std::max(x + textExtent(s.font, text).width, l.textRect.right),
                         y + l.lineHeight};
    canvas.drawText(box, text, s.font, color);
    // The selection ends are put in order and cut to this line: 12 to 4 on a line covering 10 to
    // 20 leaves 10 to 12. A line outside the selection gets a >= b.
    const int a = std::max(std::min(s.selStart, s.selEnd), line.start);
    const int b = std::min(std::max(s.selStart, s.selEnd), line.start + line.length);
    if (a >= b || (!s.focused && s.hideSelection))
        return;
    const base::Rect selected{caretX(l, s, line, a), y, caretX(l, s, line, b), y + l.lineHeight};
    canvas.fillRect(selected, sysColor(SysColor::Highlight));
    canvas.pushClip(selected);
    // The whole line is drawn again through the clip, not just the selected piece, so its
    // characters keep their places.
    canvas.drawText(box, text, s.font, sysColor(SysColor::HighlightText));
    canvas.popClip();
}

} // namespace

base::Rect editTextRect(const base::Rect& rect, const EditState& state) {
    const base::Rect inside = windowEdgeInterior(rect, state.edge);
    return {inside.left + metrics::kFieldTextInset, inside.top + 1, inside.right - metrics::kFieldTextInset,
            inside.bottom};
}

std::vector<TextLine> editLines(const base::Rect& rect, const EditState& state) {
    if (!state.multiLine)
        return {shownLine(editTextRect(rect, state), state)};
    // Taken as they are, so they must match the current text and width; a start past the end of
    // the text makes substr throw.
    if (!state.lines.empty())
        return state.lines;
    // Without word wrap only line feeds break the text (width 0).
    const int width = state.wordWrap ? std::max(editTextRect(rect, state).width(), 1) : 0;
    return wrapLines(state.font, state.text, width);
}

int editVisibleLines(const base::Rect& rect, const EditState& state) {
    const int line = std::max(1, fontMetrics(state.font).height);
    return std::max(1, editTextRect(rect, state).height() / line);
}

int editCharIndexAt(const base::Rect& rect, const EditState& state, base::Point point) {
    const Layout l = layoutOf(rect, state);
    int index = state.multiLine ? state.firstLine + (point.y - l.textRect.top) / l.lineHeight : 0;
    // Division cuts towards zero, so -5 / 13 would still give the first shown line; a point above
    // the text means the line before it.
    if (point.y < l.textRect.top && state.multiLine)
        index = state.firstLine - 1;
    index = std::clamp(index, 0, int(l.lines.size()) - 1);
    const TextLine& line = l.lines[std::size_t(index)];
    return line.start + charIndexAtX(state.font, lineText(l, line), point.x - lineLeft(l, state, line));
}

base::Rect editCaretRect(const base::Rect& rect, const EditState& state, int index) {
    return caretRect(layoutOf(rect, state), state, index);
}

int editFirstCharShowing(const base::Rect& rect, const EditState& state, int index) {
    const int width = std::max(editTextRect(rect, state).width(), 1);
    index = std::clamp(index, 0, static_cast<int>(state.text.size()));
    const int count = charsFilling(state.font, state.text, index, width, true);
    const std::wstring_view piece = state.text.substr(std::size_t(index - count), std::size_t(count));
    const int extent = textExtent(state.font, piece).width;
    // charsFilling stops short of the width only when it runs out of text, so here count equals
    // index and the result is 0.
    if (extent <= width)
        return index - count;
    // The character under the left edge, moved right until the rest fits.
    int first = charIndexAtX(state.font, piece, extent - width);
    // The position found may leave the rest slightly too wide. If not even the last character
    // fits, first reaches count and the result is index itself.
    while (first < count && textExtent(state.font, piece.substr(std::size_t(first))).width > width)
        ++first;
    return index - count + first;
}

void paintEdit(Canvas& canvas, const base::Rect& rect, const EditState& state) {
    const base::Rect inside = drawWindowEdge(canvas, rect, state.edge);
    const bool grey = !state.enabled || state.readOnly;
    canvas.fillRect(inside, state.background.value_or(
                                sysColor(grey ? SysColor::BtnFace : SysColor::Window)));
    const Layout l = layoutOf(rect, state);
    const base::Color color = state.enabled
                                  ? state.textColor.value_or(sysColor(SysColor::WindowText))
                                  : sysColor(SysColor::GrayText);
    canvas.pushClip(inside);
    const int first = state.multiLine ? std::max(state.firstLine, 0) : 0;
    // One line more than fit whole, for the one cut off at the bottom.
    const int last = std::min(int(l.lines.size()), first + editVisibleLines(rect, state) + 1);
    for (int i = first; i < last; ++i)
        paintLine(canvas, l, state, i, color);
    if (state.focused && state.caretVisible && state.enabled)
        canvas.fillRect(caretRect(l, state, state.caret), sysColor(SysColor::WindowText));
    canvas.popClip();
}

} // namespace paint
