#pragma once
// Coercions between formula values, as the operators and functions use them:
// empty counts as 0 or "", booleans as 1 and 0, numeric texts as numbers.

#include "platform/grid/Value.h"

namespace grid {

class ValueConversion {
public:
    // False with `error` set when the value is no number.
    static bool toNumber(const Value& v, double& out, ErrorCode& error);
    static bool toBool(const Value& v, bool& out, ErrorCode& error);
    static std::string toText(const Value& v);
    // -1, 0 or 1; numbers sort before texts before booleans, texts ignore case.
    static int compare(const Value& a, const Value& b);
    // A text as a number the way a spreadsheet reads typed text: blanks
    // around, a sign, a leading "$", thousands separators in groups of
    // three, a trailing "%", an exponent, a negative number in parentheses,
    // a time ("13:30", "1:30:15 PM"), a date ("2024-03-15", "3/15/2024",
    // "15-Mar-2024") or a date followed by a time.
    static bool textToNumber(std::string_view text, double& out);
    // Texts compared without regard to case, -1, 0 or 1.
    static int compareTexts(const std::string& a, const std::string& b);
};

} // namespace grid
