#include "platform/ui/Edit.h"

#include "platform/ui/Application.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

namespace {
constexpr int kMargin = 2;
}

void Edit::onCreate() {
    syncOptions();
    m_model.setText(text());
}

void Edit::syncOptions() {
    auto& o = m_model.options();
    o.multiLine = isMultiLine();
    o.readOnly = isReadOnly();
    o.digitsOnly = (style() & es::Number) != 0;
    o.caseMode = (style() & es::UpperCase) ? 1 : (style() & es::LowerCase) ? 2 : 0;
}

void Edit::onStyleChanged() { syncOptions(); }

void Edit::setLimitText(int maxChars) { m_model.options().maxLength = maxChars <= 0 ? 0x7FFFFFFE : maxChars; }

void Edit::onTextChanged() {
    // Text set by a program: the caret goes to the start, and the parent
    // hears of the change as it does for typing.
    m_model.setText(text());
    m_scrollX = 0;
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

void Edit::userChanged() {
    setTextSilently(m_model.text());
    scrollCaretIntoView();
    invalidate();
    WindowHandle self = handle();
    notifyParent(notify::Update);
    if (self.get())
        notifyParent(notify::Change);
}

void Edit::scrollCaretIntoView() {
    const int width = clientRect().width() - 2 * kMargin;
    if (isMultiLine()) {
        int line = m_model.lineOf(m_model.caret());
        int visible = std::max(1, clientRect().height() / std::max(1, lineHeight(font())));
        if (line < m_firstLine)
            m_firstLine = line;
        else if (line >= m_firstLine + visible)
            m_firstLine = line - visible + 1;
        return;
    }
    if (!(style() & es::AutoHScroll)) {
        m_scrollX = 0;
        return;
    }
    int x = charX(font(), displayText(), m_model.caret());
    if (x < m_scrollX)
        m_scrollX = x;
    else if (x > m_scrollX + width)
        m_scrollX = x - width;
}

int Edit::positionAt(Point p) const {
    if (isMultiLine()) {
        int line = std::clamp(m_firstLine + p.y / std::max(1, lineHeight(font())), 0, m_model.lineCount() - 1);
        std::wstring l = m_model.line(line);
        return m_model.lineStart(line) + charIndexAt(font(), l, p.x - kMargin);
    }
    return charIndexAt(font(), displayText(), p.x - kMargin + m_scrollX);
}

void Edit::onMouse(const MouseEvent& e) {
    switch (e.kind) {
    case MouseEvent::Kind::Down:
        if (e.button != MouseButton::Left)
            return;
        m_model.moveCaret(positionAt(e.pos), e.mods.shift);
        m_selecting = true;
        app().setCapture(this);
        invalidate();
        break;
    case MouseEvent::Kind::Move:
        if (m_selecting) {
            m_model.moveCaret(positionAt(e.pos), true);
            scrollCaretIntoView();
            invalidate();
        }
        break;
    case MouseEvent::Kind::Up:
        if (m_selecting) {
            m_selecting = false;
            app().releaseCapture();
        }
        break;
    case MouseEvent::Kind::DoubleClick: {
        int s = 0, t = 0;
        m_model.wordAt(positionAt(e.pos), s, t);
        m_model.setSelection(s, t);
        invalidate();
        break;
    }
    case MouseEvent::Kind::Wheel:
        if (isMultiLine()) {
            m_firstLine = std::clamp(m_firstLine - 3 * e.wheelDelta, 0, std::max(0, m_model.lineCount() - 1));
            invalidate();
        }
        break;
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

} // namespace ui
