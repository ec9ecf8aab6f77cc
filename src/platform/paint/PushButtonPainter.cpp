/*
 * Paints a push button in layers: the face with its frame and edges, then picture and caption
 * inside a clip, then the focus rectangle. The state's flags choose the edges, and the same flags
 * set how far the interior lies inside them, so the face painting and the inset must change
 * together. Picture and caption are measured, placed as one block and then centred against each
 * other within it.
 */
#include "platform/paint/PushButtonPainter.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/SysColor.h"

#include <algorithm>

namespace paint {

namespace {

constexpr int kImageTextGap = 4;

bool sunken(const PushButtonState& s) { return s.pressed || s.checked; }

// The rectangle inside the frame and edges.
base::Rect interior(const base::Rect& rect, const PushButtonState& s) {
    if (!s.border)
        return rect;
    // The default button needs 3: one pixel for its outer frame and two for the edge within. A
    // flat button has just a one-pixel edge, and its default state is ignored.
    const int inset = s.flat ? 1 : (s.isDefault ? 3 : 2);
    return rect.inflate(-inset, -inset);
}

// The rectangle is a copy because the default button's frame takes a pixel off it, and the
// remaining steps draw inside that.
void paintFace(Canvas& canvas, base::Rect r, const PushButtonState& s) {
    const base::Color face = s.background.value_or(sysColor(SysColor::BtnFace));
    if (!s.border) {
        canvas.fillRect(r, face);
        return;
    }
    if (s.isDefault && !s.flat) {
        canvas.frameRect(r, sysColor(SysColor::WindowFrame));
        r = r.inflate(-1, -1);
    }
    // A flat button shows an edge only while sunken or under the mouse; sunken wins if both hold.
    if (s.flat) {
        canvas.fillRect(r, face);
        if (sunken(s))
            drawEdge(canvas, r, Edge::SunkenOuter);
        else if (s.hot)
            drawEdge(canvas, r, Edge::RaisedInner);
        return;
    }
    if (s.pressed && s.isDefault) {
        // The default button pressed: a thin shadow frame around a flat face.
        canvas.frameRect(r, sysColor(SysColor::BtnShadow));
        canvas.fillRect(r.inflate(-1, -1), face);
        return;
    }
    const base::Rect inner = edgeInterior(r, Edge::Button);
    // The checker pattern marks a checked button at rest; while it is held down the face is plain.
    if (s.checked && !s.pressed)
        canvas.fillChecker(inner, sysColor(SysColor::BtnHighlight), face);
    else
        canvas.fillRect(inner, face);
    drawEdge(canvas, r, sunken(s) ? Edge::ButtonPushed : Edge::Button);
}

// Beside a picture the caption goes to the top left, as its rectangle has already been placed and
// sized; the button's own alignment then applies to the whole block.
TextFormat captionFormat(const PushButtonState& s, bool withImage) {
    TextFormat f;
    f.horizontal = withImage ? HAlign::Left : s.horizontal;
    f.vertical = withImage ? VAlign::Top : s.vertical;
    f.wrap = s.multiLine ? TextWrap::WordBreak : TextWrap::SingleLine;
    f.prefix = s.showFocus ? Prefix::Show : Prefix::Hide;
    return f;
}

// Needs a picture, which paintContent has checked. The disabled look comes first and is handed the
// transparent colour itself.
void drawImage(Canvas& canvas, base::Point at, const PushButtonState& s) {
    const Bitmap& image = *s.image;
    if (!s.enabled && !s.disabledImageInColor)
        drawDisabledImage(canvas, at, image, s.transparent);
    else if (s.transparent)
        canvas.drawTransparent(at, image, *s.transparent);
    else
        canvas.drawImage(at, image);
}

// Picture and caption as one block aligned in content.
void paintContent(Canvas& canvas, const base::Rect& content, const PushButtonState& s) {
    const bool withImage = s.image && !s.image->isNull();
    const TextFormat format = captionFormat(s, withImage);
    const TextLook look = s.enabled ? TextLook::Enabled : TextLook::Disabled;
    const base::Color color = s.textColor.value_or(sysColor(SysColor::BtnText));
    if (!withImage) {
        drawControlText(canvas, content, s.text, s.font, color, format, look);
        return;
    }
    const base::Size image = s.image->size();
    const base::Size text = s.text.empty() ? base::Size{}
                                           : controlTextExtent(s.text, s.font, format,
                                                               content.width());
    const bool above = s.placement == ImagePlacement::Above;
    const int gap = s.text.empty() ? 0 : kImageTextGap;
    // A picture of 16 by 16 and a text of 40 by 13 make a block of 40 by 33 when stacked and 60 by
    // 16 side by side. Without a caption the gap drops out, so the picture alone is aligned.
    const base::Size block = above ? base::Size{std::max(image.width, text.width),
                                                image.height + gap + text.height}
                                   : base::Size{image.width + gap + text.width,
                                                std::max(image.height, text.height)};
    TextFormat blockFormat = format;
    blockFormat.horizontal = s.horizontal;
    blockFormat.vertical = s.vertical;
    const base::Rect box = placeText(content, block, blockFormat);
    base::Point imageAt = box.topLeft();
    base::Point textAt = box.topLeft();
    // In that example the stacked picture moves 12 right and the text starts 20 down; side by side
    // the text starts 20 right and 1 down.
    if (above) {
        imageAt.x += (block.width - image.width) / 2;
        textAt = {box.left + (block.width - text.width) / 2, box.top + image.height + gap};
    } else {
        imageAt.y += (block.height - image.height) / 2;
        textAt = {box.left + image.width + gap, box.top + (block.height - text.height) / 2};
    }
    drawImage(canvas, imageAt, s);
    if (!s.text.empty())
        drawControlText(canvas, base::Rect::fromSize(textAt.x, textAt.y, text.width, text.height),
                        s.text, s.font, color, format, look);
}

} // namespace

base::Rect pushButtonContentRect(const base::Rect& rect, const PushButtonState& state) {
    // The content moves one pixel right and down with a sunken button; a button without a border
    // stays still.
    const int shift = state.border && sunken(state) ? 1 : 0;
    return interior(rect, state).inflate(-1, -1).offset(shift, shift);
}

void paintPushButton(Canvas& canvas, const base::Rect& rect, const PushButtonState& state) {
    paintFace(canvas, rect, state);
    const base::Rect inner = interior(rect, state);
    // Keeps a long caption or the shifted content off the edges.
    canvas.pushClip(inner);
    paintContent(canvas, pushButtonContentRect(rect, state), state);
    canvas.popClip();
    // Uses the interior without the shift, so the focus rectangle stays in place while the button
    // is pressed.
    if (state.focused && state.showFocus)
        canvas.focusRect(inner.inflate(-1, -1));
}

base::Color offsetColor(base::Color color, int offset) {
    const int high = std::max({color.r, color.g, color.b});
    const int low = std::min({color.r, color.g, color.b});
    // One step for the three channels, limited by the one that reaches its end first, keeps their
    // differences and prevents overflow: 200, 100, 50 with offset 80 moves by 55 to 255, 155, 105,
    // and with -80 by -50 to 150, 50, 0.
    const int step = offset > 0 ? std::min(offset, 255 - high) : std::max(offset, -low);
    auto shifted = [&](std::uint8_t c) { return std::uint8_t(c + step); };
    return base::Color::rgb(shifted(color.r), shifted(color.g), shifted(color.b));
}

} // namespace paint
