#pragma once
// The edit control: one line or multi-line text with selection and caret,
// read-only and maximum length, clipboard keys and the change, focus and
// limit notifications that desktop edits send to their parent. A multi-line
// edit with the vertical scroll style shows a scroll bar at its right.
// Lines break at line feeds only.

#include "platform/paint/EditPainter.h"
#include "platform/ui/ScrollBarInput.h"
#include "platform/ui/TextEditModel.h"
#include "platform/ui/TextMouseSelection.h"
#include "platform/ui/Window.h"

namespace ui {

class Edit : public Window {
public:
    TextEditModel& model() { return m_model; }
    const TextEditModel& model() const { return m_model; }

    bool isMultiLine() const { return (style() & es::MultiLine) != 0; }
    bool isReadOnly() const { return (style() & es::ReadOnly) != 0; }
    void setReadOnly(bool on) { modifyStyle(on ? 0 : es::ReadOnly, on ? es::ReadOnly : 0); }
    void setLimitText(int maxChars);
    int limitText() const { return m_model.options().maxLength; }
    // -1 as start removes the selection; -1 as end means the end of the text.
    void setSel(int start, int end, bool scroll = true);
    int selStart() const { return m_model.selectionStart(); }
    int selEnd() const { return m_model.selectionEnd(); }
    void replaceSel(const std::wstring& text); // as typing does, with notification
    // Single-line: the character shown at the left edge.
    int firstVisibleChar() const { return m_firstChar; }
    int firstVisibleLine() const { return m_firstLine; }
    std::wstring displayText() const; // password edits show asterisks
    void scrollCaretIntoView();

    // What the edit painter draws, in textArea(); the caret's rectangle.
    paint::EditState paintState() const;
    Rect textArea() const;   // the client area beside the scroll bar
    Rect scrollBarRect() const; // empty without a scroll bar
    Rect caretRect() const;

    int dialogCode() const override;
    bool takesFocusOnClick() const override { return true; }
    Cursor cursorAt(Point) const override { return Cursor::IBeam; }

protected:
    void onCreate() override;
    void onTextChanged() override;
    void onStyleChanged() override;
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onChar(const CharEvent& e) override;
    void onFocus(const FocusEvent& e) override;
    void onPaint(paint::Canvas& canvas) override;

    // Called after every change the user makes; sends the change notification.
    virtual void userChanged();
    int positionAt(Point p) const;

private:
    void syncOptions();
    paint::ScrollBarState scrollBar() const;
    void setFirstLine(int line);
    bool scrollBarMouse(const MouseEvent& e);
    TextEditModel m_model;
    ScrollBarInput m_bar;
    int m_firstChar = 0;
    int m_firstLine = 0;
    TextMouseSelection m_mouseSelection;
};

} // namespace ui
