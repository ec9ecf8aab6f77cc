#pragma once
// The classic desktop's system colours (the grey 3D scheme of the desktop
// that the dialogs were designed on), by name and by the desktop's numeric
// index, and the decoding of colour values that may name a system colour.

#include "platform/base/Color.h"

#include <cstdint>

namespace paint {

// Values are the desktop's colour indices (button face is 15 everywhere).
enum class SysColor : int {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    AlternateBtnFace = 25,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHilight = 29,
    MenuBar = 30,
    // The desktop's other names for the same entries.
    Desktop = Background,
    Face3D = BtnFace,
    Shadow3D = BtnShadow,
    Highlight3D = BtnHighlight,
};

// Number of indices the table holds (0 .. kSysColorCount - 1).
inline constexpr int kSysColorCount = 31;

// Bit that marks a colour value as a reference to a system colour; the low
// byte is then the index (0x8000000F is the button face).
inline constexpr std::uint32_t kSysColorRefFlag = 0x80000000u;

base::Color sysColor(SysColor color);
// By numeric index; an index outside the table gives black, as the desktop does.
base::Color sysColor(int index);

bool isSysColorRef(std::uint32_t value);
// A colour value as the spreadsheet control passes it: either 0xBBGGRR or
// kSysColorRefFlag | index.
base::Color resolveColorRef(std::uint32_t value);

} // namespace paint
