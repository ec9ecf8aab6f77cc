#include "spreadsheet/FromTable.h"

#include "core/PathMapper.h"
#include "platform/grid/CellRef.h"
#include "platform/grid/CellType.h"
#include "platform/host/HostCommandLine.h"
#include "spreadsheet/CFormula.h"
#include "spreadsheet/FormulaEvaluation.h"
#include "spreadsheet/SpreadCellText.h"
#include "spreadsheet/TSpread.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using grid::FunctionRecord;

namespace {

using grid::kHeader;
// Lookups nested through distinct tables: each level is a dialog inside the
// calculation of the one before, so the chain is limited as formula
// functions are nested, and a deeper call ends with an error value.
constexpr std::size_t kMaxNesting = 64;

// The table files that the calls in progress are reading, outermost first,
// as absolute host paths with links resolved.
std::vector<std::filesystem::path>& tablesBeingRead() {
    static std::vector<std::filesystem::path> tables;
    return tables;
}

std::filesystem::path tableKey(const Qvx_String& file) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(core::hostPath(file), error);
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

bool isBeingRead(const Qvx_String& file) {
    const std::filesystem::path key = tableKey(file);
    for (const auto& table : tablesBeingRead())
        if (table == key)
            return true;
    return false;
}

// The table file counts as being read while this lives.
class ReadingTable {
public:
    explicit ReadingTable(const Qvx_String& file) { tablesBeingRead().push_back(tableKey(file)); }
    ~ReadingTable() { tablesBeingRead().pop_back(); }
    ReadingTable(const ReadingTable&) = delete;
    ReadingTable& operator=(const ReadingTable&) = delete;
};

// Same length and the same characters after upper-casing: no substrings.
bool sameText(const Qvx_String& a, const Qvx_String& b) {
    return a.length() == b.length() && a.toUpper() == b.toUpper();
}

int findColumn(const TSpread& table, const Qvx_String& header) {
    int columns = 0;
    table.getMaxCols(columns);
    Qvx_String text;
    for (int c = 1; c <= columns; ++c)
        if (table.getData(c, kHeader, text) && sameText(text, header))
            return c;
    return -1;
}

int findRow(const TSpread& table, int column, const Qvx_String& key) {
    int rows = 0;
    table.getMaxRows(rows);
    Qvx_String text;
    for (int r = 1; r <= rows; ++r)
        if (table.getData(column, r, text) && sameText(text, key))
            return r;
    return -1;
}

bool holdsError(const TSpread& table, int column, int row) { return grid::SSIsErrorValue(table.handle(), column, row); }

} // namespace

bool FromTable::registerOn(TSpread& grid) {
    const ui::WindowHandle handle = grid.handle();
    return grid.addCustomFunctionExt(
        kName, 2, 4,
        [handle](FunctionRecord* result, FunctionRecord* args, short count) {
            return call(handle, result, args, count);
        },
        grid::kPassReferences);
}

// The grid whose formula makes the call is the evaluation grid for the
// length of the call, whatever started its calculation (the nested dialog's
// initialisation, a button, or the user's typing with automatic
// recalculation on).
long FromTable::call(ui::WindowHandle grid, FunctionRecord* result, FunctionRecord* args, short count) {
    FormulaEvaluation::GridScope evaluating(grid);
    Qvx_String file;
    if (tablesBeingRead().size() >= kMaxNesting ||
        (FromTable(result, args, count, grid).tableFile(file) && isBeingRead(file))) {
        result->status = grid::kRecordError;
        return 1;
    }
    CFormula dialog(result, args, count, FormulaEvaluation::grid());
    ui::Window* caller = grid.get();
    dialog.doModal(caller ? caller->topLevel() : nullptr);
    return 1;
}

FromTable::FromTable(FunctionRecord* result, const FunctionRecord* args, short count, ui::WindowHandle callingGrid)
    : m_result(result), m_args(args), m_count(count), m_callingGrid(callingGrid) {}

void FromTable::evaluate(TSpread& table) {
    m_result->status = grid::kRecordEmpty;
    Qvx_String file;
    if (!usable() || !tableFile(file))
        return;
    ReadingTable reading(file);
    if (!table.loadFromFile(file))
        return;
    registerOn(table);
    int column = -1, row = -1;
    if (!findCell(table, column, row))
        return;
    table.reCalcCell(column, row);
    if (m_count == 3) {
        writeToCallingGrid(table, column, row);
        return;
    }
    fillResult(table, column, row);
    printResult();
}

bool FromTable::usable() const {
    for (int i = 0; i < m_count; ++i)
        if (m_args[i].status != grid::kRecordOk)
            return false;
    return true;
}

bool FromTable::tableFile(Qvx_String& file) const {
    std::wstring text;
    if (m_count < 1 || m_args[0].status != grid::kRecordOk || m_args[0].kind != grid::kRecordText ||
        !grid::textFromBlock(m_args[0].value.text, text))
        return false;
    file = text;
    return true;
}

bool FromTable::findCell(TSpread& table, int& column, int& row) const {
    if ((m_count == 2 || m_count == 3) && m_args[1].kind == grid::kRecordCell) {
        column = m_args[1].value.cell.col;
        row = m_args[1].value.cell.row;
        return true;
    }
    return m_count == 4 && lookUp(table, column, row);
}

bool FromTable::lookUp(TSpread& table, int& column, int& row) const {
    const Qvx_String keyHeader = argumentText(1, Qvx_String());
    const Qvx_String valueHeader = argumentText(2, keyHeader);
    const Qvx_String key = argumentText(3, valueHeader);
    const int keyColumn = findColumn(table, keyHeader);
    const int valueColumn = findColumn(table, valueHeader);
    const int keyRow = keyColumn < 0 ? -1 : findRow(table, keyColumn, key);
    if (valueColumn < 0 || keyRow < 0)
        return false;
    column = valueColumn;
    row = keyRow;
    return true;
}

// A range brings no text of its own: the previous argument's text stands.
Qvx_String FromTable::argumentText(int index, const Qvx_String& previous) const {
    const FunctionRecord& arg = m_args[index];
    std::wstring text;
    switch (arg.kind) {
    case grid::kRecordWhole:
        return Qvx_String(std::to_wstring(arg.value.whole));
    case grid::kRecordDouble:
        return Qvx_String(arg.value.real);
    case grid::kRecordText:
        grid::textFromBlock(arg.value.text, text);
        return Qvx_String(text);
    case grid::kRecordCell:
        grid::SSGetData(m_callingGrid, arg.value.cell.col, arg.value.cell.row, text);
        return Qvx_String(text);
    default:
        return previous;
    }
}

void FromTable::writeToCallingGrid(TSpread& table, int column, int row) const {
    const FunctionRecord& target = m_args[2];
    Qvx_String text;
    if (target.kind == grid::kRecordCell && table.getData(column, row, text))
        writeCellText(m_callingGrid, target.value.cell.col, target.value.cell.row, text.str());
}

// By the cell's type: whole numbers (0 decimals, check boxes), doubles
// (numbers, currency, percent), else the shown text. An error value in the
// cell is a failed read.
void FromTable::fillResult(TSpread& table, int column, int row) {
    int type = 0;
    table.getCellType(column, row, type);
    bool read = false;
    Qvx_String text;
    if (type == grid::kTypeWholeNumber || type == grid::kTypeCheckBox) {
        m_result->kind = grid::kRecordWhole;
        // The value text is unformatted (no thousands separators); a number
        // shown without decimals is its value rounded.
        read = table.getValue(column, row, text);
        m_result->value.whole = std::lround(text.toDouble());
    } else if (type == grid::kTypeNumber || type == grid::kTypeCurrency || type == grid::kTypePercent) {
        m_result->kind = grid::kRecordDouble;
        double x = 0;
        read = table.getFloat(column, row, x);
        m_result->value.real = x;
    } else {
        m_result->kind = grid::kRecordText;
        read = table.getData(column, row, text);
        m_result->value.text = grid::textToBlock(text.str());
        if (!m_result->value.text) {
            acutPrintf(L"Reallocate failed\n");
            read = false;
        }
    }
    m_result->status = read && !holdsError(table, column, row) ? grid::kRecordOk : grid::kRecordError;
}

void FromTable::printResult() const {
    std::wstring text;
    switch (m_result->kind) {
    case grid::kRecordWhole:
        acutPrintf(L"Result is long: %li\n", m_result->value.whole);
        break;
    case grid::kRecordDouble:
        acutPrintf(L"Result is double: %f\n", m_result->value.real);
        break;
    case grid::kRecordText:
        grid::textFromBlock(m_result->value.text, text);
        acutPrintf(L"Result is string: %s\n", text.c_str());
        break;
    case grid::kRecordCell:
        acutPrintf(L"Result is cell\n");
        break;
    default:
        acutPrintf(L"Result is range\n");
        break;
    }
}
