/*
 * Draws small control glyphs in one of two ways, chosen by canvas.smooth(): as polygons, strokes
 * and discs, or pixel by pixel from character tables and row fills. Both ways use the same
 * position and nominal size, so callers can place a glyph without knowing which one runs. Disabled
 * arrows and pictures are embossed by drawing a highlight copy one pixel down and right and then a
 * shadow copy over it, and that order matters.
 */
#include "platform/paint/Glyphs.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace paint {

namespace {

// In this table and the cross and bullet tables, '#' is a painted pixel and any other character
// leaves the canvas as it was.
constexpr std::array<std::string_view, 7> kCheckMark = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// o: outer ring, i: inner ring, w: interior, d: the dot of a checked button.
constexpr std::array<std::string_view, 12> kRadio = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.",
    "oiwwwddwwwio", "oiwwddddwwio", "oiwwddddwwio", "oiwwwddwwwio",
    ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};

constexpr std::array<std::string_view, 7> kCross = {
    "##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##",
};

constexpr std::array<std::string_view, 5> kBullet = {
    ".###.", "#####", "#####", "#####", ".###.",
};

// The row count comes from the array type and the width from each string, so a table can change
// size without changes here.
template <std::size_t N>
void drawShape(Canvas& canvas, base::Point at, const std::array<std::string_view, N>& rows,
               base::Color color) {
    for (std::size_t y = 0; y < N; ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#')
                canvas.setPixel({at.x + int(x), at.y + int(y)}, color);
        }
    }
}

// The same triangle as an outline, for a canvas that draws shapes smoothed.
void fillTriangleOutline(Canvas& canvas, int x0, int y0, int height, int base, ArrowDirection direction,
                         base::Color color) {
    // Working in doubles puts the tip at the true middle of the wide side: with base 7 and height
    // 4, a Down arrow at 0, 0 has its tip at (3.5, 4).
    const double h = height, b = base, x = x0, y = y0;
    switch (direction) {
    case ArrowDirection::Down:
        canvas.fillPolygon({{x, y}, {x + b, y}, {x + b / 2, y + h}}, color);
        break;
    case ArrowDirection::Up:
        canvas.fillPolygon({{x + b / 2, y}, {x + b, y + h}, {x, y + h}}, color);
        break;
    case ArrowDirection::Right:
        canvas.fillPolygon({{x, y}, {x + h, y + b / 2}, {x, y + b}}, color);
        break;
    case ArrowDirection::Left:
        canvas.fillPolygon({{x + h, y}, {x + h, y + b}, {x, y + b / 2}}, color);
        break;
    }
}

void drawTriangle(Canvas& canvas, const base::Rect& box, ArrowDirection direction,
                  base::Color color) {
    // The height is about a quarter of the shorter side. A 12-pixel box gives 13 / 4 = 3 and a
    // base of 5; a 4-pixel box would give 1 and is raised to 2.
    const int height = std::max(2, (std::min(box.width(), box.height()) + 1) / 4);
    // An odd base lets each row lose one pixel at both ends and finish in a single-pixel tip:
    // height 4 gives rows of 7, 5, 3 and 1.
    const int base = 2 * height - 1;
    const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    // Base and height swap axes for sideways arrows, so the triangle is centred by its real extent
    // in both directions.
    const int along = vertical ? base : height;
    const int across = vertical ? height : base;
    const int x0 = box.left + (box.width() - along) / 2;
    const int y0 = box.top + (box.height() - across) / 2;
    if (canvas.smooth()) {
        fillTriangleOutline(canvas, x0, y0, height, base, direction, color);
        return;
    }
    for (int i = 0; i < height; ++i) {
        // Row i counted from the triangle's wide side.
        const bool pointsForward = direction == ArrowDirection::Down || direction == ArrowDirection::Right;
        // Up and Left have the wide side last, so the order is mirrored: with height 4, i = 0
        // lands on row 3.
        const int row = pointsForward ? i : height - 1 - i;
        if (vertical)
            canvas.fillRect({x0 + i, y0 + row, x0 + base - i, y0 + row + 1}, color);
        else
            canvas.fillRect({x0 + row, y0 + i, x0 + row + 1, y0 + base - i}, color);
    }
}

} // namespace

void drawArrow(Canvas& canvas, const base::Rect& box, ArrowDirection direction, base::Color color,
               GlyphLook look) {
    // The disabled look takes its two system colours and ignores color.
    if (look == GlyphLook::Disabled) {
        drawTriangle(canvas, box.offset(1, 1), direction, sysColor(SysColor::BtnHighlight));
        drawTriangle(canvas, box, direction, sysColor(SysColor::BtnShadow));
        return;
    }
    drawTriangle(canvas, box, direction, color);
}

void drawCheckMark(Canvas& canvas, base::Point at, base::Color color) {
    if (canvas.smooth()) {
        const double x = at.x, y = at.y;
        // The three points stay within the 7 by 7 cell that the pixel table fills.
        canvas.strokeLine({{x, y + 3.0}, {x + 2.5, y + 5.5}, {x + 7.0, y + 1.0}}, 2.2, color);
        return;
    }
    drawShape(canvas, at, kCheckMark, color);
}

void drawRadioGlyph(Canvas& canvas, base::Point at, base::Color interior, bool checked,
                    base::Color dot) {
    if (canvas.smooth()) {
        const PointF centre{at.x + 6.0, at.y + 6.0};
        // The discs go from large to small, each covering the middle of the one before, so radii
        // 6, 5 and 4 leave two rings one pixel wide around the interior. Another order would hide
        // the rings.
        canvas.fillDisc(centre, 6, sysColor(SysColor::BtnShadow), DiscPart::TopLeft);
        canvas.fillDisc(centre, 6, sysColor(SysColor::BtnHighlight), DiscPart::BottomRight);
        canvas.fillDisc(centre, 5, sysColor(SysColor::DkShadow3D), DiscPart::TopLeft);
        canvas.fillDisc(centre, 5, sysColor(SysColor::Light3D), DiscPart::BottomRight);
        canvas.fillDisc(centre, 4, interior);
        if (checked)
            canvas.fillDisc(centre, 2, dot);
        return;
    }
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const char part = kRadio[std::size_t(y)][std::size_t(x)];
            // The ring's top-left half is in shadow, the bottom-right half lit.
            const bool topLeft = x + y < 11;
            // The diagonal where x + y is 11 counts as lit: inner ring pixel (8, 2) gets
            // DkShadow3D, while (9, 2) gets Light3D. Dot pixels of an unchecked button take the
            // interior colour, and the corners are skipped so that the background shows.
            base::Color c;
            if (part == 'o')
                c = sysColor(topLeft ? SysColor::BtnShadow : SysColor::BtnHighlight);
            else if (part == 'i')
                c = sysColor(topLeft ? SysColor::DkShadow3D : SysColor::Light3D);
            else if (part == 'd')
                c = checked ? dot : interior;
            else if (part == 'w')
                c = interior;
            else
                continue;
            canvas.setPixel({at.x + x, at.y + y}, c);
        }
    }
}

void drawCloseCross(Canvas& canvas, base::Point at, base::Color color) {
    if (canvas.smooth()) {
        const double x = at.x, y = at.y;
        // Both strokes stay inside the 8 by 7 cell, so paintCloseBox can centre either form with
        // the same sums.
        canvas.strokeLine({{x + 0.5, y + 0.2}, {x + 7.5, y + 6.8}}, 1.8, color);
        canvas.strokeLine({{x + 7.5, y + 0.2}, {x + 0.5, y + 6.8}}, 1.8, color);
        return;
    }
    drawShape(canvas, at, kCross, color);
}

void drawMenuBullet(Canvas& canvas, base::Point at, base::Color color) {
    if (canvas.smooth()) {
        // Centre and radius of 2.5 make the disc fill the 5 by 5 cell exactly.
        canvas.fillDisc({at.x + 2.5, at.y + 2.5}, 2.5, color);
        return;
    }
    drawShape(canvas, at, kBullet, color);
}

void drawDisabledImage(Canvas& canvas, base::Point at, const Bitmap& image,
                       std::optional<base::Color> transparent) {
    if (image.isNull())
        return;
    const base::Color white = base::Color::rgb(255, 255, 255);
    // Both layers start with alpha 0, so the pixels skipped below let the canvas show through.
    Bitmap light = Bitmap::color(image.width(), image.height(), sysColor(SysColor::BtnHighlight), 0);
    Bitmap dark = Bitmap::color(image.width(), image.height(), sysColor(SysColor::BtnShadow), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const base::Color c = image.pixel(x, y);
            // White is matched exactly: a pixel of 254, 255, 255 still joins the shape. Alpha
            // below 128 counts as transparent.
            if (image.alpha(x, y) < 128 || c == white || (transparent && c == *transparent))
                continue;
            light.setPixel(x, y, sysColor(SysColor::BtnHighlight));
            dark.setPixel(x, y, sysColor(SysColor::BtnShadow));
        }
    }
    // The whole light layer must be down before the dark one: the highlight of pixel (0, 0) falls
    // on (1, 1), where that pixel's own shadow has to win.
    canvas.drawImage(at + base::Point{1, 1}, light);
    canvas.drawImage(at, dark);
}

} // namespace paint
