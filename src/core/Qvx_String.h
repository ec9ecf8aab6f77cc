#pragma once
// The core module's wide string. It wraps std::wstring (the windows and the
// grid speak std::wstring, reachable through str()) and adds the operations
// the dialogs rely on. Positions and counts are ints, as callers pass them;
// an operation given a position outside the string returns false and leaves
// everything unchanged.

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class Qvx_String {
public:
    Qvx_String() = default;
    Qvx_String(const wchar_t* text);
    Qvx_String(std::wstring text) : m_text(std::move(text)) {}
    Qvx_String(std::wstring_view text) : m_text(text) {}
    explicit Qvx_String(int value);
    // Shortest decimal text that reads back as the same value.
    explicit Qvx_String(double value);
    // The number text of the dialogs: `precision` decimals, a point as the
    // separator; with trimZeros true trailing zeros are dropped ("2.5"),
    // with false they are kept ("2.50").
    Qvx_String(double value, int precision, bool trimZeros);

    int length() const { return static_cast<int>(m_text.size()); }
    bool isEmpty() const { return m_text.empty(); }
    const wchar_t* c_str() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    std::wstring& str() { return m_text; }

    Qvx_String& append(const wchar_t* text);
    Qvx_String& append(const Qvx_String& text);
    Qvx_String& append(int value); // decimal digits
    Qvx_String& append(wchar_t c);

    bool insertAt(int position, const Qvx_String& text);          // 0 .. length
    bool removeAt(int start, int count);                            // start 0 .. length-1
    bool getSubStringAt(int start, int count, Qvx_String& out) const; // count clipped at the end

    void set(const Qvx_String& text) { m_text = text.m_text; }

    bool equal(const Qvx_String& other, bool matchCase) const;
    bool startsWith(const Qvx_String& prefix, bool matchCase = true) const;
    bool endsWith(const Qvx_String& suffix, bool matchCase = true) const;
    // First position of text at or after `from`, -1 when absent.
    int find(const Qvx_String& text, int from = 0, bool matchCase = true) const;
    int findLast(wchar_t c) const;

    Qvx_String toLower() const;
    Qvx_String toUpper() const;
    Qvx_String trimmed() const;

    // Leading-number readings as the desktop runtime's _wtoi and _wtof do them.
    int toInt() const;
    double toDouble() const;

    wchar_t operator[](int index) const { return m_text[static_cast<std::size_t>(index)]; }
    wchar_t& operator[](int index) { return m_text[static_cast<std::size_t>(index)]; }

    Qvx_String& operator+=(const Qvx_String& text) { return append(text); }
    Qvx_String& operator+=(const wchar_t* text) { return append(text); }
    Qvx_String& operator+=(wchar_t c) { return append(c); }
    friend Qvx_String operator+(Qvx_String a, const Qvx_String& b) { return a.append(b); }
    friend Qvx_String operator+(Qvx_String a, const wchar_t* b) { return a.append(b); }
    friend Qvx_String operator+(const wchar_t* a, const Qvx_String& b) { return Qvx_String(a).append(b); }
    friend bool operator==(const Qvx_String& a, const Qvx_String& b) { return a.m_text == b.m_text; }
    friend bool operator==(const Qvx_String& a, const wchar_t* b) { return a.m_text == b; }
    friend std::strong_ordering operator<=>(const Qvx_String& a, const Qvx_String& b) {
        return a.m_text.compare(b.m_text) <=> 0;
    }

private:
    std::wstring m_text;
};

template <>
struct std::hash<Qvx_String> {
    std::size_t operator()(const Qvx_String& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
