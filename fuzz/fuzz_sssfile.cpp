// Spreadsheet files of any content through the loader: it must either
// refuse the file and leave the sheet untouched, or load it so that
// writing it again and loading that gives the same file. A loaded sheet is
// also copied whole, as select-all and Ctrl+C copy it: whatever size the
// file declares, the work follows its filled cells.

#include "platform/grid/ClipboardText.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    grid::Sheet sheet;
    sheet.setText(1, 1, L"before");
    std::string before = grid::SheetFile::write(sheet);
    if (!grid::SheetFile::read(text, sheet)) {
        if (grid::SheetFile::write(sheet) != before)
            __builtin_trap();
        return 0;
    }
    sheet.recalcAll();
    std::wstring copied;
    grid::ClipboardText::copy(sheet, {1, 1, sheet.columnCount(), sheet.rowCount()}, copied);
    std::string written = grid::SheetFile::write(sheet);
    grid::Sheet again;
    if (!grid::SheetFile::read(written, again) || grid::SheetFile::write(again) != written)
        __builtin_trap();
    return 0;
}
