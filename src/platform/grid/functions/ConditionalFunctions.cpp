// Conditional aggregates: counts, sums, averages and extremes over the
// cells whose companions in one or more blocks meet a criterion.
//
// The blocks are walked by their filled cells where the criteria allow it,
// so that a whole column costs what its filled cells cost.

#include "platform/grid/functions/Criteria.h"
#include "platform/grid/functions/FunctionArgs.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace grid {

namespace {

using fn::error;

struct Condition {
    fn::Table table;
    fn::Criterion criterion;
};

// Sees a block or array and the criteria on blocks of its shape.
class ConditionSet {
public:
    ConditionSet(FunctionCall& c, std::size_t first) {
        for (std::size_t i = first; i + 1 < c.args.size(); i += 2)
            m_conditions.push_back({fn::Table(c.args[i], c.cells), fn::Criterion(c.args[i + 1])});
    }
    bool sameShape(const fn::Table& t) const {
        return std::all_of(m_conditions.begin(), m_conditions.end(), [&](const Condition& k) {
            return k.table.rows() == t.rows() && k.table.cols() == t.cols();
        });
    }
    bool holdsAt(int r, int c, std::size_t skip = SIZE_MAX) const {
        for (std::size_t i = 0; i < m_conditions.size(); ++i)
            if (i != skip && !m_conditions[i].criterion.matches(m_conditions[i].table.at(r, c)))
                return false;
        return true;
    }
    const std::vector<Condition>& conditions() const { return m_conditions; }

private:
    std::vector<Condition> m_conditions;
};

// Counts the places where every condition holds.
double countWhere(const ConditionSet& set) {
    const auto& conditions = set.conditions();
    auto driver = std::find_if(conditions.begin(), conditions.end(),
                               [](const Condition& k) { return !k.criterion.matchesEmpty(); });
    double count = 0;
    if (driver != conditions.end()) {
        std::size_t skip = static_cast<std::size_t>(driver - conditions.begin());
        driver->table.forEachFilled([&](int r, int c, const Value& v) {
            count += driver->criterion.matches(v) && set.holdsAt(r, c, skip);
            return true;
        });
        return count;
    }
    // Every criterion takes empty cells: each place has to be looked at.
    const fn::Table& t = conditions.front().table;
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            count += set.holdsAt(r, c);
    return count;
}

// The numbers of `values` at the places where the conditions hold; an
// error there is the result.
template <class Add> ErrorCode forEachMatch(const fn::Table& values, const ConditionSet& set, Add add) {
    ErrorCode failure = ErrorCode::None;
    values.forEachFilled([&](int r, int c, const Value& v) {
        if (v.type != Value::Type::Number && v.type != Value::Type::Error)
            return true;
        if (!set.holdsAt(r, c))
            return true;
        if (v.isError()) {
            failure = v.error;
            return false;
        }
        add(v.number);
        return true;
    });
    return failure;
}

// The value block of SUMIF and AVERAGEIF: the third argument's top-left
// cell with the shape of the criteria block, or that block itself.
Value valueBlock(FunctionCall& c, const fn::Table& criteria) {
    if (c.args.size() < 3)
        return c.args[0];
    const Value& v = c.args[2];
    if (v.type != Value::Type::Range)
        return v;
    CellRange r = v.range;
    r.col2 = r.col1 + criteria.cols() - 1;
    r.row2 = r.row1 + criteria.rows() - 1;
    return Value::fromRange(r);
}

enum class Aggregate { Sum, Average, Max, Min };

Value aggregate(const fn::Table& values, const ConditionSet& set, Aggregate kind) {
    if (!set.sameShape(values))
        return error(ErrorCode::Value);
    double sum = 0, best = kind == Aggregate::Max ? -std::numeric_limits<double>::infinity()
                                                  : std::numeric_limits<double>::infinity();
    long count = 0;
    ErrorCode failure = forEachMatch(values, set, [&](double x) {
        sum += x;
        best = kind == Aggregate::Max ? std::max(best, x) : std::min(best, x);
        ++count;
    });
    if (failure != ErrorCode::None)
        return error(failure);
    switch (kind) {
    case Aggregate::Sum:
        return Value::fromNumber(sum);
    case Aggregate::Average:
        return count ? Value::fromNumber(sum / count) : error(ErrorCode::Div0);
    default:
        return Value::fromNumber(count ? best : 0);
    }
}

// SUMIF(range; criterion; [sum range]) and AVERAGEIF.
Value singleCondition(FunctionCall& c, Aggregate kind) {
    ConditionSet set(c, 0);
    Value block = valueBlock(c, set.conditions().front().table);
    return aggregate(fn::Table(block, c.cells), set, kind);
}

// SUMIFS(values; range1; criterion1; ...) and its kin.
Value manyConditions(FunctionCall& c, Aggregate kind) {
    if (c.args.size() % 2 == 0)
        return error(ErrorCode::Value);
    ConditionSet set(c, 1);
    return aggregate(fn::Table(c.args[0], c.cells), set, kind);
}

Value countifFn(FunctionCall& c) { return Value::fromNumber(countWhere(ConditionSet(c, 0))); }

Value countifsFn(FunctionCall& c) {
    if (c.args.size() % 2)
        return error(ErrorCode::Value);
    ConditionSet set(c, 0);
    if (!set.sameShape(set.conditions().front().table))
        return error(ErrorCode::Value);
    return Value::fromNumber(countWhere(set));
}

Value sumifFn(FunctionCall& c) { return singleCondition(c, Aggregate::Sum); }
Value averageifFn(FunctionCall& c) { return singleCondition(c, Aggregate::Average); }
Value sumifsFn(FunctionCall& c) { return manyConditions(c, Aggregate::Sum); }
Value averageifsFn(FunctionCall& c) { return manyConditions(c, Aggregate::Average); }
Value maxifsFn(FunctionCall& c) { return manyConditions(c, Aggregate::Max); }
Value minifsFn(FunctionCall& c) { return manyConditions(c, Aggregate::Min); }

constexpr int kMany = 255;

const BuiltinFunction kFunctions[] = {
    {"AVERAGEIF", 2, 3, averageifFn, "RVR"},
    {"AVERAGEIFS", 3, kMany, averageifsFn, "RRV", 2},
    {"COUNTIF", 2, 2, countifFn, "RV"},
    {"COUNTIFS", 2, kMany, countifsFn, "RV", 2},
    {"MAXIFS", 3, kMany, maxifsFn, "RRV", 2},
    {"MINIFS", 3, kMany, minifsFn, "RRV", 2},
    {"SUMIF", 2, 3, sumifFn, "RVR"},
    {"SUMIFS", 3, kMany, sumifsFn, "RRV", 2},
};

} // namespace

std::span<const BuiltinFunction> conditionalFunctions() { return kFunctions; }

} // namespace grid
