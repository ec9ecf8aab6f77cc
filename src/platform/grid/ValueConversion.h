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
};

} // namespace grid
