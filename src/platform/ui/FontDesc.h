#pragma once
// A window's font: the painting layer's font description (face, pixel
// height, weight), realised when text is drawn or measured.

#include "platform/paint/Font.h"

namespace ui {

using FontDesc = paint::Font;

} // namespace ui
