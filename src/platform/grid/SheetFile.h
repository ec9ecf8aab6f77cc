#pragma once
// The sheet's own file format (".sss"): UTF-8 text, one record per line,
// described in docs/spreadsheet-file.md. Loading parses the whole file into
// a new sheet and swaps it in only when everything was read, so a missing,
// corrupt or truncated file leaves the sheet as it was. Saving goes through
// the platform's atomic file layer (platform/base/AtomicFile.h).

#include <string>
#include <string_view>

namespace grid {

class Sheet;

class SheetFile {
public:
    // Version 2 keeps formats in runs of lines, version 3 added named
    // expressions and array formulas; files of every version load.
    static constexpr int kVersion = 3;
    static constexpr std::size_t kMaxFileSize = 256u << 20;

    static std::string write(const Sheet& sheet);
    // Reads text into `sheet` (all or nothing); false on any error.
    static bool read(std::string_view text, Sheet& sheet);

    static bool save(const Sheet& sheet, const std::string& path);
    static bool load(Sheet& sheet, const std::string& path);
};

} // namespace grid
