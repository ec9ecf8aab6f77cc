#pragma once
// Text of files: decoding bytes into wide text and splitting it into lines.
// Files are written as UTF-8 without a byte-order mark. Reading accepts
// UTF-8 (with or without a mark) and UTF-16 with a mark; bytes that are not
// valid UTF-8 are taken as Windows-1252, the encoding of older files of the
// desktop platform, so that no character is lost.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::wstring decodeText(std::string_view bytes);
// Lines end at LF, CR LF or CR; a final line break does not start another line.
std::vector<std::wstring_view> splitLines(std::wstring_view text);
// Calls onLine for every line of the file's bytes, decoding as decodeText
// does; UTF-8 is decoded line by line so a large file never exists twice in
// wide form.
void forEachLine(std::string_view bytes, const std::function<void(std::wstring_view)>& onLine);

} // namespace core
