/*
 * Holds the text, caret and selection of an edit field and carries out its editing keys, without
 * any drawing. The selection runs between m_anchor and m_caret, which meet when nothing is
 * selected. Typing, pasting and deleting all end in replaceSelection, where the read-only state,
 * the character filter and the length limit apply. Lines are not stored but found by searching for
 * newlines, so line numbers and positions hold only until the text changes.
 */
#include "platform/ui/TextEditModel.h"

#include "platform/base/CaseFold.h"
#include "platform/ui/Clipboard.h"

#include <algorithm>
#include <cwctype>

namespace ui {

// The text's size is itself valid: it is the caret position after the last character.
int TextEditModel::clamp(int pos) const { return std::clamp(pos, 0, static_cast<int>(m_text.size())); }

// Neither the filter nor the length limit applies here, so the text may be longer than maxLength.
void TextEditModel::setText(const std::wstring& text) {
    m_text = text;
    m_anchor = m_caret = 0;
}

// A negative start drops the selection at the caret; a negative end means the end of the text, so
// (0, -1) selects everything. The caret goes to `end`, which may lie before `start`.
void TextEditModel::setSelection(int start, int end) {
    if (start < 0) {
        m_anchor = m_caret = clamp(m_caret);
        return;
    }
    if (end < 0)
        end = static_cast<int>(m_text.size());
    m_anchor = clamp(start);
    m_caret = clamp(end);
}

void TextEditModel::moveCaret(int pos, bool extend) {
    m_caret = clamp(pos);
    if (!extend)
        m_anchor = m_caret;
}

std::wstring TextEditModel::selectedText() const {
    return m_text.substr(selectionStart(), selectionEnd() - selectionStart());
}

// In a single-line field line breaks vanish without a space in their place: "a\r\nb" becomes "ab".
std::wstring TextEditModel::filter(const std::wstring& in) const {
    std::wstring out;
    for (wchar_t c : in) {
        if (!m_options.multiLine && (c == L'\r' || c == L'\n'))
            continue;
        if (m_options.digitsOnly && !(c >= L'0' && c <= L'9'))
            continue;
        if (m_options.caseMode == 1)
            c = base::upperCase(c);
        else if (m_options.caseMode == 2)
            c = base::lowerCase(c);
        out.push_back(c);
    }
    return out;
}

bool TextEditModel::replaceSelection(const std::wstring& text) {
    m_limitHit = false;
    if (m_options.readOnly)
        return false;
    std::wstring ins = filter(text);
    int s = selectionStart(), e = selectionEnd();
    // The selected characters are about to go, so they count as room. With a limit of 10, 8
    // characters and 3 of them selected, 5 fit; of 7 inserted the last 2 are cut and m_limitHit is
    // set.
    int room = m_options.maxLength - (static_cast<int>(m_text.size()) - (e - s));
    if (room < static_cast<int>(ins.size())) {
        m_limitHit = true;
        // Room is negative when setText stored more than the limit allows.
        ins.resize(std::max(room, 0));
    }
    // Nothing to insert and nothing to remove is no change; empty text with a selection goes on
    // and deletes it.
    if (ins.empty() && s == e)
        return false;
    m_text.replace(s, e - s, ins);
    m_anchor = m_caret = s + static_cast<int>(ins.size());
    return true;
}

bool TextEditModel::typeChar(wchar_t ch) {
    // Control characters are refused except tab, and newline in a multi-line field.
    if (ch < 0x20 && ch != L'\t' && !(m_options.multiLine && ch == L'\n'))
        return false;
    if (m_options.digitsOnly && !(ch >= L'0' && ch <= L'9'))
        return false;
    return replaceSelection(std::wstring(1, ch));
}

bool TextEditModel::backspace() {
    if (m_options.readOnly)
        return false;
    if (!hasSelection()) {
        if (m_caret == 0)
            return false;
        // Selects the character before the caret, so that replaceSelection removes it like any
        // other selection.
        m_anchor = m_caret - 1;
    }
    return replaceSelection({});
}

bool TextEditModel::deleteForward() {
    if (m_options.readOnly)
        return false;
    if (!hasSelection()) {
        if (m_caret >= static_cast<int>(m_text.size()))
            return false;
        m_anchor = m_caret + 1;
    }
    return replaceSelection({});
}

int TextEditModel::lineOf(int pos) const {
    pos = clamp(pos);
    return static_cast<int>(std::count(m_text.begin(), m_text.begin() + pos, L'\n'));
}

// A line beyond the last gives the end of the text, which lets line() return an empty string for
// it.
int TextEditModel::lineStart(int line) const {
    int pos = 0;
    for (int l = 0; l < line; ++l) {
        auto n = m_text.find(L'\n', pos);
        if (n == std::wstring::npos)
            return static_cast<int>(m_text.size());
        pos = static_cast<int>(n) + 1;
    }
    return pos;
}

int TextEditModel::lineCount() const { return 1 + static_cast<int>(std::count(m_text.begin(), m_text.end(), L'\n')); }

std::wstring TextEditModel::line(int index) const {
    int s = lineStart(index);
    auto n = m_text.find(L'\n', s);
    std::wstring l = m_text.substr(s, n == std::wstring::npos ? std::wstring::npos : n - s);
    // The carriage return of a "\r\n" ending is not part of the line, so End and Up or Down stop
    // before it.
    if (!l.empty() && l.back() == L'\r')
        l.pop_back();
    return l;
}

// Looks both ways from pos, so a position just after a word still finds it. With no word on either
// side, start and end both equal pos.
void TextEditModel::wordAt(int pos, int& start, int& end) const {
    auto isWord = [](wchar_t c) { return std::iswalnum(c) || c == L'_'; };
    pos = clamp(pos);
    start = end = pos;
    while (start > 0 && isWord(m_text[start - 1]))
        --start;
    while (end < static_cast<int>(m_text.size()) && isWord(m_text[end]))
        ++end;
}

// Returns whether the key was taken, which is separate from `changed`: Ctrl+C, or Backspace at the
// start of the text, is taken but changes nothing.
bool TextEditModel::handleKey(int key, Modifiers mods, Clipboard& clipboard, bool& changed) {
    changed = false;
    const int size = static_cast<int>(m_text.size());
    // Other Ctrl combinations fall through to the keys below, which is how Ctrl+Home and Ctrl+End
    // reach the ends of the whole text.
    if (mods.ctrl && !mods.alt) {
        switch (key) {
        case 'A':
            selectAll();
            return true;
        case 'C':
            if (hasSelection())
                clipboard.setText(selectedText());
            return true;
        case 'X':
            if (hasSelection() && !m_options.readOnly) {
                clipboard.setText(selectedText());
                changed = replaceSelection({});
            }
            return true;
        case 'V':
            changed = replaceSelection(clipboard.text());
            return true;
        default:
            break;
        }
    }
    switch (key) {
    case vk::Left:
        // Without Shift, a selection collapses to its near side instead of the caret moving one
        // character; moveCaret stops at the ends of the text.
        moveCaret(hasSelection() && !mods.shift ? selectionStart() : m_caret - 1, mods.shift);
        return true;
    case vk::Right:
        moveCaret(hasSelection() && !mods.shift ? selectionEnd() : m_caret + 1, mods.shift);
        return true;
    case vk::Home:
        moveCaret(m_options.multiLine && !mods.ctrl ? lineStart(lineOf(m_caret)) : 0, mods.shift);
        return true;
    case vk::End: {
        int target = size;
        if (m_options.multiLine && !mods.ctrl) {
            int l = lineOf(m_caret);
            target = lineStart(l) + static_cast<int>(line(l).size());
        }
        moveCaret(target, mods.shift);
        return true;
    }
    case vk::Up:
    case vk::Down: {
        if (!m_options.multiLine)
            return false;
        int l = lineOf(m_caret), col = m_caret - lineStart(l);
        int nl = key == vk::Up ? l - 1 : l + 1;
        if (nl < 0 || nl >= lineCount())
            return true;
        // The column is cut to the target line: from column 7 to a line of 3 characters the caret
        // lands at 3. That column isn't remembered, so the next move starts from 3.
        moveCaret(lineStart(nl) + std::min(col, static_cast<int>(line(nl).size())), mods.shift);
        return true;
    }
    case vk::Back:
        changed = backspace();
        return true;
    case vk::Delete:
        changed = mods.shift ? (clipboard.setText(selectedText()), replaceSelection({})) : deleteForward();
        return true;
    default:
        return false;
    }
}

} // namespace ui
