/*
 * Reads and writes tables of text cells as a header line followed by one line per row, with tabs
 * between escaped cells. readFile and writeFile handle the path and the bytes, while
 * parseTableFile and formatTableFile convert between bytes and rows without touching the disk. The
 * format needs both converters to change together.
 */
#include "core/TableFile.h"

#include "core/FieldEscaping.h"
#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/TextCodec.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

namespace {

constexpr std::wstring_view kHeader = L"QVX-TABLE 1";

Qvx_String tableName(const Qvx_String& path) {
    Qvx_String name;
    getFileName(path, name);
    return removeExtension(name);
}

} // namespace

bool readFile(const Qvx_String& path, Qvx_String& text, Qvx_Array<Qvx_StringArray>& rows) {
    std::string bytes;
    std::error_code error;
    // Returning here, before either output is assigned, is what leaves the caller's values alone
    // on failure.
    if (!base::readFileBytes(core::hostPath(path), bytes, error))
        return false;
    rows = core::parseTableFile(bytes);
    text = tableName(path);
    return true;
}

bool writeFile(const Qvx_String& path, const Qvx_Array<Qvx_StringArray>& rows) {
    std::error_code error;
    return base::writeFileAtomically(core::hostPath(path), core::formatTableFile(rows), error);
}

namespace core {

Qvx_Array<Qvx_StringArray> parseTableFile(std::string_view bytes) {
    Qvx_Array<Qvx_StringArray> rows;
    bool first = true;
    forEachLine(bytes, [&](std::wstring_view line) {
        // Only the very first line can be the header. The same text further down is an ordinary
        // row, and a file without a header keeps its first line as data.
        bool header = first && line == kHeader;
        first = false;
        if (header)
            return;
        Qvx_StringArray row;
        for (std::wstring& cell : splitFields(line))
            row.append(Qvx_String(std::move(cell)));
        rows.append(row);
    });
    return rows;
}

std::string formatTableFile(const Qvx_Array<Qvx_StringArray>& rows) {
    std::wstring text(kHeader);
    text += L'\n';
    for (int r = 0; r < rows.length(); ++r) {
        const Qvx_StringArray& row = rows[r];
        if (row.length() == 1 && row[0].isEmpty())
            text += L"\\-"; // one empty cell, not a row without cells
        for (int c = 0; c < row.length(); ++c) {
            if (c > 0)
                text += L'\t';
            appendEscaped(text, row[c].str());
        }
        text += L'\n';
    }
    return base::toUtf8(text);
}

} // namespace core
