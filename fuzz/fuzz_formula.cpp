// Formula text of any kind through the parser, the printer and the
// evaluator, in each reference style, on a small sheet with values, a
// custom function and a few formulas that read the fuzzed cell, among them
// a column that doubles the fuzzed cell's text on every row: no text a
// formula makes may grow beyond the limit of a cell's text.

#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Hands its first argument back as the result, texts included.
long echo(grid::FunctionRecord* result, grid::FunctionRecord* args, short count) {
    if (count > 0)
        *result = args[0];
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    int style = data[0] % 3;
    std::wstring text = base::fromUtf8(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    grid::Sheet sheet;
    sheet.setRowCount(20);
    sheet.setColumnCount(8);
    sheet.addCustomFunction("ECHO", 0, 4, echo, grid::kPassReferences);
    for (int r = 1; r <= 5; ++r)
        sheet.setText(1, r, std::to_wstring(r * 3));
    sheet.setText(2, 1, L"text");
    sheet.setFormula(4, 1, L"C3*2");
    sheet.setFormula(4, 2, L"SUM(C1:C5)");
    sheet.setFormula(5, 1, L"C3&C3");
    for (int r = 2; r <= 20; ++r)
        sheet.setFormula(5, r, L"E" + std::to_wstring(r - 1) + L"&E" + std::to_wstring(r - 1));
    sheet.setRefStyle(style);
    if (!sheet.setFormula(3, 3, text))
        return 0;
    sheet.text(3, 3);
    std::wstring printed = sheet.text(3, 3, grid::ReadKind::Formula);
    // What the engine prints, it must read back to the same formula.
    if (!sheet.setFormula(3, 3, printed) || sheet.text(3, 3, grid::ReadKind::Formula) != printed)
        __builtin_trap();
    sheet.recalcAll();
    for (int r = 1; r <= 20; ++r)
        if (sheet.text(5, r).size() > grid::kMaxTextLength)
            __builtin_trap();
    sheet.insertRows(2, 1);
    sheet.deleteColumns(1, 1);
    sheet.copyBlock(1, 1, 4, 6, 3, 10);
    sheet.recalcAll();
    return 0;
}
