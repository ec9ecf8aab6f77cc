#pragma once
// The module-wide table of open modeless macro dialogs: a slot per dialog,
// the slot number being the dialog's identity for the core module. Free
// slots hold nothing; the table shrinks only at its end. Closing a dialog
// whose record the core module is busy with is deferred: a 50 ms timer
// tries again until the record is free.
//
// A dialog that ends is destroyed at once and its object freed once the
// handlers on the way have returned; unloading the library ends every
// dialog and timer left.

#include "macrodlg/CDlgMacro.h"

#include <memory>
#include <utility>
#include <vector>

class MacroDlgTable {
public:
    static MacroDlgTable& instance();
    ~MacroDlgTable();
    MacroDlgTable(const MacroDlgTable&) = delete;
    MacroDlgTable& operator=(const MacroDlgTable&) = delete;

    // The last free slot, or a new one at the end.
    int takeSlot();
    void store(int slot, std::unique_ptr<CDlgMacro> dialog);
    int size() const { return static_cast<int>(m_slots.size()); }
    // The dialog in the slot; null for a free slot or one outside the table.
    CDlgMacro* dialogAt(int slot) const;
    // EndDlgMacroModeless.
    bool end(int slot);
    // The closes waiting for a record to be free: (timer id, slot).
    const std::vector<std::pair<int, int>>& deferredCloses() const { return m_deferred; }
    // Ends every dialog and timer at once, busy or not, as the library's
    // unloading does.
    void endAll();

private:
    MacroDlgTable() = default;
    void deferredTimer(int timerId);
    void trimEnd();
    void freeEndedLater();

    std::vector<std::unique_ptr<CDlgMacro>> m_slots;
    std::vector<std::pair<int, int>> m_deferred;
    std::vector<std::unique_ptr<CDlgMacro>> m_ended;
    int m_closerToken = 0;
    int m_freeTimer = 0;
};
