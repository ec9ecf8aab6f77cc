#pragma once
// The macro dialog's memory of where the keyboard focus was on each page,
// keyed by the tab's name (letter case counts): a page saves its focus when
// another page is shown or the pages are refreshed, and takes it back when
// it is shown again. Entries are made on the first save and live as long
// as the dialog.

#include "core/Qvx_String.h"

#include <vector>

struct Qvx_RestoreFocusTab {
    enum Kind : int {
        Nothing = 0,
        BoltCountEdit = 1, // a designed bolt-count edit, with its text selection
        SheetCell = 2,     // a cell of the page's sheet
        Control = 3,       // any other control
    };

    Qvx_String tabName;
    int kind = Nothing;
    int controlId = 0;
    int column = 0;
    int row = 0;
    int selStart = 0;
    int selEnd = 0;
};

class Qvx_RestoreFocus {
public:
    // The entry of the tab, made when there is none.
    Qvx_RestoreFocusTab& entry(const Qvx_String& tabName);
    // The entry of the tab, or null.
    const Qvx_RestoreFocusTab* find(const Qvx_String& tabName) const;
    int count() const { return static_cast<int>(m_tabs.size()); }

private:
    std::vector<Qvx_RestoreFocusTab> m_tabs;
};
