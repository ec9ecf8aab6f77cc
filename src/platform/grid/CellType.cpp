/*
 * Builds the cell types and maps them to the codes callers read back. Each builder starts from the
 * defaults and sets its kind and the fields that go with it; lengths, decimals and the like that
 * are out of range are pulled into range rather than refused. typeCode works from the kind and,
 * for numbers, the style and decimals.
 */
#include "platform/grid/CellType.h"

#include <algorithm>

namespace grid {

CellType CellType::edit(std::uint32_t style, int maxLength, int charSet, int textCase) {
    CellType t;
    t.kind = CellKind::Edit;
    t.style = style;
    // A negative length becomes 0, which means unlimited.
    t.maxLength = std::max(maxLength, 0);
    t.charSet = charSet;
    t.textCase = std::clamp(textCase, 0, 2);
    return t;
}

CellType CellType::staticText(std::uint32_t style) {
    CellType t;
    t.kind = CellKind::StaticText;
    t.style = style;
    return t;
}

CellType CellType::number(std::uint32_t style, int decimals, double minimum, double maximum, bool separator) {
    CellType t;
    t.kind = CellKind::Number;
    t.style = style;
    t.decimals = std::clamp(decimals, 0, 15);
    // Bounds given the wrong way round are swapped: 10 and 1 become 1 to 10.
    t.minimum = std::min(minimum, maximum);
    t.maximum = std::max(minimum, maximum);
    t.separator = separator;
    return t;
}

CellType CellType::combo(std::uint32_t style, std::wstring_view tabSeparatedItems) {
    CellType t;
    t.kind = CellKind::Combo;
    t.style = style;
    // An empty string gives no items; without this test the loop would add one empty item.
    if (!tabSeparatedItems.empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t tab = tabSeparatedItems.find(L'\t', start);
            // For the last item tab is npos, and substr cuts the oversized length to what is left.
            // Text ending in a tab gives a last item that is empty.
            t.items.emplace_back(tabSeparatedItems.substr(start, tab - start));
            if (tab == std::wstring_view::npos)
                break;
            start = tab + 1;
        }
    }
    return t;
}

CellType CellType::checkBox(std::uint32_t style, std::wstring_view caption, const std::array<Picture, 6>& pictures,
                            CheckStates states) {
    CellType t;
    t.kind = CellKind::CheckBox;
    t.style = style;
    t.caption = caption;
    t.pictures = pictures;
    t.states = states;
    return t;
}

CellType CellType::button(std::uint32_t style, std::wstring_view caption, int shadow) {
    CellType t;
    t.kind = CellKind::Button;
    t.style = style;
    t.caption = caption;
    t.shadow = std::max(shadow, 0);
    return t;
}

int CellType::typeCode() const {
    switch (kind) {
    case CellKind::Edit:
        return kTypeEdit;
    case CellKind::StaticText:
        return kTypeStatic;
    case CellKind::Combo:
        return kTypeCombo;
    case CellKind::CheckBox:
        return kTypeCheckBox;
    case CellKind::Button:
        return kTypeButton;
    case CellKind::Number:
        // Currency is tested first and wins when both bits are set. The bits depend on the kind:
        // 0x2 is percent here but marks an editable list in a combo.
        if (style & kNumberCurrency)
            return kTypeCurrency;
        if (style & kNumberPercent)
            return kTypePercent;
        return decimals == 0 ? kTypeWholeNumber : kTypeNumber;
    }
    // Reached only when kind holds a value outside the enum.
    return kTypeEdit;
}

} // namespace grid
