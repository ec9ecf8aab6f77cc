#pragma once
// The spreadsheet function FROMTABLE, which reads a value from another
// spreadsheet file:
//   FROMTABLE(file, cell)             the table's cell at that address
//   FROMTABLE(file, cell, target)     the table cell's text written into the
//                                     target cell of the calling grid; the
//                                     formula itself gets no result
//   FROMTABLE(file, key header, value header, key)
//                                     the value column's cell in the first
//                                     row whose key column holds the key
// Headers and keys match whole texts regardless of letter case. Each call
// opens a formula dialog on the table (nested inside the calculation that
// made the call) and returns when the user closes it. A table file that is
// already being read by a call further out ends the call with an error
// value instead of nesting again, and so does a call 64 tables deep.

#include "core/Qvx_String.h"
#include "platform/grid/CustomFunctions.h"
#include "platform/ui/WindowHandle.h"

class TSpread;

class FromTable {
public:
    static constexpr const char* kName = "FROMTABLE";

    // Adds the function to the grid's formulas (cells arrive as references).
    static bool registerOn(TSpread& grid);

    FromTable(grid::FunctionRecord* result, const grid::FunctionRecord* args, short count,
              ui::WindowHandle callingGrid);

    // Loads the table file into `table` and fills the result from it; an
    // unusable call leaves the result empty (status 2).
    void evaluate(TSpread& table);

private:
    static long call(ui::WindowHandle grid, grid::FunctionRecord* result, grid::FunctionRecord* args, short count);
    // Every argument has a value.
    bool usable() const;
    // The first argument's text.
    bool tableFile(Qvx_String& file) const;
    bool findCell(TSpread& table, int& column, int& row) const;
    bool lookUp(TSpread& table, int& column, int& row) const;
    Qvx_String argumentText(int index, const Qvx_String& previous) const;
    void writeToCallingGrid(TSpread& table, int column, int row) const;
    void fillResult(TSpread& table, int column, int row);
    void printResult() const;

    grid::FunctionRecord* m_result;
    const grid::FunctionRecord* m_args;
    short m_count;
    ui::WindowHandle m_callingGrid;
};
