/*
 * Builds the values the formula engine works with, and turns numbers and error codes into text and
 * back. The factories set the type and the field that goes with it and leave the rest at their
 * defaults; booleans share the number field as 1 or 0. A result that is not finite becomes the
 * error #NUM!, so a Number made by fromNumber is finite.
 */
#include "platform/grid/Value.h"

#include "platform/base/CaseFold.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace grid {

namespace {

struct ErrorName {
    ErrorCode code;
    std::string_view text;
};

constexpr ErrorName kErrorNames[] = {
    {ErrorCode::Div0, "#DIV/0!"}, {ErrorCode::Ref, "#REF!"},  {ErrorCode::Name, "#NAME?"},
    {ErrorCode::Value, "#VALUE!"}, {ErrorCode::Num, "#NUM!"}, {ErrorCode::NA, "#N/A"},
    {ErrorCode::Circular, "#CIRC!"}, {ErrorCode::Null, "#NULL!"},
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::string_view errorText(ErrorCode code) {
    for (const auto& e : kErrorNames)
        if (e.code == code)
            return e.text;
    return {};
}

ErrorCode errorFromText(std::string_view text) {
    for (const auto& e : kErrorNames)
        if (e.text.size() == text.size()) {
            bool same = true;
            // Only the given text is folded, which works because the table's names are in
            // capitals: "#n/a" gives NA.
            for (std::size_t i = 0; i < text.size() && same; ++i)
                same = base::asciiUpper(text[i]) == e.text[i];
            if (same)
                return e.code;
        }
    return ErrorCode::None;
}

Value Value::fromNumber(double x) {
    Value v;
    if (!std::isfinite(x)) {
        v.type = Type::Error;
        v.error = ErrorCode::Num;
        return v;
    }
    v.type = Type::Number;
    v.number = x;
    return v;
}

Value Value::fromText(std::string t) {
    Value v;
    v.type = Type::Text;
    v.text = std::move(t);
    return v;
}

Value Value::fromBool(bool b) {
    Value v;
    v.type = Type::Boolean;
    v.number = b ? 1 : 0;
    return v;
}

Value Value::fromError(ErrorCode code) {
    Value v;
    v.type = Type::Error;
    v.error = code;
    return v;
}

Value Value::fromRange(const CellRange& r) {
    Value v;
    v.type = Type::Range;
    v.range = r;
    return v;
}

// A single cell is kept as a block whose two corners coincide, so range can be read the same way
// for both kinds of reference.
Value Value::fromCell(int col, int row) {
    Value v;
    v.type = Type::Cell;
    v.range = {col, row, col, row};
    return v;
}

std::size_t textLength(std::string_view utf8) {
    std::size_t n = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx): "é" is C3 A9, of which only C3
    // counts, giving 1.
    for (char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

Value Value::bounded() && {
    // Most texts are far shorter than the limit in bytes, and no text has
    // more characters than bytes.
    if (type == Type::Text && text.size() > kMaxTextLength && textLength(text) > kMaxTextLength)
        return fromError(ErrorCode::Value);
    return std::move(*this);
}

Value Value::fromArray(Matrix matrix) {
    Value v;
    v.type = Type::Array;
    v.array = std::make_shared<const Matrix>(std::move(matrix));
    return v;
}

std::string Value::toText() const {
    switch (type) {
    case Type::Number:
        return formatNumber(number);
    case Type::Text:
        return text;
    case Type::Boolean:
        return number != 0 ? "TRUE" : "FALSE";
    case Type::Error:
        return std::string(errorText(error));
    default:
        return {};
    }
}

std::string formatNumber(double x) {
    if (x == 0)
        return "0";
    // Below 1e15 a whole number fits a long long and is written digit for digit, so 1200000 gives
    // "1200000". From there on the %.15g below takes over and writes 1e15 as "1e+15".
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
        return std::string(buf, end);
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

bool parseNumber(std::string_view text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    if (b == e)
        return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    if (*first == '+')
        ++first;
    // Keeps out words such as "inf" and "nan", which from_chars would accept; "-inf" gets past
    // this test and is stopped by the finite check below.
    if (first == last || (*first != '-' && *first != '.' && (*first < '0' || *first > '9')))
        return false;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // The number must reach the end of the trimmed text, so "12abc" is refused; out is written
    // only on success.
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

} // namespace grid
