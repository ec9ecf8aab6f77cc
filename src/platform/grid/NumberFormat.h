#pragma once
// Text of number cells: fixed decimals with an optional thousands separator
// (',' between groups, '.' before decimals) and percent display.

#include <string>
#include <string_view>

namespace grid {

class NumberFormat {
public:
    // Rounds half away from zero to `digits` decimals (negative: tens,
    // hundreds ...), as written: 2.345 gives 2.35 although it is stored as
    // 2.34499999...
    static double round(double x, int digits);
    // Percent shows the value times 100 followed by '%'.
    static std::string fixed(double x, int decimals, bool separator, bool percent);
    // Accepts what fixed() writes and plain numbers; a percent text ("50%")
    // gives the fraction.
    static bool parse(std::string_view text, double& out);
};

} // namespace grid
