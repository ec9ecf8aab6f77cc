#pragma once
// The criteria of COUNTIF, SUMIF and their kin: a number, a boolean, or a
// text such as ">=10", "<>steel", "S*" or "" (an empty cell). A text after
// "=" or "<>" may hold the wildcards '*' and '?' ('~' escapes them); a text
// that reads as a number compares as one.

#include "platform/grid/Value.h"

#include <string>

namespace grid::fn {

class Criterion {
public:
    explicit Criterion(const Value& criterion);
    bool matches(const Value& cell) const;
    // True when an empty cell matches (so blocks cannot be walked by their
    // filled cells alone).
    bool matchesEmpty() const { return m_matchesEmpty; }

private:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    enum class Kind { Number, Text, Boolean, Error, Empty };

    bool compareResult(int c) const;

    Op m_op = Op::Eq;
    Kind m_kind = Kind::Empty;
    double m_number = 0;
    std::wstring m_text;
    std::string m_utf8;
    bool m_wildcards = false;
    ErrorCode m_error = ErrorCode::None;
    bool m_matchesEmpty = false;
};

} // namespace grid::fn
