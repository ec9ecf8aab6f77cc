#pragma once
// The module's one piece of formula state: the grid whose formulas are being
// evaluated (none at start). A FROMTABLE call takes it as its calling grid;
// a nested formula dialog makes its own table grid the evaluation grid while
// it evaluates and puts the calling grid back on its way out. One thread.

#include "platform/ui/WindowHandle.h"

class FormulaEvaluation {
public:
    static ui::WindowHandle grid();
    static void setGrid(ui::WindowHandle grid);

    // The grid is the evaluation grid while the scope lives; the one before
    // is back afterwards.
    class GridScope {
    public:
        explicit GridScope(ui::WindowHandle grid);
        ~GridScope();
        GridScope(const GridScope&) = delete;
        GridScope& operator=(const GridScope&) = delete;

    private:
        ui::WindowHandle m_previous;
    };
};
