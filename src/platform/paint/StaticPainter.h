#pragma once
// Painting of static controls: text (left, centred or right, word-wrapped
// or on one line, optionally centred vertically), pictures, and the frame,
// rectangle and etched-line kinds. A transparent static paints only its
// text, so the dialog's picture shows through; a disabled one shows its text
// embossed.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Font.h"
#include "platform/paint/TextFormat.h"

#include <optional>
#include <string>

namespace paint {

class Bitmap;
class Canvas;

enum class StaticKind {
    Text,
    Image,      // an icon or bitmap
    EtchedHorz, // an etched line across the top
    EtchedVert, // an etched line down the left side
    EtchedFrame,
    BlackFrame,
    GrayFrame,
    WhiteFrame,
    BlackRect,
    GrayRect,
    WhiteRect,
};

struct StaticState {
    StaticKind kind = StaticKind::Text;
    std::wstring text;
    Font font;
    HAlign horizontal = HAlign::Left;
    bool centerVertically = false; // also centres an image instead of placing it top-left
    bool wordWrap = true;
    bool prefixes = true; // "&" marks a mnemonic
    bool showFocus = true; // mnemonic underline shown
    bool enabled = true;
    bool transparent = false;
    WindowEdge edge = WindowEdge::None;
    const Bitmap* image = nullptr; // not owned
    std::optional<base::Color> imageTransparent;
    std::optional<base::Color> background;
    std::optional<base::Color> textColor;
};

void paintStatic(Canvas& canvas, const base::Rect& rect, const StaticState& state);

} // namespace paint
