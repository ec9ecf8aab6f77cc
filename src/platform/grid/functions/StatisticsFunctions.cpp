// Statistics: counts, averages, extremes, spread, order statistics and
// ranks.

#include "platform/grid/functions/FunctionArgs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace grid {

namespace {

using fn::error;

Value averageFn(FunctionCall& c) {
    double sum = 0;
    long count = 0;
    fn::NumberWalk walk;
    if (!fn::forEachNumber(c, c.args, walk, [&](double x) {
            sum += x;
            ++count;
        }))
        return error(walk.error);
    // With no numbers there is no mean, so the result is #DIV/0!, where MAX and MIN give 0.
    return count ? Value::fromNumber(sum / count) : error(ErrorCode::Div0);
}

Value extreme(FunctionCall& c, bool isMax) {
    // Starting from the infinity at the opposite end lets the first number replace it whatever its
    // size, so negative numbers need no special case.
    double best = isMax ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    bool any = false;
    fn::NumberWalk walk;
    if (!fn::forEachNumber(c, c.args, walk, [&](double x) {
            best = isMax ? std::max(best, x) : std::min(best, x);
            any = true;
        }))
        return error(walk.error);
    // The flag keeps the starting infinity from becoming the result when no number was met.
    return Value::fromNumber(any ? best : 0);
}

Value maxFn(FunctionCall& c) { return extreme(c, true); }
Value minFn(FunctionCall& c) { return extreme(c, false); }

// COUNT counts numbers: in blocks and arrays the cells that hold one, and
// arguments that are numbers, booleans or numeric texts.
Value countFn(FunctionCall& c) {
    long count = 0;
    fn::NumberWalk walk;
    // Errors must not end the count, so the walk is told to pass over them and its result is not
    // examined.
    walk.skipErrors = true;
    fn::forEachNumber(c, c.args, walk, [&](double) { ++count; });
    return Value::fromNumber(static_cast<double>(count));
}

// COUNTA counts what is not empty, errors and empty texts included.
Value countaFn(FunctionCall& c) {
    long count = 0;
    for (const Value& arg : c.args) {
        if (arg.type == Value::Type::Range || arg.type == Value::Type::Array)
            fn::Table(arg, c.cells).forEachFilled([&](int, int, const Value& v) {
                // Adds 1 or 0. The type is tested even for cells the walk regards as filled, and
                // an empty text counts because its type is Text.
                count += v.type != Value::Type::Empty;
                return true;
            });
        else
            count += arg.type != Value::Type::Empty;
    }
    return Value::fromNumber(static_cast<double>(count));
}

Value countblankFn(FunctionCall& c) {
    fn::Table t(c.args[0], c.cells);
    long long filled = 0;
    t.forEachFilled([&](int, int, const Value& v) {
        // A cell holding an empty text counts as blank here, though COUNTA counts it as filled.
        // Blanks are found by subtraction, so empty cells need no visit: 10 cells with 4 filled,
        // one of them with an empty text, give 10 - 3 = 7.
        filled += !(v.type == Value::Type::Empty || (v.type == Value::Type::Text && v.text.empty()));
        return true;
    });
    return Value::fromNumber(static_cast<double>(t.size() - filled));
}

Value medianFn(FunctionCall& c) {
    std::vector<double> xs;
    Value failure;
    if (!fn::collectNumbers(c, c.args, xs, failure))
        return failure;
    if (xs.empty())
        return error(ErrorCode::Num);
    std::size_t mid = xs.size() / 2;
    // A full sort is not needed: this puts the right value at mid and nothing larger before it.
    // For an even count the lower middle value is therefore the largest of the front part. From 4,
    // 1, 3, 2 the upper is 3, the lower is 2 and the median 2.5.
    std::nth_element(xs.begin(), xs.begin() + mid, xs.end());
    double upper = xs[mid];
    if (xs.size() % 2)
        return Value::fromNumber(upper);
    double lower = *std::max_element(xs.begin(), xs.begin() + mid);
    return Value::fromNumber((lower + upper) / 2);
}

// The most frequent number; of equally frequent ones the first met.
Value modeFn(FunctionCall& c) {
    std::vector<double> xs;
    Value failure;
    if (!fn::collectNumbers(c, c.args, xs, failure))
        return failure;
    std::map<double, int> counts;
    for (double x : xs)
        ++counts[x];
    // Starting at 1 means a number has to occur at least twice to become the mode; if none does,
    // the result is #N/A.
    int best = 1;
    double mode = 0;
    // Walks the numbers in their given order and not the map, which is sorted. With the strict
    // comparison, 5, 3, 3, 5 gives 5, the first met of the two.
    for (double x : xs)
        if (counts[x] > best) {
            best = counts[x];
            mode = x;
        }
    return best > 1 ? Value::fromNumber(mode) : error(ErrorCode::NA);
}

// Variance about the mean, computed in two passes for accuracy; `sample`
// divides by n - 1.
Value variance(FunctionCall& c, bool sample, bool root) {
    std::vector<double> xs;
    Value failure;
    if (!fn::collectNumbers(c, c.args, xs, failure))
        return failure;
    std::size_t n = xs.size();
    // Guards both divisors: the mean needs one number, and n - 1 needs two.
    if (n == 0 || (sample && n < 2))
        return error(ErrorCode::Div0);
    double mean = 0;
    for (double x : xs)
        mean += x;
    mean /= static_cast<double>(n);
    double squares = 0;
    for (double x : xs)
        squares += (x - mean) * (x - mean);
    // For 2, 4 and 6 the mean is 4 and the squares add up to 8, so the sample variance is 8 / 2 =
    // 4 and that of the population 8 / 3.
    double v = squares / static_cast<double>(sample ? n - 1 : n);
    return Value::fromNumber(root ? std::sqrt(v) : v);
}

Value stdevFn(FunctionCall& c) { return variance(c, true, true); }
Value stdevpFn(FunctionCall& c) { return variance(c, false, true); }
Value varFn(FunctionCall& c) { return variance(c, true, false); }
Value varpFn(FunctionCall& c) { return variance(c, false, false); }

Value kth(FunctionCall& c, bool largest) {
    std::vector<double> xs;
    Value failure;
    double k = 0;
    // Collects from the first argument alone; the second is the position and must not join the
    // numbers.
    if (!fn::collectNumbers(c, c.args.first(1), xs, failure) || !fn::number(c.args[1], k, failure))
        return failure;
    // A fractional position goes up to the next whole one, 1.2 to 2, while the small reduction
    // keeps a 2 with rounding error from becoming 3.
    k = std::ceil(k - 1e-12);
    // Also catches a block without numbers, since k is then above the size of 0, so the iterator
    // below points at an element.
    if (k < 1 || k > static_cast<double>(xs.size()))
        return error(ErrorCode::Num);
    // Positions count from 1, and equal numbers take a position each: in 5, 5, 3 the second
    // largest is 5.
    auto at = xs.begin() + static_cast<long>(k) - 1;
    if (largest)
        std::nth_element(xs.begin(), at, xs.end(), std::greater<double>());
    else
        std::nth_element(xs.begin(), at, xs.end());
    return Value::fromNumber(*at);
}

Value largeFn(FunctionCall& c) { return kth(c, true); }
Value smallFn(FunctionCall& c) { return kth(c, false); }

// RANK of a number among the numbers of a block: 1 for the largest (order
// 0) or the smallest (any other order); equal numbers share a rank.
Value rankFn(FunctionCall& c) {
    double x = 0, order = 0;
    Value failure;
    if (!fn::number(c.args[0], x, failure) || !fn::number(c, 2, 0, order, failure))
        return failure;
    // The numbers to rank among must come as a block or an array. A single value is #VALUE!, but
    // an error is passed on with its own code.
    if (!c.args[1].isReference() && !c.args[1].isArray())
        return error(c.args[1].isError() ? c.args[1].error : ErrorCode::Value);
    std::vector<double> xs;
    if (!fn::collectNumbers(c, c.args.subspan(1, 1), xs, failure))
        return failure;
    bool found = false;
    long before = 0;
    for (double y : xs) {
        found = found || y == x;
        // Counts the numbers strictly ahead of x. Among 10, 8, 8, 5 one number is ahead of 8, so
        // both share rank 2, and 5 has rank 4. A number that is not in the block has no rank and
        // gives #N/A.
        before += order == 0 ? y > x : y < x;
    }
    return found ? Value::fromNumber(static_cast<double>(before + 1)) : error(ErrorCode::NA);
}

constexpr int kMany = 255;

// COUNT and COUNTA accept no arguments at all; their loops then do nothing and the result is 0.
// LARGE, SMALL and RANK read their second argument without a size check and rely on the least
// count of 2.
const BuiltinFunction kFunctions[] = {
    {"AVERAGE", 1, kMany, averageFn, "R"},
    {"COUNT", 0, kMany, countFn, "R"},
    {"COUNTA", 0, kMany, countaFn, "R"},
    {"COUNTBLANK", 1, 1, countblankFn, "R"},
    {"LARGE", 2, 2, largeFn, "RV"},
    {"MAX", 1, kMany, maxFn, "R"},
    {"MEDIAN", 1, kMany, medianFn, "R"},
    {"MIN", 1, kMany, minFn, "R"},
    {"MODE", 1, kMany, modeFn, "R"},
    {"RANK", 2, 3, rankFn, "VRV"},
    {"SMALL", 2, 2, smallFn, "RV"},
    {"STDEV", 1, kMany, stdevFn, "R"},
    {"STDEVP", 1, kMany, stdevpFn, "R"},
    {"VAR", 1, kMany, varFn, "R"},
    {"VARP", 1, kMany, varpFn, "R"},
};

} // namespace

// Refers to the static table above, which lasts for the whole run, and takes its length from the
// array, so a new row needs no other change.
std::span<const BuiltinFunction> statisticsFunctions() { return kFunctions; }

} // namespace grid
