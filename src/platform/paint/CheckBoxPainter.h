#pragma once
// Painting of check boxes (two and three states) and radio buttons in their
// classic look: the 13-pixel glyph and the caption beside it. Push-like
// check boxes and radio buttons are push buttons (PushButtonPainter).

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"
#include "platform/paint/TextFormat.h"

#include <optional>
#include <string>

namespace paint {

class Canvas;

enum class CheckKind { CheckBox, Radio };
enum class CheckState { Unchecked, Checked, Indeterminate };

struct CheckBoxState {
    CheckKind kind = CheckKind::CheckBox;
    CheckState check = CheckState::Unchecked;
    std::wstring text; // with "&" prefixes
    Font font;
    bool enabled = true;
    bool pressed = false; // held down: the glyph's interior turns grey
    bool focused = false;
    bool showFocus = true;
    bool glyphRight = false; // caption first, glyph at the right edge
    bool multiLine = false;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Center;
    bool transparent = false; // leave the background as it is
    std::optional<base::Color> background;
    std::optional<base::Color> textColor;
};

void paintCheckBox(Canvas& canvas, const base::Rect& rect, const CheckBoxState& state);

// Where the glyph and the caption go in the control's rectangle.
base::Rect checkBoxGlyphRect(const base::Rect& rect, const CheckBoxState& state);
base::Rect checkBoxTextRect(const base::Rect& rect, const CheckBoxState& state);

} // namespace paint
