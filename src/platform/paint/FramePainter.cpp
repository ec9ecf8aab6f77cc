/*
 * Lays out, paints and hit-tests a window frame, working from the window rectangle and a
 * FrameState. Border width and caption height are the base: the caption bar is cut from the window
 * with them, and the icon and close box are placed inside that bar. Painting goes from the outside
 * in, first the edge and border, then the caption with gradient, icon, title and close box. Hit
 * testing asks the same rectangle functions, so changing one of them moves the picture and its
 * mouse area together. Nothing is kept between calls.
 */
#include "platform/paint/FramePainter.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"

#include <algorithm>

namespace paint {

namespace {

using namespace metrics;

constexpr int kCornerGrip = 16; // along an edge from a corner, the corner still resizes

// The extra 1 is the face-coloured line under the bar, so this is one more than the height of
// frameCaptionRect. A popup gets 0 even when caption is set, and the other functions take 0 to
// mean there is no caption.
int captionHeight(const FrameState& s) {
    return s.caption && s.kind != FrameKind::Popup ? kCaption + 1 : 0;
}

void paintGradient(Canvas& canvas, const base::Rect& r, base::Color from, base::Color to) {
    // Dividing by width - 1 makes the last column exactly the end colour; the minimum of 1 avoids
    // dividing by zero for a one-pixel bar.
    const int span = std::max(1, r.width() - 1);
    for (int x = r.left; x < r.right; ++x) {
        const int t = x - r.left;
        auto mix = [&](std::uint8_t a, std::uint8_t b) {
            // Adding span / 2 rounds to nearest: from 0 to 255 over 11 columns, span is 10 and
            // column 5 gives (1275 + 5) / 10 = 128.
            return std::uint8_t((a * (span - t) + b * t + span / 2) / span);
        };
        canvas.fillRect({x, r.top, x + 1, r.bottom},
                        base::Color::rgb(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)));
    }
}

void paintCloseBox(Canvas& canvas, const base::Rect& r, const FrameState& s) {
    canvas.fillRect(edgeInterior(r, Edge::Button), sysColor(SysColor::BtnFace));
    drawEdge(canvas, r, s.closePressed ? Edge::ButtonPushed : Edge::Button);
    const int shift = s.closePressed ? 1 : 0;
    // Centres the 8 by 7 cross; a pressed box moves it one pixel right and down along with the
    // sunken edge.
    const base::Point at{r.left + (r.width() - 8) / 2 + shift, r.top + (r.height() - 7) / 2 + shift};
    if (s.closeEnabled) {
        drawCloseCross(canvas, at, sysColor(SysColor::BtnText));
        return;
    }
    // The highlight goes first, so that the shadow cross stays whole where the two overlap.
    drawCloseCross(canvas, at + base::Point{1, 1}, sysColor(SysColor::BtnHighlight));
    drawCloseCross(canvas, at, sysColor(SysColor::BtnShadow));
}

// Needs a state with a caption, which paintFrame checks before calling.
void paintCaption(Canvas& canvas, const base::Rect& window, const FrameState& s) {
    const base::Rect bar = frameCaptionRect(window, s);
    const SysColor from = s.active ? SysColor::ActiveCaption : SysColor::InactiveCaption;
    const SysColor to = s.active ? SysColor::GradientActiveCaption : SysColor::GradientInactiveCaption;
    paintGradient(canvas, bar, sysColor(from), sysColor(to));
    // This is the line counted by the + 1 in captionHeight; without it a row between bar and
    // client area would stay unpainted.
    canvas.fillRect({bar.left, bar.bottom, bar.right, bar.bottom + 1}, sysColor(SysColor::BtnFace));
    int textLeft = bar.left + 2;
    if (s.icon && !s.icon->isNull()) {
        const base::Rect icon = frameIconRect(window, s);
        canvas.drawImageFitted(icon, *s.icon);
        textLeft = icon.right + 2;
    }
    // The title ends 2 pixels before the close box, or before the bar's end when there is none.
    const int textRight = s.closeBox ? frameCloseRect(window, s).left - 2 : bar.right - 2;
    TextFormat format;
    format.vertical = VAlign::Center;
    canvas.drawText({textLeft, bar.top, textRight, bar.bottom}, s.title, s.font,
                    sysColor(s.active ? SysColor::CaptionText : SysColor::InactiveCaptionText),
                    format);
    if (s.closeBox)
        paintCloseBox(canvas, frameCloseRect(window, s), s);
}

// Expects a point already known to lie on the border: whatever matches no other side is reported
// as Bottom. Corners come before sides, so in a 200-pixel-wide window at 0, 0 the point (10, 0) is
// TopLeft and (20, 0) is Top.
FrameHit sizingHit(const base::Rect& w, base::Point p) {
    const bool left = p.x < w.left + kCornerGrip;
    const bool right = p.x >= w.right - kCornerGrip;
    const bool top = p.y < w.top + kCornerGrip;
    const bool bottom = p.y >= w.bottom - kCornerGrip;
    const bool onLeft = p.x < w.left + kSizingFrame, onRight = p.x >= w.right - kSizingFrame;
    const bool onTop = p.y < w.top + kSizingFrame, onBottom = p.y >= w.bottom - kSizingFrame;
    if ((onTop && left) || (onLeft && top))
        return FrameHit::TopLeft;
    if ((onTop && right) || (onRight && top))
        return FrameHit::TopRight;
    if ((onBottom && left) || (onLeft && bottom))
        return FrameHit::BottomLeft;
    if ((onBottom && right) || (onRight && bottom))
        return FrameHit::BottomRight;
    if (onLeft)
        return FrameHit::Left;
    if (onRight)
        return FrameHit::Right;
    return onTop ? FrameHit::Top : FrameHit::Bottom;
}

} // namespace

int frameBorderWidth(const FrameState& state) {
    switch (state.kind) {
    case FrameKind::Dialog:
        return kDialogFrame;
    case FrameKind::Sizable:
        return kSizingFrame;
    case FrameKind::Popup:
        return kBorder;
    }
    return kDialogFrame;
}

// Covers the gradient bar without the line below it, and is empty when the state has no caption.
base::Rect frameCaptionRect(const base::Rect& window, const FrameState& state) {
    if (captionHeight(state) == 0)
        return {};
    const int b = frameBorderWidth(state);
    return {window.left + b, window.top + b, window.right - b, window.top + b + kCaption};
}

base::Rect frameIconRect(const base::Rect& window, const FrameState& state) {
    if (!state.icon || captionHeight(state) == 0)
        return {};
    const base::Rect bar = frameCaptionRect(window, state);
    return base::Rect::fromSize(bar.left + 2, bar.top + (bar.height() - kSmallIcon) / 2,
                                kSmallIcon, kSmallIcon);
}

// closeEnabled plays no part here, so a disabled close box keeps its place and still hits as
// Close.
base::Rect frameCloseRect(const base::Rect& window, const FrameState& state) {
    if (!state.closeBox || captionHeight(state) == 0)
        return {};
    const base::Rect bar = frameCaptionRect(window, state);
    return base::Rect::fromSize(bar.right - 2 - kCaptionButtonWidth,
                                bar.top + (bar.height() - kCaptionButtonHeight) / 2,
                                kCaptionButtonWidth, kCaptionButtonHeight);
}

// Must stay the inverse of frameWindowSize: what is taken off here is added there. The result is
// not clamped, so a window smaller than its frame gives a negative size.
base::Rect frameClientRect(const base::Rect& window, const FrameState& state) {
    const int b = frameBorderWidth(state);
    return {window.left + b, window.top + b + captionHeight(state), window.right - b,
            window.bottom - b};
}

base::Size frameWindowSize(base::Size client, const FrameState& state) {
    const int b = frameBorderWidth(state);
    return {client.width + 2 * b, client.height + 2 * b + captionHeight(state)};
}

FrameHit frameHitTest(const base::Rect& window, const FrameState& state, base::Point point) {
    if (!window.contains(point))
        return FrameHit::Nowhere;
    if (frameClientRect(window, state).contains(point))
        return FrameHit::Client;
    // The close box and icon lie inside the caption bar, so they must be tested before it.
    if (frameCloseRect(window, state).contains(point))
        return FrameHit::Close;
    if (frameIconRect(window, state).contains(point))
        return FrameHit::Icon;
    if (frameCaptionRect(window, state).contains(point))
        return FrameHit::Caption;
    // The line under the caption belongs to it.
    const base::Rect bar = frameCaptionRect(window, state);
    if (!bar.isEmpty() && point.y == bar.bottom && point.x >= bar.left && point.x < bar.right)
        return FrameHit::Caption;
    if (state.kind != FrameKind::Sizable)
        return FrameHit::Border;
    return sizingHit(window, point);
}

void paintFrame(Canvas& canvas, const base::Rect& window, const FrameState& state) {
    if (state.kind == FrameKind::Popup) {
        canvas.frameRect(window, sysColor(SysColor::WindowFrame));
        return;
    }
    drawEdge(canvas, window, Edge::Raised);
    const base::Rect inner = edgeInterior(window, Edge::Raised);
    // Fills the rest of the border between the raised edge and the client area with the face
    // colour.
    canvas.frameRect(inner, sysColor(SysColor::BtnFace), frameBorderWidth(state) - kEdge);
    if (captionHeight(state) > 0)
        paintCaption(canvas, window, state);
}

} // namespace paint
