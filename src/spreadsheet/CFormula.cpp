#include "spreadsheet/CFormula.h"

#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "spreadsheet/FormulaEvaluation.h"
#include "spreadsheet/FromTable.h"
#include "spreadsheet/SpreadCellText.h"

namespace {
constexpr int kInitialRows = 10;
constexpr int kInitialColumns = 8;
// Cells (1,1)-(6,6) start as numbers with 2 decimals and thousands groups.
constexpr int kNumberCells = 6;
constexpr std::uint32_t kNumberStyle = 0x10000200;
// The leading columns and rows that do not scroll.
constexpr int kFrozenColumns = 4;
constexpr int kFrozenRows = 5;
// Formulas of column 4 are shown as texts in column 1: rows 1 to 4
// always, row 5 when it holds one.
constexpr int kFormulaColumn = 4;
constexpr int kShownColumn = 1;
constexpr int kShownRows = 4;
constexpr int kOptionalRow = 5;
// Reading a file gives one text per cell of the grid's size. A size beyond
// this many cells is read to the last filled column and row instead (the
// lines after them hold nothing), and a grid whose filled part is larger
// still is not read at all: the file's declared size never decides how
// much is built.
constexpr long long kMaxReadCells = 1 << 22;
} // namespace

CFormula::CFormula(const Qvx_String& fileName, int column, int row)
    : CAcUiDialog(IDD), m_mode(OpenAndRecalculate), m_fileName(fileName), m_cellColumn(column), m_cellRow(row) {}

CFormula::CFormula(grid::FunctionRecord* result, const grid::FunctionRecord* args, short count,
                   ui::WindowHandle callingGrid)
    : CAcUiDialog(IDD), m_mode(EvaluateFunction), m_result(result), m_args(args), m_count(count),
      m_callingGrid(callingGrid) {}

CFormula::CFormula(const Qvx_String& fileName, Qvx_StringArray* columnNames, Qvx_Array<Qvx_StringArray>* rows)
    : CAcUiDialog(IDD), m_mode(ReadFile), m_fileName(fileName), m_columnNames(columnNames), m_rows(rows) {}

bool CFormula::onInitDialog() {
    CAcUiDialog::onInitDialog();
    bringToForeground();
    setItemText(kFileName, m_fileName.str());
    setUpGrid();
    loadInitialFile();
    if (m_mode == ReadFile) {
        readGrid();
        endDialog(ui::id::Ok);
    }
    FormulaEvaluation::setGrid(m_grid.handle());
    evaluate();
    FormulaEvaluation::setGrid(m_callingGrid);
    return true;
}

// Shown, active and focused before anything is evaluated, so that a nested
// dialog of a FROMTABLE call opens in front of it. A dialog that ends during
// its initialisation (reading a file) is never shown.
void CFormula::bringToForeground() {
    if (m_mode == ReadFile)
        return;
    show(true);
    ui::app().activate(this);
}

void CFormula::setUpGrid() {
    m_grid.createOver(this, kGrid, /*exactRect=*/true);
    m_grid.setBool(grid::kOptFormulaEntry, true);
    m_grid.setBool(grid::kOptAutoRecalc, false);
    setChecked(kAutoCalculate, 0);
    checkRadioButton(kStyleDefault, kStyleR1C1, kStyleDefault);
    registerFunction();
    m_grid.setRowCount(kInitialRows);
    m_grid.setColumnCount(kInitialColumns, /*copyNew=*/false);
    m_grid.setFreeze(kFrozenColumns, kFrozenRows);
    grid::SS_CELLTYPE number;
    m_grid.setTypeNumber(&number, kNumberStyle, /*decimals=*/2, -9999, 9999, /*separator=*/true);
    m_grid.setCellTypeRange(1, 1, kNumberCells, kNumberCells, &number);
}

void CFormula::registerFunction() { FromTable::registerOn(m_grid); }

// A file that does not load leaves the grid as set up, without a message.
void CFormula::loadInitialFile() {
    if (!m_fileName.isEmpty())
        m_grid.loadFromFile(m_fileName);
    acutPrintf(L"Loading spreadsheet:%s\n", m_fileName.c_str());
    registerFunction();
}

void CFormula::evaluate() {
    if (m_mode == OpenAndRecalculate) {
        m_grid.reCalcCell(m_cellColumn, m_cellRow);
        m_grid.getData(m_cellColumn, m_cellRow, m_cellResult);
    } else if (m_mode == EvaluateFunction) {
        FromTable(m_result, m_args, m_count, m_callingGrid).evaluate(m_grid);
    }
}

// The columns and rows to read: the grid's, or for a grid beyond
// kMaxReadCells its filled part. False, with a message, when even that is
// too large.
bool CFormula::readExtent(int& columns, int& rows) const {
    columns = m_grid.columnCount();
    rows = m_grid.rowCount();
    if (static_cast<long long>(columns) * rows <= kMaxReadCells)
        return true;
    m_grid.getDataCount(columns, rows);
    if (static_cast<long long>(columns) * rows <= kMaxReadCells)
        return true;
    acutPrintf(L"Spreadsheet too large to read: %s\n", m_fileName.c_str());
    return false;
}

void CFormula::readGrid() {
    if (!m_columnNames || !m_rows)
        return;
    m_columnNames->removeAll();
    m_rows->removeAll();
    m_grid.getData(1, 1, m_title);
    int columns = 0, rows = 0;
    if (!readExtent(columns, rows))
        return;
    Qvx_String text;
    for (int c = 1; c <= columns; ++c) {
        m_grid.getData(c, Qvx_Spread::kHeader, text);
        m_columnNames->append(text);
    }
    for (int r = 1; r <= rows; ++r) {
        Qvx_StringArray row;
        for (int c = 1; c <= columns; ++c) {
            m_grid.getData(c, r, text);
            row.append(text);
        }
        m_rows->append(row);
    }
}

void CFormula::onCommand(const ui::CommandEvent& e) {
    if (e.code != ui::notify::Clicked) {
        CAcUiDialog::onCommand(e);
        return;
    }
    switch (e.id) {
    case kStyleDefault:
    case kStyleA1:
    case kStyleR1C1:
        showFormulasInStyle(e.id - kStyleDefault);
        break;
    case kAutoCalculate:
        setAutoCalculate(isChecked(kAutoCalculate) == 1);
        break;
    case kRecalculate:
        m_grid.reCalc();
        break;
    case kSaveToFile:
        saveToFile();
        break;
    case kLoadFromFile:
        loadFromFile();
        break;
    default:
        CAcUiDialog::onCommand(e);
        break;
    }
}

// The formulas of (4,1)-(4,4), and of (4,5) when it has one, appear as texts
// in column 1 in the chosen style, whole whatever their length; column 1
// widens to its widest text.
void CFormula::showFormulasInStyle(int style) {
    m_grid.setRefStyle(style);
    for (int row = 1; row <= kOptionalRow; ++row) {
        Qvx_String formula;
        m_grid.getFormula(kFormulaColumn, row, formula);
        if (row <= kShownRows || !formula.isEmpty())
            writeCellText(m_grid.handle(), kShownColumn, row, formula.str());
    }
    m_grid.fitColumnToText(kShownColumn);
}

void CFormula::setAutoCalculate(bool on) {
    m_grid.setBool(grid::kOptAutoRecalc, on);
    enableItem(kRecalculate, !on);
}

void CFormula::saveToFile() {
    if (!m_grid.saveToFile(Qvx_String(itemText(kFileName))))
        acutPrintf(L"Save failed\n");
}

void CFormula::loadFromFile() {
    if (!m_grid.loadFromFile(Qvx_String(itemText(kFileName))))
        acutPrintf(L"Load failed\n");
    registerFunction();
}
