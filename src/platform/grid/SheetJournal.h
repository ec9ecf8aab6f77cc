#pragma once
// How a sheet tells an undo history about its changes. Before each change
// that alters something, the sheet asks its journal whether the change is
// the user's: then it hands over an edit that can take the change back and
// do it again (SheetEdits.h); otherwise a change of content, cell types or
// lines is the program's, after which the kept edits no longer fit the
// sheet. The journal must not change the sheet while it is told.

#include "platform/grid/CellRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grid {

class Sheet;

// One stored cell's content as it was: its value text, formula (in A1 form,
// empty for none) and tag.
struct SavedCell {
    int col = 0;
    int row = 0;
    std::string text;
    std::string formula;
    std::optional<std::string> tag;
    std::optional<CellRange> arrayBlock; // the block of the array formula the cell belongs to
};

// The own format of rows first..last of a column, as an index into the
// sheet's style pool (which only grows while the sheet lives). Lines of a
// layer have col 0.
struct SavedRun {
    int col = 0;
    int first = 0;
    int last = 0;
    std::uint32_t style = 0;
};

// The format layers of whole lines and of the sheet.
struct SavedLayers {
    std::uint32_t sheet = 0;
    std::vector<SavedRun> columns;
    std::vector<SavedRun> rows;
};

// A change to a sheet that can be taken back and done again. undo() is
// called with the sheet as the change left it, redo() with the sheet as it
// was before; the edits of one step are undone in the reverse order.
class SheetEdit {
public:
    virtual ~SheetEdit() = default;
    virtual void undo(Sheet& sheet) = 0;
    virtual void redo(Sheet& sheet) = 0;
    // The memory the edit holds, roughly.
    virtual std::size_t bytes() const = 0;
    // Takes in one more cell about to change, as the next change of the
    // same step; false when the edit is not of cells or holds a larger area.
    virtual bool addCell(const Sheet& sheet, int col, int row) { return false; }
    // The step is complete: what only served to gather its changes can go.
    virtual void stepEnded() {}
};

class SheetJournal {
public:
    virtual ~SheetJournal() = default;
    // True while changes are the user's and are to be kept.
    virtual bool recording() const = 0;
    virtual void keep(std::unique_ptr<SheetEdit> edit) = 0;
    // The edit kept last in the open step, which a sheet may extend with
    // the next change of the same kind; null for none.
    virtual SheetEdit* lastKept() = 0;
    // The program changed content, a cell type or the lines, or replaced
    // the sheet: what was kept can no longer be put back.
    virtual void programChanged() = 0;
};

} // namespace grid
