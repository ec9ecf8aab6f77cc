#pragma once
// The editing logic of a text field: text, selection and caret, and the
// keys people expect. Edits and the edit part of combo boxes use it; the
// window decides what the changes mean for notifications and scrolling.

#include "platform/ui/Keys.h"

#include <string>

namespace ui {

class Clipboard;

class TextEditModel {
public:
    struct Options {
        bool multiLine = false;
        bool readOnly = false;
        bool digitsOnly = false;
        int caseMode = 0; // 0 as typed, 1 upper, 2 lower
        int maxLength = 30000;
    };

    const std::wstring& text() const { return m_text; }
    // Replaces the text; the caret goes to the start and nothing is selected.
    void setText(const std::wstring& text);
    Options& options() { return m_options; }
    const Options& options() const { return m_options; }

    // Selection: anchor and caret, in characters; start <= end.
    int selectionStart() const { return std::min(m_anchor, m_caret); }
    int selectionEnd() const { return std::max(m_anchor, m_caret); }
    int caret() const { return m_caret; }
    bool hasSelection() const { return m_anchor != m_caret; }
    // Sets the selection like the platform's set-selection call: -1 as
    // start removes the selection; an end of -1 means the end of the text.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, -1); }
    void moveCaret(int pos, bool extend);
    std::wstring selectedText() const;

    // Editing; each returns true when the text changed.
    bool typeChar(wchar_t ch);
    bool replaceSelection(const std::wstring& text);
    bool backspace();
    bool deleteForward();
    // Navigation and clipboard keys; returns true when the key was used.
    // `changed` reports a text change.
    bool handleKey(int key, Modifiers mods, Clipboard& clipboard, bool& changed);

    // Multi-line helpers: line index and column of a position.
    int lineOf(int pos) const;
    int lineStart(int line) const;
    int lineCount() const;
    std::wstring line(int index) const;
    void wordAt(int pos, int& start, int& end) const;
    bool limitReached() const { return m_limitHit; }

private:
    std::wstring filter(const std::wstring& in) const;
    int clamp(int pos) const;
    std::wstring m_text;
    int m_anchor = 0;
    int m_caret = 0;
    bool m_limitHit = false;
    Options m_options;
};

} // namespace ui
