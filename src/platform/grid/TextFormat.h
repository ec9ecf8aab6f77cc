#pragma once
// The format codes of the TEXT function, as spreadsheets write them: up to
// four sections (positive; negative; zero; text) of digit placeholders
// 0 # ?, a decimal point, thousands separators (a trailing one divides by
// 1000), percent, exponents (E+00), quoted or escaped literals, "General",
// "@" for the text, and the date and time codes y m d h s AM/PM with
// elapsed [h] [m] [s]. Colours and conditions in brackets are skipped.

#include "platform/grid/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace grid {

class TextFormat {
public:
    explicit TextFormat(std::string_view code);
    // False when the value cannot be shown in this format (a negative date).
    bool apply(const Value& value, std::string& out) const;

private:
    struct Token {
        enum class Kind { Literal, Digit, Point, Comma, Percent, Exponent, Text, Date, General };
        Kind kind;
        std::string text; // literal text, the date code, or the exponent sign ("+" or "-")
        char digit = '0';
    };
    struct Section {
        std::vector<Token> tokens;
        bool isDate = false;
        bool hasAmPm = false;
        bool hasText = false;
    };

    static Section parseSection(std::string_view code);
    std::string formatNumber(const Section& s, double x, bool withSign) const;
    bool formatDate(const Section& s, double serial, std::string& out) const;
    static std::string formatText(const Section& s, const std::string& text);

    std::vector<Section> m_sections;
};

} // namespace grid
