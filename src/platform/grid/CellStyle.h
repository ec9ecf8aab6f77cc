#pragma once
// The format of a cell, row, column or the whole sheet: each property is
// either set or left to the layer below (cell over row over column over
// sheet). Colours are 0xBBGGRR values; values with the top bit set
// (0x800000nn) name a system colour the view resolves.

#include "platform/grid/CellType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace grid {

struct Font {
    std::wstring face = L"Tahoma";
    int height = 15;   // pixels
    int weight = 400;  // 700 is bold
    bool italic = false;
    bool underline = false;
    int charSet = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

enum BorderEdge : int { kBorderLeft = 1, kBorderRight = 2, kBorderTop = 4, kBorderBottom = 8 };
enum BorderLine : int { kBorderNone = 0, kBorderSolid = 1, kBorderDash = 2, kBorderFineDots = 6 };

struct Border {
    int edges = 0;     // BorderEdge bits
    int style = 0;     // a BorderLine
    std::uint32_t color = 0;
    friend bool operator==(const Border&, const Border&) = default;
};

enum class StyleProperty : std::uint8_t { Type, Locked, Font, BackColor, ForeColor, Border };

struct CellStyle {
    std::optional<CellType> type;
    std::optional<bool> locked;
    std::optional<Font> font;
    std::optional<std::uint32_t> backColor;
    std::optional<std::uint32_t> foreColor;
    std::optional<Border> border;

    bool has(StyleProperty p) const;
    void reset(StyleProperty p);
    // Sets in this style every property that `patch` sets.
    void merge(const CellStyle& patch);
    bool isEmpty() const;
    std::size_t hash() const;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

} // namespace grid
