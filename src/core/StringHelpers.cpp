/*
 * Splits, joins, searches and orders strings and string lists. The splitting helpers build on
 * strToArr and arrArrToArr joins rows back. Searches that ignore case compare case-folded copies,
 * while results are cut from the original text. findNonExistingString and stripNumbersAtEnd share
 * one scan for trailing digits, and ObjectExportAddToSorted relies on naturalCompare for its
 * order.
 */
#include "core/StringHelpers.h"

#include "platform/base/CaseFold.h"

#include <unordered_set>

namespace {

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Scans back from the end and returns where the trailing digits begin: 3 for "HEA100", 0 for a
// text of digits only, and the text's length when it ends in no digit.
int trailingDigitsStart(const std::wstring& text) {
    std::size_t end = text.size();
    while (end > 0 && isDigit(text[end - 1]))
        --end;
    return static_cast<int>(end);
}

std::wstring joinRow(const Qvx_StringArray& row, wchar_t separator) {
    std::wstring line;
    for (int i = 0; i < row.length(); ++i) {
        if (i > 0)
            line += separator;
        line += row[i].str();
    }
    return line;
}

// Compares the digit runs starting at a[i] and b[j] by value and advances both.
int compareDigitRuns(const std::wstring& a, std::size_t& i, const std::wstring& b, std::size_t& j) {
    // Leading zeros are skipped but the last digit of the run stays, so "000" still counts as "0"
    // and "007" equals "7".
    while (i < a.size() && a[i] == L'0' && i + 1 < a.size() && isDigit(a[i + 1]))
        ++i;
    while (j < b.size() && b[j] == L'0' && j + 1 < b.size() && isDigit(b[j + 1]))
        ++j;
    std::size_t si = i, sj = j;
    while (i < a.size() && isDigit(a[i]))
        ++i;
    while (j < b.size() && isDigit(b[j]))
        ++j;
    // Without leading zeros the longer run is the larger number, as with 100 and 20. Runs of equal
    // length compare digit by digit, so no run is too long to compare.
    if (i - si != j - sj)
        return i - si < j - sj ? -1 : 1;
    int c = a.compare(si, i - si, b, sj, j - sj);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

Qvx_StringArray strToArr(const Qvx_String& text, const Qvx_String& separator) {
    Qvx_StringArray parts;
    const std::wstring& s = text.str();
    const std::wstring& sep = separator.str();
    if (s.empty())
        return parts;
    if (sep.empty()) {
        parts.append(text);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t at = s.find(sep); at != std::wstring::npos; at = s.find(sep, start)) {
        parts.append(Qvx_String(s.substr(start, at - start)));
        start = at + sep.size();
    }
    parts.append(Qvx_String(s.substr(start)));
    return parts;
}

Qvx_StringArray stringArr(const Qvx_String& s1, const Qvx_String& s2, const Qvx_String& s3, const Qvx_String& s4,
                          const Qvx_String& s5) {
    Qvx_StringArray list{s1, s2, s3, s4, s5};
    // Only the tail is trimmed: "a", "", "b" keeps its empty middle entry.
    while (!list.isEmpty() && list[list.length() - 1].isEmpty())
        list.removeAt(list.length() - 1);
    return list;
}

Qvx_Array<Qvx_StringArray> arrToArrArr(const Qvx_StringArray& lines, wchar_t separator) {
    Qvx_Array<Qvx_StringArray> rows;
    const Qvx_String sep(std::wstring(1, separator));
    for (const Qvx_String& line : lines) {
        Qvx_StringArray row = strToArr(line, sep);
        // strToArr gives no pieces for an empty line; one empty cell keeps every row at least one
        // cell wide.
        if (row.isEmpty())
            row.append(Qvx_String());
        rows.append(row);
    }
    return rows;
}

Qvx_StringArray arrArrToArr(const Qvx_Array<Qvx_StringArray>& rows, wchar_t separator) {
    Qvx_StringArray lines;
    for (int i = 0; i < rows.length(); ++i)
        lines.append(Qvx_String(joinRow(rows[i], separator)));
    return lines;
}

Qvx_String findNonExistingString(const Qvx_StringArray& list, const Qvx_String& base) {
    std::unordered_set<std::wstring> taken;
    for (const Qvx_String& entry : list)
        taken.insert(base::foldCase(entry.str()));
    if (!taken.count(base::foldCase(base.str())))
        return base;
    const std::wstring& text = base.str();
    // For a taken "Beam9" the stem is "Beam" and the count goes on from 9, so "Beam10" is tried
    // first. Leading zeros are lost: "A007" goes on to "A8".
    int digitsAt = trailingDigitsStart(text);
    std::wstring stem = text.substr(0, static_cast<std::size_t>(digitsAt));
    std::wstring digits = text.substr(static_cast<std::size_t>(digitsAt));
    // A run of digits too long for a number restarts the counting at 1.
    unsigned long long n = digits.empty() || digits.size() > 18 ? 0 : std::stoull(digits);
    std::wstring foldedStem = base::foldCase(stem);
    // Ends after at most one try more than the list has entries, since each try is a different
    // name.
    for (;;) {
        std::wstring candidate = std::to_wstring(++n);
        if (!taken.count(foldedStem + candidate))
            return Qvx_String(stem + candidate);
    }
}

bool findFirstNumbers(const Qvx_String& text, int& position) {
    for (int i = 0; i < text.length(); ++i) {
        if (isDigit(text[i])) {
            position = i;
            return true;
        }
    }
    return false;
}

bool hasSubString(const Qvx_String& text, const Qvx_String& sub, bool matchCase) {
    return text.find(sub, 0, matchCase) >= 0;
}

bool findFirst(const Qvx_String& text, const Qvx_String& sub, bool matchCase, int& foundAt, int from) {
    // A negative start counts as 0.
    int at = text.find(sub, std::max(from, 0), matchCase);
    if (at < 0)
        return false;
    foundAt = at;
    return true;
}

bool replaceSubString(Qvx_String& text, const Qvx_String& what, const Qvx_String& with, bool matchCase) {
    // An empty search text would match at every start without moving on, and the loop below would
    // never end.
    if (what.isEmpty())
        return false;
    const std::wstring& source = text.str();
    // Positions found in the folded copy are used to cut the source, so folding must keep the
    // text's length.
    const std::wstring haystack = matchCase ? source : base::foldCase(source);
    const std::wstring needle = matchCase ? what.str() : base::foldCase(what.str());
    std::wstring out;
    std::size_t start = 0;
    bool replaced = false;
    for (std::size_t at = haystack.find(needle); at != std::wstring::npos; at = haystack.find(needle, start)) {
        out.append(source, start, at - start);
        out += with.str();
        start = at + needle.size();
        replaced = true;
    }
    if (replaced) {
        out.append(source, start, std::wstring::npos);
        // `source` refers to the string inside `text`, so `text` may change only after the last
        // piece has been copied.
        text = Qvx_String(std::move(out));
    }
    return replaced;
}

bool getSubstrBefore(const Qvx_String& text, const Qvx_String& symbol, Qvx_String& before) {
    // An empty symbol counts as not found.
    int at = symbol.isEmpty() ? -1 : text.find(symbol);
    if (at < 0)
        return false;
    before = Qvx_String(text.str().substr(0, static_cast<std::size_t>(at)));
    return true;
}

int splitStringAtSymbol(const Qvx_String& text, const Qvx_String& symbol, Qvx_StringArray& parts) {
    parts = strToArr(text, symbol);
    return parts.length();
}

bool startsWithNumber(const Qvx_String& text) {
    return !text.isEmpty() && isDigit(text[0]);
}

Qvx_String stripNumbersAtEnd(const Qvx_String& text) {
    return Qvx_String(text.str().substr(0, static_cast<std::size_t>(trailingDigitsStart(text.str()))));
}

bool hasDuplicates(const Qvx_StringArray& list, bool matchCase) {
    std::unordered_set<std::wstring> seen;
    for (const Qvx_String& entry : list) {
        // insert reports false when the entry is already in the set, which ends the scan at the
        // first repeat.
        if (!seen.insert(matchCase ? entry.str() : base::foldCase(entry.str())).second)
            return true;
    }
    return false;
}

int naturalCompare(const Qvx_String& a, const Qvx_String& b) {
    const std::wstring& x = a.str();
    const std::wstring& y = b.str();
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (isDigit(x[i]) && isDigit(y[j])) {
            // When the runs are equal, both indexes already stand behind them and the comparison
            // goes on from there.
            if (int c = compareDigitRuns(x, i, y, j))
                return c;
            continue;
        }
        wchar_t cx = base::foldCase(x[i++]);
        wchar_t cy = base::foldCase(y[j++]);
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    // One text is used up with no difference so far; the one with characters left sorts later, so
    // "HEA" comes before "HEA1".
    if (i < x.size() || j < y.size())
        return i < x.size() ? 1 : -1;
    // Texts such as "A01" and "A1" get here as equal. The plain comparison decides between them,
    // so 0 is returned only for identical texts.
    int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int ObjectExportAddToSorted(Qvx_StringArray& sorted, const Qvx_String& text) {
    int low = 0;
    int high = sorted.length();
    // Binary search: everything before `low` sorts at or before text, everything from `high` on
    // sorts after it. This holds only if the list is already in natural order.
    while (low < high) {
        int mid = low + (high - low) / 2;
        if (naturalCompare(sorted[mid], text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    sorted.insertAt(low, text);
    return low;
}
