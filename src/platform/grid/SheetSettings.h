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

// Setting A: where the active cell goes when Enter ends an edit.
enum EnterAction : int {
    kEnterStays = 0,
    kEnterMovesUp = 1,
    kEnterMovesDown = 2,
    kEnterMovesLeft = 3,
    kEnterMovesRight = 4,
    kEnterMovesNext = 5,
};

// Setting B: what the user may do with the cells.
enum OperationMode : int {
    kModeNormal = 0,
    kModeReadOnly = 1,
    kModeSingleRowSelection = 2,
    kModeReadOnlyList = 3,
};

// Setting C: the style of the grid lines, and the colour that means the
// standard grey.
enum GridLineStyle : int { kGridLinesNone = 0, kGridLinesSolid = 1, kGridLinesDotted = 2 };
inline constexpr int kGridLinesGrey = -1;

// The frame of the grid window.
enum Appearance : int { kAppearanceFlat = 0, kAppearanceSunken = 1, kAppearanceNoFrame = 2 };

// Whether a cell's own background covers its grid lines.
enum BackColorStyle : int { kLinesOverBackColor = 0, kBackColorOverLines = 1 };

// Action keys: a virtual key code (kNoKey for none) and the modifier bits.
inline constexpr int kNoKey = 0;
enum KeyModifierBit : int { kKeyShift = 1, kKeyCtrl = 2, kKeyAlt = 4 };

struct ActionKey {
    int key = kNoKey;  // virtual key code
    int modifiers = 0; // KeyModifierBit bits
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
    int appearance = kAppearanceFlat;
    int backColorStyle = kLinesOverBackColor;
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
