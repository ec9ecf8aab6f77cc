#include "core/TextCodec.h"

#include "platform/base/Text.h"

namespace core {

namespace {

// Code points of 0x80..0x9F in Windows-1252; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The length of the valid UTF-8 sequence at bytes[i] and its code point;
// 0 when no valid sequence starts there (a stray byte).
std::size_t validSequence(std::string_view bytes, std::size_t i, char32_t& cp) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = sequenceLength(lead);
    if (length == 0 || i + length > bytes.size())
        return 0;
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

wchar_t fromCp1252(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? static_cast<wchar_t>(kCp1252High[c - 0x80]) : static_cast<wchar_t>(c);
}

// What a file's bytes hold: the valid UTF-8 sequences of more than one byte
// and the bytes that begin no valid sequence.
struct Utf8Scan {
    std::size_t multiByte = 0;
    std::size_t stray = 0;

    void add(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            char32_t cp = 0;
            std::size_t length = validSequence(bytes, i, cp);
            if (length == 0) {
                ++stray;
                ++i;
                continue;
            }
            multiByte += length > 1;
            i += length;
        }
    }
    // Text with stray bytes and no UTF-8 at all is an older file of the
    // desktop platform; stray bytes beside UTF-8 are damage in a UTF-8 file.
    TextEncoding encoding() const {
        return stray > 0 && multiByte == 0 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    }
};

// Valid UTF-8 sequences as UTF-8, every stray byte as its Windows-1252
// character: a damaged byte costs one character, never the rest of the file.
std::wstring decodeMixed(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        std::size_t length = validSequence(bytes, i, cp);
        if (length == 0) {
            out.push_back(fromCp1252(static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += length;
    }
    return out;
}

// The Windows-1252 byte of a character; false when it has none.
bool toCp1252(wchar_t c, char& byte) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<char>(c);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i)
        if (static_cast<wchar_t>(kCp1252High[i]) == c) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    return false;
}

std::wstring decodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring out;
    out.reserve(bytes.size() / 2);
    auto unitAt = [&](std::size_t i) {
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 3 < bytes.size()) {
            char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                out.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                i += 2;
                continue;
            }
        }
        bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        out.push_back(surrogate ? L'\xFFFD' : static_cast<wchar_t>(unit));
    }
    if (i < bytes.size())
        out.push_back(L'\xFFFD'); // a lone byte at the end
    return out;
}

bool hasUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

} // namespace

std::wstring decodeText(std::string_view bytes, TextEncoding* encoding) {
    TextEncoding found = TextEncoding::Utf8;
    std::wstring text;
    if (bytes.starts_with("\xFF\xFE")) {
        found = TextEncoding::Utf16LE;
        text = decodeUtf16(bytes.substr(2), false);
    } else if (bytes.starts_with("\xFE\xFF")) {
        found = TextEncoding::Utf16BE;
        text = decodeUtf16(bytes.substr(2), true);
    } else {
        bool marked = bytes.starts_with("\xEF\xBB\xBF");
        if (marked)
            bytes.remove_prefix(3);
        Utf8Scan scan;
        scan.add(bytes);
        found = marked ? TextEncoding::Utf8WithMark : scan.encoding();
        text = scan.stray == 0 ? base::fromUtf8(bytes) : decodeMixed(bytes);
    }
    if (encoding)
        *encoding = found;
    return text;
}

std::string encodeText(std::wstring_view text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        return "\xEF\xBB\xBF" + base::toUtf8(text);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool big = encoding == TextEncoding::Utf16BE;
        std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
        auto unit = [&](char32_t u) {
            char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
            out += big ? high : low;
            out += big ? low : high;
        };
        for (wchar_t c : text) {
            auto cp = static_cast<char32_t>(c);
            if (cp < 0x10000) {
                unit(cp);
            } else {
                unit(0xD800 + ((cp - 0x10000) >> 10));
                unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
        return out;
    }
    case TextEncoding::Windows1252: {
        // Kept only while every character has a byte there and the bytes
        // read back as the same older file; else the text goes out as UTF-8.
        std::string out;
        out.reserve(text.size());
        for (wchar_t c : text) {
            char byte = 0;
            if (!toCp1252(c, byte))
                return base::toUtf8(text);
            out += byte;
        }
        Utf8Scan scan;
        scan.add(out);
        return scan.multiByte == 0 ? out : base::toUtf8(text);
    }
    default:
        return base::toUtf8(text);
    }
}

std::vector<std::wstring_view> splitLines(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\n' && text[i] != L'\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void forEachLine(std::string_view bytes, const std::function<void(std::wstring_view)>& onLine,
                 TextEncoding* encoding) {
    if (hasUtf16Mark(bytes)) {
        std::wstring text = decodeText(bytes, encoding);
        for (std::wstring_view line : splitLines(text))
            onLine(line);
        return;
    }
    // Line breaks never lie inside a UTF-8 sequence, so each line decodes
    // alone and a large file never exists twice in wide form.
    const bool marked = bytes.starts_with("\xEF\xBB\xBF");
    if (marked)
        bytes.remove_prefix(3);
    Utf8Scan scan;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        const std::string_view line = bytes.substr(start, stop - start);
        const std::size_t strayBefore = scan.stray;
        scan.add(line);
        onLine(scan.stray == strayBefore ? base::fromUtf8(line) : decodeMixed(line));
        if (end == std::string_view::npos)
            break;
        start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    if (encoding)
        *encoding = marked ? TextEncoding::Utf8WithMark : scan.encoding();
}

} // namespace core
