/*
 * Computes lists of column and width pairs and leaves applying them to the caller. With no columns
 * the list is empty; otherwise the width left after any special columns is divided among the
 * remaining slots. Integer division drops the remainder, so the widths may add up to a few pixels
 * less than the area, and a share turns negative when the special widths exceed it.
 */
#include "spreadsheet/ColumnFit.h"

#include "platform/grid/CellRef.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace {

using grid::kHeader;

// Widths are worked out in 64 bits, so that no count or width a caller
// passes overflows, and set as the nearest int.
int toPixels(long long width) { return static_cast<int>(std::clamp<long long>(width, INT_MIN, INT_MAX)); }

int shareOf(long long rest, long long slots) { return toPixels(slots > 0 ? rest / slots : rest); }

// Adds nothing when first is greater than last; callers rely on this, as with a single fixed
// column, where the range is 2 to 1.
void setRange(std::vector<ColumnWidth>& out, int first, int last, int pixels) {
    for (int c = first; c <= last; ++c)
        out.push_back({c, pixels});
}

} // namespace

std::vector<ColumnWidth> fitToWindowWidths(const FitArea& area, bool firstFixed, int fixed) {
    std::vector<ColumnWidth> out;
    const int c = area.columns;
    if (c <= 0)
        return out;
    int share = area.width / area.slots();
    // With 500 pixels, 4 columns and row headers the equal share is 100. A fixed width of 60 is
    // taken and the others get 440 / 4 = 110; a fixed width of 120 is above the share, so it is
    // ignored and all get 100.
    if (share < fixed || fixed <= 0) {
        setRange(out, 1, c, share);
    } else {
        share = shareOf(static_cast<long long>(area.width) - fixed, area.slots() - 1);
        if (firstFixed) {
            out.push_back({1, fixed});
            setRange(out, 2, c, share);
        } else {
            setRange(out, 1, c - 1, share);
            out.push_back({c, fixed});
        }
    }
    out.push_back({0, share});
    return out;
}

std::vector<ColumnWidth> fitByPercentWidths(const FitArea& area, int count, int percent) {
    std::vector<ColumnWidth> out;
    const int c = area.columns;
    if (c <= 0)
        return out;
    // Widened before the sign changes, because the negated INT_MIN does not fit in an int.
    const long long n = count < 0 ? -static_cast<long long>(count) : count;
    const double exact = n > 0 ? double(area.width) * percent / 100.0 / double(n) : 0.0;
    const int special = static_cast<int>(std::clamp<double>(exact, INT_MIN, INT_MAX));
    // With 400 pixels, 4 columns, no row headers, count 2 and 60 percent, the special columns get
    // 120 each and the others (400 - 240) / 2 = 80. A count of 0 makes special 0 and gives every
    // slot an equal share.
    const int others = shareOf(area.width - special * n, area.slots() - n);
    const int m = static_cast<int>(std::min<long long>(n, c));
    if (count > 0) {
        setRange(out, 1, m, special);
        setRange(out, m + 1, c, others);
    } else {
        setRange(out, c - m + 1, c, special);
        setRange(out, 1, c - m, others);
    }
    if (area.rowHeaders)
        out.push_back({0, others});
    return out;
}

std::vector<ColumnWidth> fitAroundFixedWidths(const FitArea& area, int column, int width) {
    std::vector<ColumnWidth> out;
    const int c = area.columns;
    if (c <= 0)
        return out;
    if (column == kHeader)
        column = 0;
    const int share = shareOf(static_cast<long long>(area.width) - width, area.slots() - 1);
    if (column >= 0 && column <= c)
        out.push_back({column, width});
    for (int i = 1; i <= c; ++i)
        if (i != column)
            out.push_back({i, share});
    if (column != 0 && area.rowHeaders)
        out.push_back({0, share});
    return out;
}

std::vector<ColumnWidth> fitFixedListWidths(const FitArea& area, const AcArray<int>& columns,
                                            const AcArray<int>& widths) {
    std::vector<ColumnWidth> out;
    const int c = area.columns;
    if (c <= 0)
        return out;
    const int n = std::min(columns.length(), widths.length());
    long long reserved = 0;
    for (int i = 0; i < n; ++i)
        reserved += widths[i];
    // Where each column is first found in the list, the header column as 0.
    std::unordered_map<int, int> firstAt;
    firstAt.reserve(static_cast<std::size_t>(columns.length()));
    // try_emplace keeps an existing entry, so for a column listed twice the first position decides
    // its width.
    for (int i = 0; i < columns.length(); ++i)
        firstAt.try_emplace(columns[i] == kHeader ? 0 : columns[i], i);
    auto position = [&](int index) {
        auto it = firstAt.find(index);
        return it == firstAt.end() ? -1 : it->second;
    };
    std::vector<int> indices;
    if (area.rowHeaders)
        indices.push_back(0);
    for (int i = 1; i <= c; ++i)
        indices.push_back(i);
    std::vector<int> positions;
    positions.reserve(indices.size());
    for (int index : indices)
        positions.push_back(position(index));
    // With 600 pixels, 4 columns, no row headers and widths 100 and 200 for columns 2 and 3,
    // columns 1 and 4 get 300 / 2 = 150 each. When the list has as many entries as there are
    // slots, unlisted columns are left out of the result.
    if (area.slots() > n) {
        const int share = shareOf(area.width - reserved, area.slots() - n);
        for (std::size_t i = 0; i < indices.size(); ++i)
            if (positions[i] < 0)
                out.push_back({indices[i], share});
    }
    // The column list may be longer than the width list; a column whose position has no width gets
    // no entry at all.
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (positions[i] >= 0 && positions[i] < widths.length())
            out.push_back({indices[i], widths[positions[i]]});
    return out;
}
