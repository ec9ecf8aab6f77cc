#pragma once
// A font as the windows ask for it: face name, height in pixels, weight,
// italic and underline. A plain value; painting and measuring resolve it
// through the bundled font configuration (FontSystem).

#include <string>

namespace paint {

struct Font {
    std::wstring face = L"MS Shell Dlg";
    // As the desktop's logical font height: a positive value is the height
    // of the character cell (ascent plus descent), a negative value the
    // height of the em square. The dialog font is 13 pixels high.
    int height = 13;
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;

    static constexpr int kNormal = 400;
    static constexpr int kBold = 700;

    // The face at a size in points, at the 96 pixels per inch the dialogs
    // are laid out for (8 points give an em of 11 pixels).
    static Font fromPoints(std::wstring face, int points, int weight = kNormal);
    // The default dialog font, bold for weight 700.
    static Font dialog(int weight = kNormal);

    bool isBold() const { return weight >= 600; }
    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace paint
