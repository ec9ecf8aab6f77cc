#pragma once
// What the user does to the cells of a grid window: moving the active cell,
// editing in place, ticking check boxes, pressing buttons, choosing combo
// items, clearing and pasting, each followed by its notifications, and
// undoing and redoing them. Each change is one step of the grid's undo
// history, with what its notifications make the program change. The input
// controller (GridInput) decides which action a key or click means; the
// program's calls reach the same actions quietly through the window.

#include "platform/base/Geometry.h"
#include "platform/grid/CellRef.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ListBox;
}

namespace grid {

class GridEditor;
class GridWindow;

class GridCellActions {
public:
    explicit GridCellActions(GridWindow& view);
    ~GridCellActions();
    GridCellActions(const GridCellActions&) = delete;
    GridCellActions& operator=(const GridCellActions&) = delete;

    // Creates the editor child; the window calls it once it exists.
    void createEditor();
    // The editor child (always created with the window).
    GridEditor* editor() const { return m_editor.get(); }

    // A cell the user may change: the grid is not read-only and enabled,
    // and neither the cell nor its span's anchor is locked.
    bool canChange(int col, int row) const;

    // The user moves the active cell: the cell left hears that it is being
    // left, then the move is announced. False when an edit cannot end or
    // the window went away.
    bool changeActive(CellRef to);

    // Edit mode. Starting keeps the cell's text (or starts from the typed
    // character); committing writes the editor's text into the cell, false
    // when the cell refuses it (the edit stays open).
    bool isEditing() const { return m_editCell.has_value(); }
    std::optional<CellRef> editCell() const { return m_editCell; }
    bool startEdit(std::optional<wchar_t> typed);
    // asArray: Ctrl+Shift+Enter enters a formula over the selected block
    // (or the cell) as an array formula.
    bool commitEdit(bool asArray = false);
    // Escape: the edit ends without its text, and that is announced.
    void cancelUserEdit();
    // Ends an edit without its text and without a word.
    void closeEditor();
    bool setEditMode(bool on);
    bool editSelection(int& start, int& end) const;
    bool setEditSelection(int start, int end);
    std::wstring editText() const;

    // The editor follows the window's layout, its own typing and its focus.
    void placeEditor();
    void editorChanged(bool typed = true);
    void editorLostFocus();
    // A program wrote cells: the cell being edited shows its new text.
    void cellsWritten(const CellRange& area);

    bool toggleCheck(CellRef cell);
    bool pressButton(CellRef cell);
    bool dropCombo(CellRef cell);
    void closeDrop(std::optional<int> chosen);
    bool chooseComboItem(CellRef cell, int index);
    // The dropped list of a combo-box cell and its cell, or null.
    ui::ListBox* dropList() const { return m_dropList; }
    std::optional<CellRef> droppedCell() const;

    // Delete: empties the selected block (or the active cell), leaving
    // locked cells as they are.
    bool clearSelected();
    // Tab-separated text of the selected block to the clipboard; pasting
    // types the clipboard's table from the block's first cell. A paste that
    // does not fit, or that would change a locked cell, changes nothing.
    bool copySelection() const;
    bool paste();

    // Ctrl+Z: in edit mode the typing goes first (the editor's text back to
    // the cell's), then the last step; Ctrl+Y redoes. Refused in the
    // read-only modes and on a disabled grid. A step taken back or done
    // again is announced as a value change, the changed mark staying as the
    // step left it.
    bool undo();
    bool redo();

private:
    bool mayChangeAny() const;
    bool announceUndone();
    std::wstring editableText(CellRef cell) const;
    base::Rect editorRect() const;

    GridWindow& m_view;
    std::unique_ptr<GridEditor> m_editor;
    std::optional<CellRef> m_editCell;
    std::wstring m_editStart;   // the text the edit started from
    bool m_writingEdit = false; // the edit's own text is being stored
    ui::ListBox* m_dropList = nullptr;
    CellRef m_dropCell;
};

} // namespace grid
