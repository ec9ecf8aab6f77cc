#pragma once
// Text of files: decoding bytes into wide text and splitting it into lines.
// Files are written as UTF-8 without a byte-order mark. Reading accepts
// UTF-8 (with or without a mark) and UTF-16 with a mark. A byte that begins
// no valid UTF-8 sequence is taken as its Windows-1252 character, the
// encoding of older files of the desktop platform, so that no character is
// lost and a stray byte costs one character, not the rest of the file. A
// file that holds such bytes and no UTF-8 at all is such an older file.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };

// The text of a file's bytes; `encoding`, when given, receives what the
// file was written in, so that a writer can keep it.
std::wstring decodeText(std::string_view bytes, TextEncoding* encoding = nullptr);
// The bytes of text in that encoding. Text that Windows-1252 cannot hold
// (the user typed such a character) is written as UTF-8.
std::string encodeText(std::wstring_view text, TextEncoding encoding);
// Lines end at LF, CR LF or CR; a final line break does not start another line.
std::vector<std::wstring_view> splitLines(std::wstring_view text);
// Calls onLine for every line of the file's bytes, decoding as decodeText
// does; UTF-8 is decoded line by line so a large file never exists twice in
// wide form.
void forEachLine(std::string_view bytes, const std::function<void(std::wstring_view)>& onLine,
                 TextEncoding* encoding = nullptr);

} // namespace core
