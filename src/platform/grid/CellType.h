#pragma once
// What kind of cell a cell is and how it edits and shows its value: built
// by one of the builders and applied to cells, rows, columns or the sheet.
// Type codes (typeCode) are the numbers callers read back; see
// docs/spreadsheet-control.md for the table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

enum class CellKind : std::uint8_t { Edit, StaticText, Number, Combo, CheckBox, Button };

enum TypeCode : int {
    kTypeEdit = 1,
    kTypeStatic = 2,
    kTypeCombo = 3,
    kTypeButton = 4,
    kTypeWholeNumber = 10,
    kTypeCheckBox = 12,
    kTypeNumber = 14,
    kTypeCurrency = 15,
    kTypePercent = 16,
};

// Style bits with a meaning in the model; the others are kept for the view.
enum TypeStyle : std::uint32_t {
    kComboEditable = 0x2,
    kNumberCurrency = 0x1,
    kNumberPercent = 0x2,
};

enum class CheckStates : std::uint8_t { Two = 2, Three = 3 };

// The letter case an edit cell gives what is typed into it.
enum TextCase : int { kCaseLower = 0, kCaseAsTyped = 1, kCaseUpper = 2 };

// A picture for a check box or button: an id the window layer resolves to
// a bitmap, and the picture's kind (the view's choice, e.g. 6 a bitmap).
struct Picture {
    std::int64_t id = 0;
    int kind = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

struct CellType {
    CellKind kind = CellKind::Edit;
    std::uint32_t style = 0;
    int maxLength = 0;  // edit: 0 is unlimited
    int charSet = 0;    // edit
    int textCase = kCaseAsTyped; // edit: a TextCase
    int decimals = 2;   // number
    double minimum = -1e300;
    double maximum = 1e300;
    bool separator = false;
    std::vector<std::wstring> items;  // combo
    std::wstring caption;             // check box, button
    std::array<Picture, 6> pictures{}; // check box: off, on, grey and their pressed looks
    CheckStates states = CheckStates::Two;
    int shadow = 0;                   // button

    static CellType edit(std::uint32_t style, int maxLength, int charSet = 0, int textCase = kCaseAsTyped);
    static CellType staticText(std::uint32_t style);
    static CellType number(std::uint32_t style, int decimals, double minimum, double maximum, bool separator);
    static CellType combo(std::uint32_t style, std::wstring_view tabSeparatedItems);
    static CellType checkBox(std::uint32_t style, std::wstring_view caption, const std::array<Picture, 6>& pictures,
                             CheckStates states);
    static CellType button(std::uint32_t style, std::wstring_view caption, int shadow);

    int typeCode() const;
    bool isEditableCombo() const { return kind == CellKind::Combo && (style & kComboEditable); }
    friend bool operator==(const CellType&, const CellType&) = default;
};

} // namespace grid
