#pragma once
// Painting of a group box: an etched frame whose top line runs through the
// middle of the caption, the caption on the face colour. The inside is not
// painted, so the controls and pictures behind show through.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"
#include "platform/paint/TextFormat.h"

#include <optional>
#include <string>

namespace paint {

class Canvas;

struct GroupBoxState {
    std::wstring text; // with "&" prefixes
    Font font;
    bool enabled = true;
    bool showFocus = true; // mnemonic underline shown
    HAlign horizontal = HAlign::Left;
    std::optional<base::Color> background; // behind the caption
    std::optional<base::Color> textColor;
};

void paintGroupBox(Canvas& canvas, const base::Rect& rect, const GroupBoxState& state);

// The etched frame, and the caption's box on it.
base::Rect groupBoxFrameRect(const base::Rect& rect, const GroupBoxState& state);
base::Rect groupBoxCaptionRect(const base::Rect& rect, const GroupBoxState& state);

} // namespace paint
