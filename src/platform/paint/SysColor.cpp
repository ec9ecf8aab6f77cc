#include "platform/paint/SysColor.h"

#include <array>

namespace paint {

namespace {

using base::Color;

// The classic grey scheme with the gradient captions of the later classic
// desktop; entry 25 is the undocumented alternate button face.
constexpr std::array<Color, kSysColorCount> kTable = {
    Color::rgb(212, 208, 200), // ScrollBar
    Color::rgb(58, 110, 165),  // Background
    Color::rgb(10, 36, 106),   // ActiveCaption
    Color::rgb(128, 128, 128), // InactiveCaption
    Color::rgb(212, 208, 200), // Menu
    Color::rgb(255, 255, 255), // Window
    Color::rgb(0, 0, 0),       // WindowFrame
    Color::rgb(0, 0, 0),       // MenuText
    Color::rgb(0, 0, 0),       // WindowText
    Color::rgb(255, 255, 255), // CaptionText
    Color::rgb(212, 208, 200), // ActiveBorder
    Color::rgb(212, 208, 200), // InactiveBorder
    Color::rgb(128, 128, 128), // AppWorkspace
    Color::rgb(10, 36, 106),   // Highlight
    Color::rgb(255, 255, 255), // HighlightText
    Color::rgb(212, 208, 200), // BtnFace
    Color::rgb(128, 128, 128), // BtnShadow
    Color::rgb(128, 128, 128), // GrayText
    Color::rgb(0, 0, 0),       // BtnText
    Color::rgb(212, 208, 200), // InactiveCaptionText
    Color::rgb(255, 255, 255), // BtnHighlight
    Color::rgb(64, 64, 64),    // DkShadow3D
    Color::rgb(212, 208, 200), // Light3D
    Color::rgb(0, 0, 0),       // InfoText
    Color::rgb(255, 255, 225), // InfoBk
    Color::rgb(181, 181, 181), // AlternateBtnFace
    Color::rgb(0, 0, 128),     // HotLight
    Color::rgb(166, 202, 240), // GradientActiveCaption
    Color::rgb(192, 192, 192), // GradientInactiveCaption
    Color::rgb(10, 36, 106),   // MenuHilight
    Color::rgb(212, 208, 200), // MenuBar
};

} // namespace

base::Color sysColor(SysColor color) { return sysColor(static_cast<int>(color)); }

base::Color sysColor(int index) {
    if (index < 0 || index >= kSysColorCount)
        return {};
    return kTable[static_cast<std::size_t>(index)];
}

bool isSysColorRef(std::uint32_t value) { return (value & 0xFF000000u) == kSysColorRefFlag; }

base::Color resolveColorRef(std::uint32_t value) {
    if (isSysColorRef(value))
        return sysColor(static_cast<int>(value & 0xFFu));
    return base::Color::fromColorRef(value & 0xFFFFFFu);
}

} // namespace paint
