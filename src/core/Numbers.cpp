#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

double ObjectExportRoundTo(double value, double step) {
    if (step == 0 || !std::isfinite(step))
        return value;
    step = std::fabs(step);
    return std::round(value / step) * step;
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
