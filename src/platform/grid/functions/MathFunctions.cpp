// Mathematics and trigonometry: the elementary functions, rounding, whole
// number arithmetic, sums and products, and random numbers.

#include "platform/grid/functions/FunctionArgs.h"

#include "platform/grid/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grid {

namespace {

using fn::error;

// The wrapped function is a template argument, so each instance is a plain function with the
// signature the table stores and carries no state. When the argument does not convert, the failure
// filled in by fn::number is the result and F is not called.
template <double (*F)(double)> Value unary(FunctionCall& c) {
    double x = 0;
    Value failure;
    if (!fn::number(c.args[0], x, failure))
        return failure;
    return Value::fromNumber(F(x));
}

// A function defined on part of the line: outside it is #NUM!.
template <double (*F)(double), bool (*Defined)(double)> Value partial(FunctionCall& c) {
    double x = 0;
    Value failure;
    if (!fn::number(c.args[0], x, failure))
        return failure;
    // The domain is tested before F runs, so the logarithm of 0 or the root of -1 is reported as
    // #NUM! and not computed into an infinity or a NaN.
    return Defined(x) ? Value::fromNumber(F(x)) : error(ErrorCode::Num);
}

// Converts from left to right and stops at the first failure, so an error in the first argument
// wins over one in the second. Callers must have at least two arguments and must not use a or b
// after a false result.
bool twoNumbers(FunctionCall& c, double& a, double& b, Value& failure) {
    return fn::number(c.args[0], a, failure) && fn::number(c.args[1], b, failure);
}

double absolute(double x) { return std::fabs(x); }
// INT goes towards minus infinity: -2.5 gives -3, where TRUNC gives -2.
double floorOf(double x) { return std::floor(x); }
double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }
double arcSine(double x) { return std::asin(x); }
double arcCosine(double x) { return std::acos(x); }
double arcTangent(double x) { return std::atan(x); }
double sineH(double x) { return std::sinh(x); }
double cosineH(double x) { return std::cosh(x); }
double tangentH(double x) { return std::tanh(x); }
double arcSineH(double x) { return std::asinh(x); }
double arcCosineH(double x) { return std::acosh(x); }
double arcTangentH(double x) { return std::atanh(x); }
double toRadians(double x) { return x * std::numbers::pi / 180; }
double toDegrees(double x) { return x * 180 / std::numbers::pi; }
double exponential(double x) { return std::exp(x); }
double naturalLog(double x) { return std::log(x); }
double log10Of(double x) { return std::log10(x); }
double squareRoot(double x) { return std::sqrt(x); }
// Zero of either sign gives 0, since neither comparison holds for it.
double signOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
// Paired with notZero in the table, because tan(0) is 0 and the division would have no finite
// result.
double cotangent(double x) { return 1 / std::tan(x); }

// These tests are the domains handed to partial. Whether an end belongs to the domain matters: arc
// sine and arc cosine are defined at -1 and 1, while the inverse hyperbolic tangent is infinite
// there and so uses the open interval of insideUnit.
bool unitInterval(double x) { return x >= -1 && x <= 1; }
bool positive(double x) { return x > 0; }
bool notNegative(double x) { return x >= 0; }
bool atLeastOne(double x) { return x >= 1; }
bool insideUnit(double x) { return x > -1 && x < 1; }
bool notZero(double x) { return x != 0; }

Value piFn(FunctionCall&) { return Value::fromNumber(std::numbers::pi); }

Value atan2Fn(FunctionCall& c) {
    // The arguments come as x, then y, the reverse of std::atan2, which is why they are swapped in
    // the call below. ATAN2(0, 1) is the angle of the point x = 0, y = 1, a quarter turn.
    double x = 0, y = 0;
    Value failure;
    if (!twoNumbers(c, x, y, failure))
        return failure;
    // The origin has no angle, but std::atan2 would return a number for it, so it is caught here.
    if (x == 0 && y == 0)
        return error(ErrorCode::Div0);
    return Value::fromNumber(std::atan2(y, x));
}

Value logFn(FunctionCall& c) {
    double x = 0, base = 10;
    Value failure;
    // A missing base is taken as 10.
    if (!fn::number(c.args[0], x, failure) || !fn::number(c, 1, 10, base, failure))
        return failure;
    if (x <= 0 || base <= 0)
        return error(ErrorCode::Num);
    // The logarithm of 1 is 0 and would be the divisor below. This is tested after the domain
    // check, so LOG(-1, 1) is #NUM! and not #DIV/0!.
    if (base == 1)
        return error(ErrorCode::Div0);
    return Value::fromNumber(std::log(x) / std::log(base));
}

Value powerFn(FunctionCall& c) {
    double a = 0, b = 0;
    Value failure;
    if (!twoNumbers(c, a, b, failure))
        return failure;
    // Zero to a negative power is a division by zero. Zero to the power 0 passes this test, and
    // std::pow gives 1 for it.
    if (a == 0 && b < 0)
        return error(ErrorCode::Div0);
    return Value::fromNumber(std::pow(a, b));
}

Value modFn(FunctionCall& c) {
    double a = 0, b = 0;
    Value failure;
    if (!twoNumbers(c, a, b, failure))
        return failure;
    if (b == 0)
        return error(ErrorCode::Div0);
    // Rounding the quotient down gives the remainder the sign of the divisor: -7 and 3 give -7 + 9
    // = 2, and 7 and -3 give 7 - 9 = -2. The floor can fall one short when the quotient is
    // inexact: 0.3 / 0.1 comes out just under 3, the floor is 2 and the remainder is almost 0.1.
    // The step below turns that into 0.
    double r = a - b * std::floor(a / b);
    // A remainder within rounding of the divisor is none.
    if (std::fabs(r - b) < 1e-12 * std::fabs(b))
        r = 0;
    return Value::fromNumber(r);
}

Value quotientFn(FunctionCall& c) {
    double a = 0, b = 0;
    Value failure;
    if (!twoNumbers(c, a, b, failure))
        return failure;
    if (b == 0)
        return error(ErrorCode::Div0);
    // Truncates towards zero, unlike the floor in modFn: -7 and 2 give -3 here, while MOD works
    // with -4. The two results therefore do not add up to the dividend when the signs differ.
    return Value::fromNumber(std::trunc(a / b));
}

// --- Rounding ------------------------------------------------------------------

bool digitsArg(FunctionCall& c, std::size_t index, double& digits, Value& failure) {
    // A missing digits argument means 0, which is rounding to whole numbers.
    if (!fn::whole(c, index, 0, digits, failure))
        return false;
    // Keeps the powers of ten in scaled and unscaled finite, as 10^308 is the largest a double can
    // hold, and makes the callers' conversion to int valid for huge arguments.
    digits = std::clamp(digits, -308.0, 308.0);
    return true;
}

// x scaled by 10^digits, with a value within rounding of a whole number
// taken as that number, so that 0.1*3 rounds down to 0.3 and not 0.2.
double scaled(double x, int digits) {
    // Negative digits divide by a positive power instead of multiplying by a fraction such as
    // 0.01, which has no exact binary form. With digits -2, 1250 becomes 12.5.
    double s = digits >= 0 ? x * std::pow(10.0, digits) : x / std::pow(10.0, -digits);
    double nearest = std::round(s);
    // The tolerance grows with the size of s but does not fall below 1e-12, so it also works near
    // zero. 0.1*3 scaled by 10 is slightly above 3, and without this step ROUNDUP would make it 4
    // and return 0.4.
    if (std::fabs(s - nearest) <= 1e-12 * std::max(1.0, std::fabs(s)))
        s = nearest;
    return s;
}

// Undoes scaled and must choose its branch by the same test on digits, or the two would not
// cancel.
double unscaled(double s, int digits) { return digits >= 0 ? s / std::pow(10.0, digits) : s * std::pow(10.0, -digits); }

// Shared by the functions that round in one direction: the number is scaled so that the wanted
// digit becomes the units, mode makes it whole, and the scaling is undone. The mode receives a
// value already snapped to a near whole number, so it needs no tolerance of its own.
Value roundWith(FunctionCall& c, double (*mode)(double)) {
    double x = 0, digits = 0;
    Value failure;
    if (!fn::number(c.args[0], x, failure) || !digitsArg(c, 1, digits, failure))
        return failure;
    int d = static_cast<int>(digits);
    double s = scaled(x, d);
    double r = unscaled(mode(s), d);
    // A large number with many digits overflows when scaled, as 1e10 does with 308 digits. The
    // number itself is then the result, since it has no digits that far to the right to round.
    return Value::fromNumber(std::isfinite(r) ? r : x);
}

Value roundFn(FunctionCall& c) {
    double x = 0, digits = 0;
    Value failure;
    if (!fn::number(c.args[0], x, failure) || !digitsArg(c, 1, digits, failure))
        return failure;
    // Goes through NumberFormat::round and not roundWith. FIXED and DOLLAR round with the same
    // function, so they and ROUND agree on the last digit; a change to the rounding here alone
    // would part them.
    return Value::fromNumber(NumberFormat::round(x, static_cast<int>(digits)));
}

// Works on the magnitude and restores the sign, because std::ceil alone moves negative numbers
// towards zero: -2.1 must give -3, not -2.
double awayFromZero(double s) { return s < 0 ? -std::ceil(-s) : std::ceil(s); }
double towardZero(double s) { return std::trunc(s); }

Value roundUpFn(FunctionCall& c) { return roundWith(c, awayFromZero); }
Value roundDownFn(FunctionCall& c) { return roundWith(c, towardZero); }
// The same calculation as ROUNDDOWN, with the same optional digits.
Value truncFn(FunctionCall& c) { return roundWith(c, towardZero); }

// The multiple of `step` nearest to x in the given way, with quotients
// within rounding of a whole number taken as it.
double multiple(double x, double step, double (*mode)(double)) {
    // Callers must have ruled out a step of 0. Without the snapping below, 0.3 / 0.1 would come
    // out just under 3, and rounding down would give 0.2 for a number that already is a multiple
    // of 0.1.
    double q = x / step;
    double nearest = std::round(q);
    if (std::fabs(q - nearest) <= 1e-12 * std::max(1.0, std::fabs(q)))
        q = nearest;
    return mode(q) * step;
}

// std::round takes halves away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
double halfAwayFromZero(double q) { return std::round(q); }

Value mroundFn(FunctionCall& c) {
    double x = 0, step = 0;
    Value failure;
    if (!twoNumbers(c, x, step, failure))
        return failure;
    // A step of 0 gives 0 and returns before multiple would divide by it.
    if (step == 0)
        return Value::fromNumber(0);
    // The signs must agree, though 0 goes with any step. Two negative arguments have a positive
    // quotient: -7 and -2 give 3.5, which rounds to 4 and yields -8.
    if ((x > 0 && step < 0) || (x < 0 && step > 0))
        return error(ErrorCode::Num);
    return Value::fromNumber(multiple(x, step, halfAwayFromZero));
}

double up(double q) { return std::ceil(q); }
double down(double q) { return std::floor(q); }

// CEILING rounds up to a multiple of the significance; a negative number
// with a positive significance rounds towards zero, with a negative one
// away from it. A positive number with a negative significance is #NUM!.
Value ceilingFn(FunctionCall& c) {
    double x = 0, step = 0;
    Value failure;
    // The default significance depends on the sign of x, so x has to be converted first. It makes
    // CEILING(-2.5) use -1 and give -3, away from zero.
    if (!fn::number(c.args[0], x, failure) || !fn::number(c, 1, x < 0 ? -1 : 1, step, failure))
        return failure;
    if (x == 0 || step == 0)
        return Value::fromNumber(0);
    if (x > 0 && step < 0)
        return error(ErrorCode::Num);
    // A negative step comes with a negative x here, so both are mirrored, rounded as positives and
    // the result negated: -7 with -2 gives -8. With a step of 2 the quotient -3.5 goes up to -3,
    // giving -6.
    return Value::fromNumber(step < 0 ? -multiple(-x, -step, up) : multiple(x, step, up));
}

// FLOOR rounds down to a multiple; a negative number with a positive
// significance rounds away from zero, with a negative one towards it.
Value floorFn(FunctionCall& c) {
    double x = 0, step = 0;
    Value failure;
    // As in ceilingFn, the default takes the sign of x; here it makes FLOOR(-2.5) give -2.
    if (!fn::number(c.args[0], x, failure) || !fn::number(c, 1, x < 0 ? -1 : 1, step, failure))
        return failure;
    // Tested before the step, so FLOOR(0, 0) is 0 and not #DIV/0!. CEILING differs in returning 0
    // for a zero step whatever the number is.
    if (x == 0)
        return Value::fromNumber(0);
    if (step == 0)
        return error(ErrorCode::Div0);
    if (x > 0 && step < 0)
        return error(ErrorCode::Num);
    // With a step of 2, -7 has the quotient -3.5, which goes down to -4 and gives -8. With a step
    // of -2 the mirrored 3.5 goes down to 3 and gives -6.
    return Value::fromNumber(step < 0 ? -multiple(-x, -step, down) : multiple(x, step, down));
}

// Rounds the magnitude up to a whole number, moves it on by one if the parity is wrong, and puts
// the sign back, so both EVEN and ODD go away from zero. EVEN(-1.5) passes through 2 to -2, ODD(2)
// gives 3 and ODD(0) gives 1.
Value parityRound(FunctionCall& c, bool even) {
    double x = 0;
    Value failure;
    if (!fn::number(c.args[0], x, failure))
        return failure;
    // The small relative reduction keeps a number that rounding error left just above a whole one
    // from being pushed to the next.
    double a = std::ceil(std::fabs(x) - 1e-12 * std::fabs(x));
    bool isEven = std::fmod(a, 2) == 0;
    if (isEven != even)
        a += 1;
    if (!even && a == 0)
        a = 1;
    return Value::fromNumber(x < 0 ? -a : a);
}

Value evenFn(FunctionCall& c) { return parityRound(c, true); }
Value oddFn(FunctionCall& c) { return parityRound(c, false); }

// --- Whole numbers -------------------------------------------------------------

Value factFn(FunctionCall& c) {
    double n = 0;
    Value failure;
    if (!fn::whole(c.args[0], n, failure))
        return failure;
    // 170! is the largest factorial that fits in a double; the next one would be infinite.
    if (n < 0 || n > 170)
        return error(ErrorCode::Num);
    double f = 1;
    // Starts at 2, so 0 and 1 skip the loop and give 1.
    for (int i = 2; i <= n; ++i)
        f *= i;
    return Value::fromNumber(f);
}

double gcdOf(double a, double b) {
    // Euclid's algorithm on whole numbers held as doubles. The remainders are whole, so being
    // above 0.5 means not being zero. 12 and 8 go to 8 and 4, then to 4 and 0, and 4 is returned.
    // A b of 0 returns a unchanged.
    while (b > 0.5) {
        double r = std::fmod(a, b);
        a = b;
        b = r;
    }
    return a;
}

Value gcdLcm(FunctionCall& c, bool lcm) {
    // The starting values are neutral: the greatest common divisor of 0 and x is x, and the least
    // common multiple of 1 and x is x.
    double result = lcm ? 1 : 0;
    bool bad = false;
    fn::NumberWalk walk;
    fn::forEachNumber(c, c.args, walk, [&](double x) {
        x = std::trunc(x);
        // The upper limit is 2^53, beyond which doubles no longer hold every whole number and
        // remainders would lose their meaning. For the multiple, dividing by the common divisor
        // before multiplying keeps the intermediate small: 4 and 6 go through 4 / 2 * 6 = 12. Once
        // a zero is met, the multiple stays 0.
        if (x < 0 || x >= 9007199254740992.0)
            bad = true;
        else if (lcm)
            result = (x == 0 || result == 0) ? 0 : result / gcdOf(result, x) * x;
        else
            result = gcdOf(std::max(result, x), std::min(result, x));
    });
    // Checked before bad, so an error value among the arguments takes precedence over the #NUM! of
    // a number out of range, even if it comes later.
    if (walk.error != ErrorCode::None)
        return error(walk.error);
    return bad ? error(ErrorCode::Num) : Value::fromNumber(result);
}

Value gcdFn(FunctionCall& c) { return gcdLcm(c, false); }
Value lcmFn(FunctionCall& c) { return gcdLcm(c, true); }

Value combinFn(FunctionCall& c) {
    double n = 0, k = 0;
    Value failure;
    if (!fn::whole(c.args[0], n, failure) || !fn::whole(c.args[1], k, failure))
        return failure;
    if (n < 0 || k < 0 || k > n)
        return error(ErrorCode::Num);
    double r = 1;
    // Choosing k of n leaves n - k, so both have the same count and the smaller gives the shorter
    // loop: 50 of 52 needs two steps.
    k = std::min(k, n - k);
    // After step i, r is the number of ways to choose i of n - k + i, a whole number, because the
    // multiplication comes before the division. For 2 of 5, r is 4 and then 4 * 5 / 2 = 10. The
    // final rounding removes what large intermediates may have lost.
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return Value::fromNumber(std::round(r));
}

// --- Sums and products -----------------------------------------------------------

Value sumFn(FunctionCall& c) {
    double sum = 0;
    fn::NumberWalk walk;
    // A false result means the walk met an error, whose code is in walk.error; the partial sum is
    // then dropped. The other sums and products here use the same pattern.
    if (!fn::forEachNumber(c, c.args, walk, [&](double x) { sum += x; }))
        return error(walk.error);
    return Value::fromNumber(sum);
}

Value sumsqFn(FunctionCall& c) {
    double sum = 0;
    fn::NumberWalk walk;
    if (!fn::forEachNumber(c, c.args, walk, [&](double x) { sum += x * x; }))
        return error(walk.error);
    return Value::fromNumber(sum);
}

Value productFn(FunctionCall& c) {
    double product = 1;
    // Tells a real product from one with no factors. Without it, a block holding no numbers would
    // give the starting value 1 instead of 0.
    bool any = false;
    fn::NumberWalk walk;
    if (!fn::forEachNumber(c, c.args, walk, [&](double x) {
            product *= x;
            any = true;
        }))
        return error(walk.error);
    return Value::fromNumber(any ? product : 0);
}

// SUMPRODUCT multiplies the arrays element by element and adds the
// products; elements that are no numbers count as 0, and arrays of other
// shapes are #VALUE!. Blocks are walked by their filled cells only, so a
// whole column costs what its filled cells cost.
Value sumproductFn(FunctionCall& c) {
    std::vector<fn::Table> tables;
    for (const Value& arg : c.args) {
        // An argument that is itself an error is returned as it is, before its shape is looked at.
        if (arg.isError())
            return arg;
        tables.emplace_back(arg, c.cells);
        // Comparing with the first table is enough to make all shapes equal; the first one is
        // compared with itself and passes.
        if (tables.back().rows() != tables.front().rows() || tables.back().cols() != tables.front().cols())
            return error(ErrorCode::Value);
    }
    double sum = 0;
    ErrorCode failure = ErrorCode::None;
    // Cells empty in the first array are not visited, as their product is 0 whatever the others
    // hold. The callback returns false to end the walk at an error.
    tables.front().forEachFilled([&](int r, int col, const Value& first) {
        if (first.isError()) {
            failure = first.error;
            return false;
        }
        // A text or boolean makes the product 0, but the later arrays are still read so that an
        // error in them is noticed. {2,3} with {4,"x"} gives 2*4 + 3*0 = 8.
        double product = first.type == Value::Type::Number ? first.number : 0;
        for (std::size_t i = 1; i < tables.size(); ++i) {
            Value v = tables[i].at(r, col);
            if (v.isError()) {
                failure = v.error;
                return false;
            }
            product *= v.type == Value::Type::Number ? v.number : 0;
        }
        sum += product;
        return true;
    });
    // An error in a later array, where the first is empty, counts too.
    for (std::size_t i = 1; i < tables.size() && failure == ErrorCode::None; ++i)
        tables[i].forEachFilled([&](int, int, const Value& v) {
            // Runs when the first pass found no error. The walk and the loop around it both end at
            // the first error, so that one is reported and not overwritten by a later one.
            if (v.isError())
                failure = v.error;
            return failure == ErrorCode::None;
        });
    return failure != ErrorCode::None ? error(failure) : Value::fromNumber(sum);
}

// MMULT: the matrix product; both arrays must hold numbers only, and the
// first must have as many columns as the second has rows.
bool numericMatrix(const FunctionCall& c, const Value& v, Matrix& out, Value& failure) {
    // Handled apart from the elements below, so that an error passed as a whole argument is
    // returned unchanged.
    if (v.isError()) {
        failure = v;
        return false;
    }
    out = fn::Table(v, c.cells).toMatrix();
    for (const Value& e : out.values)
        if (e.type != Value::Type::Number) {
            // An error element keeps its own code; anything else that is not a number, an empty
            // element included, is #VALUE!.
            failure = error(e.isError() ? e.error : ErrorCode::Value);
            return false;
        }
    return true;
}

Value mmultFn(FunctionCall& c) {
    Matrix a, b;
    Value failure;
    if (!numericMatrix(c, c.args[0], a, failure) || !numericMatrix(c, c.args[1], b, failure))
        return failure;
    if (a.cols != b.rows)
        return error(ErrorCode::Value);
    // The result has the rows of the first and the columns of the second: 2 by 3 times 3 by 1
    // gives 2 by 1. Elements are read through .number without a test because numericMatrix has
    // already checked each one.
    Matrix product(a.rows, b.cols);
    for (int r = 0; r < a.rows; ++r)
        for (int k = 0; k < b.cols; ++k) {
            double sum = 0;
            for (int i = 0; i < a.cols; ++i)
                sum += a.at(r, i).number * b.at(i, k).number;
            product.at(r, k) = Value::fromNumber(sum);
        }
    return Value::fromArray(std::move(product));
}

// --- Random numbers --------------------------------------------------------------

Value randFn(FunctionCall& c) { return Value::fromNumber(c.cells.random()); }

Value randbetweenFn(FunctionCall& c) {
    double low = 0, high = 0;
    Value failure;
    if (!twoNumbers(c, low, high, failure))
        return failure;
    // The bounds move inwards to whole numbers: 1.2 and 3.9 allow 2 and 3. Bounds with no whole
    // number between them, such as 1.2 and 1.8, end up crossed and are #NUM!.
    low = std::ceil(low);
    high = std::floor(high);
    if (low > high)
        return error(ErrorCode::Num);
    // The + 1 makes the upper bound reachable. Between 2 and 3, a draw of 0.7 gives 2 + floor(1.4)
    // = 3. The result stays within the bounds as long as the draw is at least 0 and below 1.
    return Value::fromNumber(low + std::floor(c.cells.random() * (high - low + 1)));
}

constexpr int kMany = 255;

// The two numbers of a row are the least and the greatest count of arguments. The functions index
// c.args up to the least count without looking at its size, so lowering it in a row needs a change
// in the function too. Arguments beyond it are read through the fn overloads that take an index
// and a default. The rows of RAND and RANDBETWEEN carry kVolatile, as their results change without
// a change of arguments.
const BuiltinFunction kFunctions[] = {
    {"ABS", 1, 1, unary<absolute>},
    {"ACOS", 1, 1, partial<arcCosine, unitInterval>},
    {"ACOSH", 1, 1, partial<arcCosineH, atLeastOne>},
    {"ASIN", 1, 1, partial<arcSine, unitInterval>},
    {"ASINH", 1, 1, unary<arcSineH>},
    {"ATAN", 1, 1, unary<arcTangent>},
    {"ATAN2", 2, 2, atan2Fn},
    {"ATANH", 1, 1, partial<arcTangentH, insideUnit>},
    {"CEILING", 1, 2, ceilingFn},
    {"COMBIN", 2, 2, combinFn},
    {"COS", 1, 1, unary<cosine>},
    {"COSH", 1, 1, unary<cosineH>},
    {"COT", 1, 1, partial<cotangent, notZero>},
    {"DEGREES", 1, 1, unary<toDegrees>},
    {"EVEN", 1, 1, evenFn},
    {"EXP", 1, 1, unary<exponential>},
    {"FACT", 1, 1, factFn},
    {"FLOOR", 1, 2, floorFn},
    {"GCD", 1, kMany, gcdFn, "R"},
    {"INT", 1, 1, unary<floorOf>},
    {"LCM", 1, kMany, lcmFn, "R"},
    {"LN", 1, 1, partial<naturalLog, positive>},
    {"LOG", 1, 2, logFn},
    {"LOG10", 1, 1, partial<log10Of, positive>},
    {"MMULT", 2, 2, mmultFn, "F"},
    {"MOD", 2, 2, modFn},
    {"MROUND", 2, 2, mroundFn},
    {"ODD", 1, 1, oddFn},
    {"PI", 0, 0, piFn},
    {"POWER", 2, 2, powerFn},
    {"PRODUCT", 1, kMany, productFn, "R"},
    {"QUOTIENT", 2, 2, quotientFn},
    {"RADIANS", 1, 1, unary<toRadians>},
    {"RAND", 0, 0, randFn, "V", 1, kVolatile},
    {"RANDBETWEEN", 2, 2, randbetweenFn, "V", 1, kVolatile},
    {"ROUND", 1, 2, roundFn},
    {"ROUNDDOWN", 1, 2, roundDownFn},
    {"ROUNDUP", 1, 2, roundUpFn},
    {"SIGN", 1, 1, unary<signOf>},
    {"SIN", 1, 1, unary<sine>},
    {"SINH", 1, 1, unary<sineH>},
    {"SQRT", 1, 1, partial<squareRoot, notNegative>},
    {"SUM", 1, kMany, sumFn, "R"},
    {"SUMPRODUCT", 1, kMany, sumproductFn, "F"},
    {"SUMSQ", 1, kMany, sumsqFn, "R"},
    {"TAN", 1, 1, unary<tangent>},
    {"TANH", 1, 1, unary<tangentH>},
    {"TRUNC", 1, 2, truncFn},
};

} // namespace

// The span refers to the static array and copies nothing, so it stays valid for the whole run.
std::span<const BuiltinFunction> mathFunctions() { return kFunctions; }

} // namespace grid
