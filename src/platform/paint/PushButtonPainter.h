#pragma once
// Painting of push buttons, and of check boxes and radio buttons that look
// like push buttons: normal, pressed, checked (push-like), default frame,
// focus, disabled, flat, and with an icon or bitmap instead of (or beside)
// the caption.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"
#include "platform/paint/TextFormat.h"

#include <optional>
#include <string>

namespace paint {

class Bitmap;
class Canvas;

// Where the caption goes when the button also shows a picture.
enum class ImagePlacement {
    Left,  // picture, then caption to its right
    Above, // picture, caption under it
};

struct PushButtonState {
    std::wstring text; // with "&" prefixes
    Font font;
    bool enabled = true;
    bool pressed = false;   // held down by mouse or space bar
    bool checked = false;   // a push-like check box or toggle that is on
    bool isDefault = false; // the dialog's default button: black frame
    bool focused = false;
    bool showFocus = true;  // focus rectangle and mnemonic underline shown
    bool flat = false;      // no 3D edge unless hot, pressed or checked
    bool hot = false;       // the mouse is over it
    bool border = true;     // false: only the picture (and caption) is drawn
    bool multiLine = false;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Center;
    const Bitmap* image = nullptr; // icon (with alpha) or bitmap; not owned
    std::optional<base::Color> transparent; // bitmap colour drawn transparent
    ImagePlacement placement = ImagePlacement::Left;
    bool disabledImageInColor = false;
    std::optional<base::Color> background; // instead of the button face
    std::optional<base::Color> textColor;
};

void paintPushButton(Canvas& canvas, const base::Rect& rect, const PushButtonState& state);

// The area inside the edges where picture and caption are laid out.
base::Rect pushButtonContentRect(const base::Rect& rect, const PushButtonState& state);

// A colour lighter (positive offset) or darker by offset in every channel,
// the step limited so that no channel leaves 0..255: the face that bitmap
// buttons show under the mouse.
base::Color offsetColor(base::Color color, int offset);

} // namespace paint
