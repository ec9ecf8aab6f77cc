/*
 * Turns fields into text that fits on one tab-separated line and back again. Since appendEscaped
 * leaves no raw tab inside a field, splitFields can first cut at each tab and then undo the
 * escapes piece by piece.
 */
#include "core/FieldEscaping.h"

namespace core {

void appendEscaped(std::wstring& out, std::wstring_view field) {
    for (wchar_t c : field) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\t': out += L"\\t"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        default: out += c;
        }
    }
}

std::wstring unescapeField(std::wstring_view field) {
    std::wstring out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        wchar_t c = field[i];
        // A backslash in last place has no partner; catching it here keeps the ++i below inside
        // the field.
        if (c != L'\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        switch (field[++i]) {
        case L'\\': out += L'\\'; break;
        case L't': out += L'\t'; break;
        case L'n': out += L'\n'; break;
        case L'r': out += L'\r'; break;
        // appendEscaped does not produce this mark, so a writer that needs it adds it itself.
        case L'-': break;
        default: out += L'\\'; out += field[i];
        }
    }
    return out;
}

std::vector<std::wstring> splitFields(std::wstring_view line) {
    std::vector<std::wstring> fields;
    if (line.empty())
        return fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find(L'\t'); tab != std::wstring_view::npos; tab = line.find(L'\t', start)) {
        fields.push_back(unescapeField(line.substr(start, tab - start)));
        start = tab + 1;
    }
    // What follows the last tab is a field even when empty: "a" and a tab give two fields.
    fields.push_back(unescapeField(line.substr(start)));
    return fields;
}

} // namespace core
