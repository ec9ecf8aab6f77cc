// Unit conversion for the quantities of structural work: lengths, masses,
// forces, pressures and angles.

#include "platform/grid/functions/FunctionArgs.h"

#include <numbers>
#include <optional>

namespace grid {

namespace {

using fn::error;

// A conversion is allowed only between two units of one quantity; this tag is what keeps "lbm" and
// "lbf" apart.
enum class Quantity { Length, Mass, Force, Pressure, Angle };

struct Unit {
    // Matched exactly, case included: "Pica" is a 72nd of an inch and "pica" a 6th.
    std::string_view name;
    Quantity quantity;
    double factor; // in the quantity's base unit (metre, gram, newton, pascal, radian)
    bool metric;   // takes the SI prefixes
};

// Metres in an inch; the foot, yard, ell and picas are built on it, so 12 * 0.0254 makes the foot
// 0.3048.
constexpr double kInch = 0.0254;

// A factor alone defines a unit here, with no offset, so a scale whose zero lies elsewhere would
// not fit. A new name takes precedence over a prefixed unit spelled the same way, so it has to be
// checked against those.
const Unit kUnits[] = {
    {"m", Quantity::Length, 1, true},
    {"mi", Quantity::Length, 1609.344, false},
    {"Nmi", Quantity::Length, 1852, false},
    {"in", Quantity::Length, kInch, false},
    {"ft", Quantity::Length, 12 * kInch, false},
    {"yd", Quantity::Length, 36 * kInch, false},
    {"ang", Quantity::Length, 1e-10, true},
    {"ell", Quantity::Length, 45 * kInch, false},
    {"ly", Quantity::Length, 9460730472580800.0, true},
    {"parsec", Quantity::Length, 30856775814671900.0, true},
    {"pc", Quantity::Length, 30856775814671900.0, true},
    {"Picapt", Quantity::Length, kInch / 72, false},
    {"Pica", Quantity::Length, kInch / 72, false},
    {"pica", Quantity::Length, kInch / 6, false},
    {"survey_mi", Quantity::Length, 1609.3472186944373, false},
    {"g", Quantity::Mass, 1, true},
    {"sg", Quantity::Mass, 14593.902937206364, false},
    {"lbm", Quantity::Mass, 453.59237, false},
    {"u", Quantity::Mass, 1.66053906660e-24, true},
    {"ozm", Quantity::Mass, 28.349523125, false},
    {"grain", Quantity::Mass, 0.06479891, false},
    {"cwt", Quantity::Mass, 45359.237, false},
    {"shweight", Quantity::Mass, 45359.237, false},
    {"uk_cwt", Quantity::Mass, 50802.34544, false},
    {"lcwt", Quantity::Mass, 50802.34544, false},
    {"hweight", Quantity::Mass, 50802.34544, false},
    {"stone", Quantity::Mass, 6350.29318, false},
    {"ton", Quantity::Mass, 907184.74, false},
    {"uk_ton", Quantity::Mass, 1016046.9088, false},
    {"LTON", Quantity::Mass, 1016046.9088, false},
    {"brton", Quantity::Mass, 1016046.9088, false},
    {"N", Quantity::Force, 1, true},
    {"dyn", Quantity::Force, 1e-5, true},
    {"dy", Quantity::Force, 1e-5, true},
    {"lbf", Quantity::Force, 4.4482216152605, false},
    {"pond", Quantity::Force, 0.00980665, true},
    {"Pa", Quantity::Pressure, 1, true},
    {"p", Quantity::Pressure, 1, true},
    {"atm", Quantity::Pressure, 101325, true},
    {"at", Quantity::Pressure, 101325, true},
    {"mmHg", Quantity::Pressure, 133.322, true},
    {"psi", Quantity::Pressure, 6894.757293168361, false},
    {"Torr", Quantity::Pressure, 133.32236842105263, false},
    {"rad", Quantity::Angle, 1, false},
    {"deg", Quantity::Angle, std::numbers::pi / 180, false},
    {"grad", Quantity::Angle, std::numbers::pi / 200, false},
    {"arcmin", Quantity::Angle, std::numbers::pi / 10800, false},
    {"arcsec", Quantity::Angle, std::numbers::pi / 648000, false},
    {"rev", Quantity::Angle, 2 * std::numbers::pi, false},
};

struct Prefix {
    std::string_view name;
    double factor;
};

const Prefix kPrefixes[] = {
    {"da", 1e1}, {"Y", 1e24}, {"Z", 1e21}, {"E", 1e18}, {"P", 1e15}, {"T", 1e12}, {"G", 1e9},
    {"M", 1e6},  {"k", 1e3},  {"h", 1e2},  {"e", 1e1},  {"d", 1e-1}, {"c", 1e-2}, {"m", 1e-3},
    {"u", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15}, {"a", 1e-18}, {"z", 1e-21}, {"y", 1e-24},
};

// A name worked out, with its prefix already multiplied into the factor.
struct Resolved {
    Quantity quantity;
    double factor;
};

std::optional<Resolved> resolve(std::string_view name) {
    // A whole name wins over any reading with a prefix.
    for (const Unit& u : kUnits)
        if (u.name == name)
            return Resolved{u.quantity, u.factor};
    for (const Prefix& p : kPrefixes) {
        // substr stops at the end of a short name, so a name shorter than the prefix just fails to
        // match.
        if (name.substr(0, p.name.size()) != p.name)
            continue;
        std::string_view rest = name.substr(p.name.size());
        // A prefix that leads nowhere does not end the search: "datm" fails as "da" and "tm", then
        // resolves as "d" and "atm" with 101325 * 0.1 = 10132.5. Units without the metric flag are
        // passed over, so "kft" stays unknown.
        for (const Unit& u : kUnits)
            if (u.metric && u.name == rest)
                return Resolved{u.quantity, u.factor * p.factor};
    }
    return std::nullopt;
}

Value convertFn(FunctionCall& c) {
    double x = 0;
    std::string from, to;
    Value failure;
    if (!fn::number(c.args[0], x, failure) || !fn::utf8(c.args[1], from, failure) || !fn::utf8(c.args[2], to, failure))
        return failure;
    auto a = resolve(from), b = resolve(to);
    // An unknown name and a mismatch such as "kg" to "N" give the same NA.
    if (!a || !b || a->quantity != b->quantity)
        return error(ErrorCode::NA);
    // The value goes through the base unit: 3 ft to in is 3 * 0.3048 / 0.0254 = 36.
    return Value::fromNumber(x * a->factor / b->factor);
}

const BuiltinFunction kFunctions[] = {
    {"CONVERT", 3, 3, convertFn},
};

} // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const BuiltinFunction> engineeringFunctions() { return kFunctions; }

} // namespace grid
