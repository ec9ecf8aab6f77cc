#include "core/ProfOffsetTypes.h"

#include "core/Texts.h"

#include <array>

namespace {

// List position to offset type; the automatic word ends the list.
constexpr std::array<int, 13> kListTypes = {
    kOffsetFree,         kOffsetGravity,    kOffsetShear,       kOffsetCentre,    kOffsetSystemLine,
    kOffsetTopCentre,    kOffsetBottomCentre, kOffsetMiddleLeft, kOffsetMiddleRight, kOffsetTopLeft,
    kOffsetTopRight,     kOffsetBottomLeft, kOffsetBottomRight,
};
constexpr int kAutomaticIndex = static_cast<int>(kListTypes.size());

// Texts of the entries: long forms from 9700, short forms from 9720.
constexpr int kLongTexts = 9700;
constexpr int kShortTexts = 9720;

} // namespace

Qvx_StringArray getOffsetTypeStrings(bool shortNames) {
    Qvx_StringArray items;
    for (int i = 0; i < kAutomaticIndex; ++i)
        items.append(dialString((shortNames ? kShortTexts : kLongTexts) + i));
    items.append(dialString(695));
    return items;
}

int getDlgOffsetType(int offsetType, bool automatic) {
    if (automatic)
        return kAutomaticIndex;
    for (int i = 0; i < kAutomaticIndex; ++i)
        if (kListTypes[static_cast<std::size_t>(i)] == offsetType)
            return i;
    return 0;
}

int getProfOffsetType(int listIndex) {
    if (listIndex < 0 || listIndex >= kAutomaticIndex)
        return -1;
    return kListTypes[static_cast<std::size_t>(listIndex)];
}

Qvx_StringArray getBasePlaneStrings(bool shortNames) {
    Qvx_StringArray items;
    items.append(dialString(shortNames ? 9740 : 9741));
    items.append(dialString(697));
    items.append(dialString(shortNames ? 9742 : 9743));
    items.append(dialString(695));
    return items;
}

namespace core {

OffsetPoint offsetPoint(int offsetType) {
    if (offsetType >= kOffsetTopLeft && offsetType <= kOffsetBottomRight) {
        const int i = offsetType - kOffsetTopLeft;
        return {(i % 3 - 1) * 0.5, (1 - i / 3) * 0.5};
    }
    if (offsetType == kOffsetSystemLine)
        return {0, 0.5}; // the top of the section, where beams are set out
    return {}; // free, gravity and shear centre lie in the centre of the symmetric sections
}

} // namespace core
