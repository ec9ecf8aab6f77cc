#include "platform/grid/ValueConversion.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"


namespace grid {

namespace {

int rank(const Value& v) {
    switch (v.type) {
    case Value::Type::Text:
        return 1;
    case Value::Type::Boolean:
        return 2;
    default:
        return 0;
    }
}

int compareTexts(const std::string& a, const std::string& b) {
    std::wstring wa = base::fromUtf8(a), wb = base::fromUtf8(b);
    for (std::size_t i = 0; i < wa.size() && i < wb.size(); ++i) {
        wchar_t ca = base::upperCase(wa[i]), cb = base::upperCase(wb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return wa.size() == wb.size() ? 0 : (wa.size() < wb.size() ? -1 : 1);
}

} // namespace

bool ValueConversion::toNumber(const Value& v, double& out, ErrorCode& error) {
    switch (v.type) {
    case Value::Type::Empty:
        out = 0;
        return true;
    case Value::Type::Number:
    case Value::Type::Boolean:
        out = v.number;
        return true;
    case Value::Type::Text:
        if (parseNumber(v.text, out))
            return true;
        error = ErrorCode::Value;
        return false;
    case Value::Type::Error:
        error = v.error;
        return false;
    default:
        error = ErrorCode::Value;
        return false;
    }
}

bool ValueConversion::toBool(const Value& v, bool& out, ErrorCode& error) {
    if (v.type == Value::Type::Text) {
        if (compareTexts(v.text, "TRUE") == 0 || compareTexts(v.text, "FALSE") == 0) {
            out = compareTexts(v.text, "TRUE") == 0;
            return true;
        }
    }
    double x = 0;
    if (!toNumber(v, x, error))
        return false;
    out = x != 0;
    return true;
}

std::string ValueConversion::toText(const Value& v) { return v.toText(); }

int ValueConversion::compare(const Value& a, const Value& b) {
    Value x = a, y = b;
    // An empty cell compares as the other side's empty value.
    if (x.type == Value::Type::Empty)
        x = y.type == Value::Type::Text ? Value::fromText("") : Value::fromNumber(0);
    if (y.type == Value::Type::Empty)
        y = x.type == Value::Type::Text ? Value::fromText("") : Value::fromNumber(0);
    if (rank(x) != rank(y))
        return rank(x) < rank(y) ? -1 : 1;
    if (x.type == Value::Type::Text)
        return compareTexts(x.text, y.text);
    return x.number == y.number ? 0 : (x.number < y.number ? -1 : 1);
}

} // namespace grid
