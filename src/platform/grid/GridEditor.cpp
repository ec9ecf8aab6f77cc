/*
 * Fits a one-line edit control to the cell being edited and sorts its input between itself and the
 * grid. begin loads the limits, font and text and shows the control; end hides and empties it.
 * Outside edit mode, keys and characters go to GridInput; in edit mode GridInput sees each key
 * first and the edit control takes what it refuses.
 */
#include "platform/grid/GridEditor.h"

#include "platform/grid/GridWindow.h"

namespace grid {

bool GridEditor::create(GridWindow& parent) {
    ui::CreateParams p;
    p.className = GridWindow::kEditorClassName;
    p.style = ui::ws::Child | ui::es::AutoHScroll;
    p.id = GridWindow::kEditorId;
    p.parent = &parent;
    return ui::Edit::create(p);
}

void GridEditor::begin(const base::Rect& rect, const std::wstring& text, const CellType& type,
                       const paint::Font& font, bool selectAll) {
    auto& o = model().options();
    // A limit of 10 on an Edit cell is used as it stands; 0, or another kind of cell, falls back
    // to 0x7FFFFFFE.
    o.maxLength = type.kind == CellKind::Edit && type.maxLength > 0 ? type.maxLength : 0x7FFFFFFE;
    o.caseMode = type.kind != CellKind::Edit ? 0 : type.textCase == 0 ? 2 : type.textCase == 2 ? 1 : 0;
    setFont(font);
    setWindowRect(rect);
    model().setText(text);
    setTextSilently(text);
    if (selectAll)
        setSel(0, -1);
    else
        setSel(static_cast<int>(text.size()), static_cast<int>(text.size()));
    show(true);
}

void GridEditor::end() {
    hide();
    model().setText({});
    setTextSilently({});
}

void GridEditor::replaceText(const std::wstring& text) {
    // Read before the text is replaced, so that the same selection can be set again afterwards.
    const int start = selStart(), end = selEnd();
    model().setText(text);
    setTextSilently(text);
    setSel(start, end);
}

int GridEditor::dialogCode() const { return m_grid.dialogCode(); }

void GridEditor::onKey(const ui::KeyEvent& e) {
    if (!m_grid.isEditing()) {
        m_grid.input().handleKey(e);
        return;
    }
    if (!m_grid.input().handleEditKey(e))
        ui::Edit::onKey(e);
}

void GridEditor::onChar(const ui::CharEvent& e) {
    if (!m_grid.isEditing()) {
        m_grid.input().handleChar(e.ch);
        return;
    }
    // Enter, Escape and Tab are keys the grid has acted on.
    if (e.ch != L'\r' && e.ch != L'\n' && e.ch != L'\t' && e.ch != 0x1B)
        ui::Edit::onChar(e);
}

void GridEditor::onFocus(const ui::FocusEvent& e) {
    invalidate();
    m_grid.invalidate();
    // Focus passing to the grid window itself does not count as leaving the editor.
    if (!e.gained && e.other != m_grid.handle())
        m_grid.cellActions().editorLostFocus();
}

void GridEditor::userChanged() {
    setTextSilently(model().text());
    scrollCaretIntoView();
    invalidate();
    m_grid.cellActions().editorChanged();
}

} // namespace grid
