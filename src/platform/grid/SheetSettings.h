#pragma once
// The control-wide switches of a sheet: boolean options by number, the
// numbered settings A to D, action keys, and the look of selection, tips
// and alternating colours. The meaning of each number is listed in
// docs/spreadsheet-control.md; the model acts on options 7 and 12 itself,
// the view on the others.

#include "platform/grid/CellStyle.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <utility>

namespace grid {

enum Option : int {
    kOptResizeColumns = 0,
    kOptColumnHeaders = 3,
    kOptRowHeaders = 4,
    kOptAutoRecalc = 7,
    kOptRedraw = 8,
    kOptHorizontalScrollBar = 10,
    kOptVerticalScrollBar = 11,
    kOptFormulaEntry = 12,
    kOptHighlightSelection = 13,
    kOptResizeRows = 18,
    kOptSelectTextOnEdit = 20,
    kOptArrowsLeaveEdit = 21,
    kOptTabMoves = 22,
    kOptSkipLocked = 25,
    kOptDragBlocks = 26,
    kOptChanged = 30,
    kOptFocusFrame = 32,
    kOptClipboardKeys = 34,
    kOptionCount = 64,
};

enum class Setting : int { A = 0, B = 1, C = 2, D = 3 };

struct ActionKey {
    int key = 0;       // virtual key code; 0 is no key
    int modifiers = 0; // 1 shift, 2 ctrl, 4 alt
    friend bool operator==(const ActionKey&, const ActionKey&) = default;
};

enum Action : int { kActionClear = 0, kActionEdit = 1, kActionDropDown = 2, kActionCount = 3 };

struct ColorPair {
    std::uint32_t first = 0xFFFFFF;
    std::uint32_t second = 0xFFFFFF;
    friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

struct TextTip {
    int status = 0; // 0 off, 1 on for cells whose text does not fit
    int delay = 500;
    Font font;
    std::uint32_t backColor = 0x80000018;
    std::uint32_t foreColor = 0x80000017;
    friend bool operator==(const TextTip&, const TextTip&) = default;
};

class SheetSettings {
public:
    SheetSettings();

    bool option(int number) const;
    // False for a number outside 0..63.
    bool setOption(int number, bool on);
    std::pair<int, int> setting(Setting which) const { return m_settings[static_cast<int>(which)]; }
    void setSetting(Setting which, int first, int second = 0) {
        m_settings[static_cast<int>(which)] = {first, second};
    }
    ActionKey actionKey(int action) const;
    bool setActionKey(int action, ActionKey key);

    ColorPair selectionColors;  // background, text
    int appearance = 0;
    int backColorStyle = 0;
    ColorPair colorPairA;
    ColorPair colorPairB;
    TextTip textTip;

    std::uint64_t optionBits() const { return m_options.to_ullong(); }
    void setOptionBits(std::uint64_t bits) { m_options = std::bitset<kOptionCount>(bits); }
    friend bool operator==(const SheetSettings&, const SheetSettings&) = default;

private:
    std::bitset<kOptionCount> m_options;
    std::array<std::pair<int, int>, 4> m_settings{};
    std::array<ActionKey, kActionCount> m_actionKeys{};
};

} // namespace grid
