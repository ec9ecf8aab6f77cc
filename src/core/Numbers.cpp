#include "core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The number of 15 significant digits nearest to x when that lies within two
// units of the last place: removes the noise that binary arithmetic on
// decimal steps leaves (0.1 * 3 gives 0.30000000000000004, 0.35 / 0.1 gives
// 3.4999999999999996) and keeps every other value as it is.
double decimalNeighbour(double x) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    double near = x;
    std::from_chars(buffer, written.ptr, near);
    const double ulp = std::fabs(std::nextafter(x, INFINITY) - x);
    return std::fabs(near - x) <= 2 * ulp ? near : x;
}

} // namespace

double ObjectExportRoundTo(double value, double step) {
    if (step == 0 || !std::isfinite(step) || !std::isfinite(value))
        return value;
    step = std::fabs(step);
    const double multiples = value / step;
    // Beyond 2^52 multiples every representable value is already a multiple.
    if (!std::isfinite(multiples) || std::fabs(multiples) >= 0x1p52)
        return value;
    return decimalNeighbour(std::round(decimalNeighbour(multiples)) * step);
}

void ObjectExportSort(double* keys, int* items, int count) {
    if (count <= 1)
        return;
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Keys that are not numbers go last, so the order stays a strict weak one.
    std::stable_sort(order.begin(), order.end(), [keys](int a, int b) {
        if (std::isnan(keys[a]) || std::isnan(keys[b]))
            return !std::isnan(keys[a]) && std::isnan(keys[b]);
        return keys[a] < keys[b];
    });
    std::vector<double> sortedKeys;
    std::vector<int> sortedItems;
    for (int i : order) {
        sortedKeys.push_back(keys[i]);
        sortedItems.push_back(items[i]);
    }
    std::copy(sortedKeys.begin(), sortedKeys.end(), keys);
    std::copy(sortedItems.begin(), sortedItems.end(), items);
}
