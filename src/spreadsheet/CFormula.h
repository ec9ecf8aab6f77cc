#pragma once
// The formula dialog: a grid of a spreadsheet file with its file name,
// buttons for the reference style in which formulas are shown, automatic
// or manual recalculation, and saving and loading the file. Three modes:
// open a file and recalculate one cell; evaluate a FROMTABLE call on its
// table file (nested inside the calculation that made the call); read a
// file into rows of texts and end at once.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/grid/CustomFunctions.h"
#include "platform/host/HostDialogs.h"
#include "spreadsheet/Qvx_Spread.h"

class CFormula : public CAcUiDialog {
public:
    static constexpr int IDD = 133;
    enum Mode : int { OpenAndRecalculate = 1, EvaluateFunction = 2, ReadFile = 4 };
    enum : int {
        kFileName = 1000,
        kSaveToFile = 1001,
        kGrid = 1004,
        kStyleDefault = 1005,
        kStyleA1 = 1006,
        kStyleR1C1 = 1007,
        kLoadFromFile = 1087,
        kAutoCalculate = 1106,
        kRecalculate = 1107,
    };

    // Mode 1: opens the file and recalculates the cell.
    CFormula(const Qvx_String& fileName, int column, int row);
    // Mode 2: the FROMTABLE call of callingGrid's calculation.
    CFormula(grid::FunctionRecord* result, const grid::FunctionRecord* args, short count,
             ui::WindowHandle callingGrid);
    // Mode 4: reads the file into the caller's arrays; both must be given.
    CFormula(const Qvx_String& fileName, Qvx_StringArray* columnNames, Qvx_Array<Qvx_StringArray>* rows);

    Mode mode() const { return m_mode; }
    // Mode 1: the cell's text after the recalculation.
    const Qvx_String& cellResult() const { return m_cellResult; }
    // Mode 4: the text of cell (1, 1).
    const Qvx_String& title() const { return m_title; }
    Qvx_Spread& grid() { return m_grid; }

protected:
    bool onInitDialog() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    void bringToForeground();
    void setUpGrid();
    void registerFunction();
    void loadInitialFile();
    void evaluate();
    bool readExtent(int& columns, int& rows) const;
    void readGrid();
    void showFormulasInStyle(int style);
    void setAutoCalculate(bool on);
    void saveToFile();
    void loadFromFile();

    Mode m_mode;
    Qvx_Spread m_grid;
    grid::FunctionRecord* m_result = nullptr;
    const grid::FunctionRecord* m_args = nullptr;
    short m_count = 0;
    ui::WindowHandle m_callingGrid;
    Qvx_String m_fileName;
    int m_cellColumn = 0;
    int m_cellRow = 0;
    Qvx_String m_cellResult;
    Qvx_StringArray* m_columnNames = nullptr;
    Qvx_Array<Qvx_StringArray>* m_rows = nullptr;
    Qvx_String m_title;
};
