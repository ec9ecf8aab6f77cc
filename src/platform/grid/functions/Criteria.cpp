/*
 * Parses a criterion once into an operator, a kind and an operand, then tests cells against that
 * parsed form. The constructor strips a leading operator and settles the kind of what remains.
 * Matching picks the test by that kind and, for most kinds, reduces it to an order of -1, 0 or 1,
 * which the operator then judges. Nothing changes after construction, so one criterion can serve a
 * whole block.
 */
#include "platform/grid/functions/Criteria.h"

#include "platform/base/Text.h"
#include "platform/grid/ValueConversion.h"
#include "platform/grid/functions/FunctionArgs.h"

namespace grid::fn {

Criterion::Criterion(const Value& criterion) {
    switch (criterion.type) {
    case Value::Type::Number:
        m_kind = Kind::Number;
        m_number = criterion.number;
        return;
    case Value::Type::Boolean:
        m_kind = Kind::Boolean;
        m_number = criterion.number;
        return;
    case Value::Type::Error:
        m_kind = Kind::Error;
        m_error = criterion.error;
        return;
    case Value::Type::Text:
        break;
    default:
        // An empty criterion cell compares with 0, as its value does.
        m_kind = Kind::Number;
        return;
    }
    std::string_view t = criterion.text;
    // The two-character operators stand first: with "<" ahead of "<=", the text "<=5" would split
    // into "<" and the operand "=5".
    static constexpr std::pair<std::string_view, Op> kOps[] = {
        {"<=", Op::Le}, {">=", Op::Ge}, {"<>", Op::Ne}, {"<", Op::Lt}, {">", Op::Gt}, {"=", Op::Eq}};
    for (const auto& [text, op] : kOps)
        if (t.substr(0, text.size()) == text) {
            m_op = op;
            t.remove_prefix(text.size());
            break;
        }
    m_utf8 = std::string(t);
    if (t.empty()) {
        m_kind = Kind::Empty;
        // A bare "" or "=" takes empty cells; "<>" alone does not, and a bare "<" or ">" matches
        // nothing at all.
        m_matchesEmpty = m_op == Op::Eq;
        return;
    }
    if (double x = 0; ValueConversion::textToNumber(t, x)) {
        m_kind = Kind::Number;
        m_number = x;
    } else if (ValueConversion::compareTexts(m_utf8, "TRUE") == 0 || ValueConversion::compareTexts(m_utf8, "FALSE") == 0) {
        m_kind = Kind::Boolean;
        m_number = ValueConversion::compareTexts(m_utf8, "TRUE") == 0 ? 1 : 0;
    } else if (ErrorCode e = errorFromText(t); e != ErrorCode::None) {
        m_kind = Kind::Error;
        m_error = e;
    } else {
        m_kind = Kind::Text;
        m_text = base::fromUtf8(m_utf8);
        // Under an ordering operator the signs are plain characters, so "<S*" compares with the
        // two characters "S*".
        m_wildcards = (m_op == Op::Eq || m_op == Op::Ne) && m_text.find_first_of(L"*?~") != std::wstring::npos;
    }
    // This holds for "<>0" too: an empty cell is not read as 0 here.
    m_matchesEmpty = m_op == Op::Ne;
}

bool Criterion::compareResult(int c) const {
    switch (m_op) {
    case Op::Eq:
        return c == 0;
    case Op::Ne:
        return c != 0;
    case Op::Lt:
        return c < 0;
    case Op::Le:
        return c <= 0;
    case Op::Gt:
        return c > 0;
    default:
        return c >= 0;
    }
}

bool Criterion::matches(const Value& cell) const {
    if (cell.type == Value::Type::Empty)
        return m_matchesEmpty;
    // "<>x" holds for every value that is not x, of any type.
    bool sameKind = false;
    int order = 0;
    switch (m_kind) {
    case Kind::Empty:
        // "=" alone finds empty cells only; "<>" alone every filled one. An
        // empty text counts as empty.
        if (m_op == Op::Eq)
            return cell.type == Value::Type::Text && cell.text.empty();
        return m_op == Op::Ne && !(cell.type == Value::Type::Text && cell.text.empty());
    case Kind::Number:
        if (cell.type == Value::Type::Number) {
            sameKind = true;
            order = cell.number < m_number ? -1 : (cell.number > m_number ? 1 : 0);
        } else if (cell.type == Value::Type::Text && m_op == Op::Eq) {
            // A text cell is reread as a number for equality, so "=10" also finds the text "10";
            // an ordering such as ">5" passes texts by.
            double x = 0;
            return ValueConversion::textToNumber(cell.text, x) && x == m_number;
        }
        break;
    case Kind::Boolean:
        if (cell.type == Value::Type::Boolean) {
            sameKind = true;
            order = cell.number < m_number ? -1 : (cell.number > m_number ? 1 : 0);
        }
        break;
    case Kind::Error:
        if (cell.type == Value::Type::Error) {
            sameKind = true;
            // Errors have no order, so 1 only means "different" and is of use to the equality
            // tests alone.
            order = cell.error == m_error ? 0 : 1;
            if (m_op != Op::Eq && m_op != Op::Ne)
                return false;
        }
        break;
    case Kind::Text:
        if (cell.type == Value::Type::Text) {
            sameKind = true;
            if (m_wildcards)
                order = wildcardMatch(m_text, base::fromUtf8(cell.text)) ? 0 : 1;
            else
                order = ValueConversion::compareTexts(cell.text, m_utf8);
        }
        break;
    }
    // Without this exit, order would still be 0 from its start value and ">=10" would accept a
    // boolean.
    if (!sameKind)
        return m_op == Op::Ne;
    return compareResult(order);
}

} // namespace grid::fn
