/*
 * Connects a text model to a window: mouse, key and character events act on the model, and the
 * window then scrolls, repaints and notifies its parent. m_model holds text, selection and caret,
 * while m_firstChar and m_firstLine hold the scroll position. Painting, hit testing and scrolling
 * all work from a fresh paintState over textArea, so they agree on the layout. User edits end in
 * userChanged, which copies the model's text to the window; text set by a program arrives through
 * onTextChanged and goes the other way.
 */
#include "platform/ui/Edit.h"

#include "platform/paint/Metrics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clipboard.h"

#include <algorithm>

namespace ui {

void Edit::onCreate() {
    syncOptions();
    m_model.setText(text());
}

// Copies style bits into the model, at creation and from onStyleChanged. Upper case wins if both
// case bits are set. maxLength is not touched, so a limit from setLimitText survives.
void Edit::syncOptions() {
    auto& o = m_model.options();
    o.multiLine = isMultiLine();
    o.readOnly = isReadOnly();
    o.digitsOnly = (style() & es::Number) != 0;
    o.caseMode = (style() & es::UpperCase) ? 1 : (style() & es::LowerCase) ? 2 : 0;
}

void Edit::onStyleChanged() { syncOptions(); }

// Zero or less stores 0x7FFFFFFE, in effect no limit, and limitText then returns that number.
void Edit::setLimitText(int maxChars) { m_model.options().maxLength = maxChars <= 0 ? 0x7FFFFFFE : maxChars; }

void Edit::onTextChanged() {
    // Text set by a program: the caret goes to the start, and the parent
    // hears of the change as it does for typing.
    m_model.setText(text());
    m_firstChar = 0;
    m_firstLine = 0;
    notifyParent(notify::Change);
}

std::wstring Edit::displayText() const {
    if (style() & es::Password)
        return std::wstring(m_model.text().size(), L'*');
    return m_model.text();
}

void Edit::setSel(int start, int end, bool scroll) {
    m_model.setSelection(start, end);
    if (scroll)
        scrollCaretIntoView();
    invalidate();
}

void Edit::replaceSel(const std::wstring& s) {
    if (m_model.replaceSelection(s))
        userChanged();
}

// The window's text is updated before the notifications, so a parent that reads it sees the new
// one. The parent's handler for Update may destroy this edit, so the handle is taken beforehand
// and Change is sent only if it still names a window.
void Edit::userChanged() {
    setTextSilently(m_model.text());
    scrollCaretIntoView();
    invalidate();
    WindowHandle self = handle();
    notifyParent(notify::Update);
    if (self.get())
        notifyParent(notify::Change);
}

paint::EditState Edit::paintState() const {
    paint::EditState s;
    s.text = m_model.text();
    s.font = font();
    s.multiLine = isMultiLine();
    s.wordWrap = false;
    s.firstChar = isMultiLine() ? 0 : m_firstChar;
    s.firstLine = m_firstLine;
    s.selStart = m_model.selectionStart();
    s.selEnd = m_model.selectionEnd();
    s.caret = m_model.caret();
    s.focused = hasFocus();
    s.hideSelection = !(style() & es::NoHideSel);
    s.enabled = isEnabledOnScreen();
    s.readOnly = isReadOnly();
    s.horizontal = (style() & es::Right) ? paint::HAlign::Right
                   : (style() & es::Center) ? paint::HAlign::Center
                                            : paint::HAlign::Left;
    s.passwordChar = (style() & es::Password) ? L'*' : 0;
    // The client edge is the window's non-client part.
    s.edge = paint::WindowEdge::None;
    return s;
}

Rect Edit::scrollBarRect() const {
    if (!isMultiLine() || !(style() & ws::VScroll))
        return {};
    const Rect c = clientRect();
    // max keeps the bar inside a narrow client area: with a bar of 16 pixels and a client 10 wide,
    // the left edge would otherwise be -6.
    return {std::max(c.left, c.right - paint::metrics::kScrollBar), c.top, c.right, c.bottom};
}

Rect Edit::textArea() const {
    Rect r = clientRect();
    if (Rect bar = scrollBarRect(); !bar.isEmpty())
        r.right = bar.left;
    return r;
}

Rect Edit::caretRect() const { return paint::editCaretRect(textArea(), paintState(), m_model.caret()); }

paint::ScrollBarState Edit::scrollBar() const {
    return paint::scrollBarFor(m_model.lineCount(), paint::editVisibleLines(textArea(), paintState()), m_firstLine,
                               isEnabledOnScreen(), m_bar.pressed());
}

// Keeps the last page full: with 20 lines and 6 visible the range is 0 to 14, and with 4 lines it
// is only 0.
void Edit::setFirstLine(int line) {
    const int visible = paint::editVisibleLines(textArea(), paintState());
    m_firstLine = std::clamp(line, 0, std::max(0, m_model.lineCount() - visible));
    invalidate();
}

// Changes the scroll position without a repaint; the callers in this class invalidate afterwards.
void Edit::scrollCaretIntoView() {
    paint::EditState s = paintState();
    if (isMultiLine()) {
        const int line = m_model.lineOf(m_model.caret());
        const int visible = paint::editVisibleLines(textArea(), s);
        if (line < m_firstLine)
            m_firstLine = line;
        else if (line >= m_firstLine + visible)
            m_firstLine = line - visible + 1;
        return;
    }
    if (!(style() & es::AutoHScroll)) {
        m_firstChar = 0;
        return;
    }
    // The field scrolls by characters, as the desktop's does: no further
    // than the caret needs to show at the right edge, and back as far as the
    // end of the text allows. Only the part of the text a field shows is
    // measured, so a key costs the same in a short text and a long one.
    const int caret = m_model.caret();
    const int end = static_cast<int>(m_model.text().size());
    // Say the caret at 40 needs first character 25 to show, and the end needs 35. Starting from 0
    // the three steps give 0, 25, 25; starting from 45 they give 40, 40, 35.
    m_firstChar = std::min(m_firstChar, caret);
    m_firstChar = std::max(m_firstChar, paint::editFirstCharShowing(textArea(), s, caret));
    m_firstChar = std::min(m_firstChar, paint::editFirstCharShowing(textArea(), s, end));
}

int Edit::positionAt(Point p) const { return paint::editCharIndexAt(textArea(), paintState(), p); }

bool Edit::scrollBarMouse(const MouseEvent& e) {
    std::optional<int> line;
    const bool took = m_bar.mouse(*this, e, scrollBarRect(), scrollBar(), line);
    if (line)
        setFirstLine(*line);
    return took;
}

void Edit::onMouse(const MouseEvent& e) {
    // The scroll bar is asked first, so that a press on it does not also start a selection.
    if (scrollBarMouse(e))
        return;
    if (e.kind == MouseEvent::Kind::Wheel) {
        if (isMultiLine())
            setFirstLine(m_firstLine - 3 * e.wheelDelta);
        return;
    }
    if (m_mouseSelection.mouse(*this, m_model, e, positionAt(e.pos))) {
        if (e.kind == MouseEvent::Kind::Move)
            scrollCaretIntoView();
        invalidate();
    }
}
void Edit::onKey(const KeyEvent& e) {
    if (e.kind != KeyEvent::Kind::Down)
        return;
    if (e.key == vk::Return && isMultiLine() && !isReadOnly()) {
        if (m_model.replaceSelection(L"\n"))
            userChanged();
        return;
    }
    bool changed = false;
    // handleKey tells separately whether it took the key and whether the text changed; a mere
    // caret move needs scrolling and a repaint but no Change to the parent.
    if (m_model.handleKey(e.key, e.mods, app().clipboard(), changed)) {
        if (changed)
            userChanged();
        else {
            scrollCaretIntoView();
            invalidate();
        }
        if (m_model.limitReached())
            notifyParent(notify::MaxText);
    }
}

void Edit::onChar(const CharEvent& e) {
    if (e.ch == L'\r' || e.ch == L'\n') {
        if (isMultiLine() && !isReadOnly() && m_model.replaceSelection(L"\n"))
            userChanged();
        return;
    }
    if (m_model.typeChar(e.ch))
        userChanged();
    else if (m_model.limitReached())
        notifyParent(notify::MaxText);
}

void Edit::onFocus(const FocusEvent& e) {
    invalidate();
    notifyParent(e.gained ? notify::SetFocus : notify::KillFocus);
}

int Edit::dialogCode() const {
    int code = dlgc::WantChars | dlgc::HasSetSel | dlgc::WantArrows;
    if (isMultiLine() && (style() & es::WantReturn))
        code |= dlgc::WantEnter;
    return code;
}

void Edit::onPaint(paint::Canvas& canvas) {
    paint::paintEdit(canvas, textArea(), paintState());
    if (Rect bar = scrollBarRect(); !bar.isEmpty())
        paint::paintScrollBar(canvas, bar, scrollBar());
}

} // namespace ui
