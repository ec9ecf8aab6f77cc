#pragma once
// Table files of the core module: rows of text cells, for example the
// profile values tables of the library's "prof\" folder. The format is in
// docs/table-file.md. readFile also delivers the table's name (the file name
// without folder and extension), which callers use as the name prefix of the
// table's entries; writeFile stores only the rows.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

#include <string>
#include <string_view>

// False when the file cannot be read; then text and rows are unchanged.
bool readFile(const Qvx_String& path, Qvx_String& text, Qvx_Array<Qvx_StringArray>& rows);
bool writeFile(const Qvx_String& path, const Qvx_Array<Qvx_StringArray>& rows);

namespace core {

// The rows of a table file's bytes; anything readable is kept, nothing fails.
Qvx_Array<Qvx_StringArray> parseTableFile(std::string_view bytes);
std::string formatTableFile(const Qvx_Array<Qvx_StringArray>& rows);

} // namespace core
