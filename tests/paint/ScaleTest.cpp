// A scaled canvas: everything given in units is drawn `scale` times as
// large, edges on the nearest surface pixel, pictures enlarged pixel by
// pixel, text and the small shapes smoothed.

#include "Pixels.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/TextMetrics.h"

#include <gtest/gtest.h>

#include <set>

namespace painttest {
namespace {

using base::Color;
using base::Rect;
using paint::Canvas;

const Color kWhite = Color::rgb(255, 255, 255);
const Color kInk = Color::rgb(0, 0, 0);
const Color kRed = Color::rgb(255, 0, 0);
const Color kBlue = Color::rgb(0, 0, 255);

// The colours on a canvas.
std::set<std::uint32_t> colours(const Canvas& c) {
    std::set<std::uint32_t> out;
    for (int y = 0; y < c.deviceHeight(); ++y)
        for (int x = 0; x < c.deviceWidth(); ++x)
            out.insert(c.pixel(x, y).toColorRef());
    return out;
}

TEST(Scale, aCanvasAndWhatIsDrawnOnItGrowByTheScale) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        Canvas c(100, 50, kWhite, scale);
        EXPECT_EQ(c.width(), 100);
        EXPECT_EQ(c.deviceWidth(), int(100 * scale));
        EXPECT_EQ(c.deviceHeight(), int(50 * scale));
        c.pushOrigin({4, 6});
        c.fillRect({6, 4, 26, 14}, kInk);
        c.popOrigin();
        EXPECT_EQ(inked(c, kWhite), (Rect{int(10 * scale), int(10 * scale), int(30 * scale), int(20 * scale)}))
            << "scale " << scale;
    }
}

// Neighbouring rectangles share their edge on the surface at any scale, so
// a layout shows neither gaps nor double lines.
TEST(Scale, neighbouringRectanglesMeetWithoutGapsOrOverlaps) {
    Canvas c(40, 10, kWhite, 1.5);
    for (int x = 0; x < 39; x += 3)
        c.fillRect({x, 0, x + 3, 10}, (x / 3) % 2 ? kBlue : kRed);
    EXPECT_EQ(count(c, kWhite, {0, 0, 58, 15}), 0);
    int changes = 0;
    for (int x = 1; x < 58; ++x)
        changes += c.pixel(x, 5) != c.pixel(x - 1, 5);
    EXPECT_EQ(changes, 12) << "one edge between each pair";
}

TEST(Scale, picturesAreEnlargedPixelByPixel) {
    paint::Bitmap picture = paint::Bitmap::color(2, 2, kRed);
    picture.setPixel(1, 0, kBlue);
    picture.setPixel(0, 1, kInk);
    Canvas c(10, 10, kWhite, 2);
    c.drawBitmap({1, 1}, picture);
    EXPECT_EQ(boxOf(c, kRed), (Rect{2, 2, 4, 4}).unite({4, 4, 6, 6}));
    EXPECT_EQ(boxOf(c, kBlue), (Rect{4, 2, 6, 4}));
    EXPECT_EQ(boxOf(c, kInk), (Rect{2, 4, 4, 6}));
    EXPECT_EQ(count(c, kRed), 8);
}

// At scale 1 text and glyphs keep the classic desktop's hard pixels; above
// it they are smoothed (colours between ink and ground) and as large as the
// scale says.
TEST(Scale, textAndShapesAreSmoothedAboveOne) {
    const paint::Font font = paint::Font::dialog();
    Canvas plain(80, 20, kWhite, 1);
    plain.drawText({2, 2, 80, 20}, L"Profile", font, kInk);
    Canvas large(80, 20, kWhite, 2);
    large.drawText({2, 2, 80, 20}, L"Profile", font, kInk);
    EXPECT_EQ(colours(plain).size(), 2u) << "hard pixels at scale 1";
    EXPECT_GT(colours(large).size(), 4u) << "smoothed at scale 2";
    const Rect a = inked(plain, kWhite), b = inked(large, kWhite);
    EXPECT_NEAR(b.left, 2 * a.left, 2);
    EXPECT_NEAR(b.right, 2 * a.right, 3);
    EXPECT_NEAR(b.bottom, 2 * a.bottom, 3);

    for (const double scale : {1.0, 2.0}) {
        const Color face = sys(paint::SysColor::BtnFace);
        Canvas radio(14, 14, face, scale);
        paint::drawRadioGlyph(radio, {1, 1}, kWhite, true, kInk);
        EXPECT_EQ(inked(radio, face), (Rect{int(scale), int(scale), int(13 * scale), int(13 * scale)})) << scale;
        // The ring's four shades, the interior and the dot; smoothed edges add more.
        if (scale == 1.0)
            EXPECT_LE(colours(radio).size(), 6u);
        else
            EXPECT_GT(colours(radio).size(), 8u);
    }
}

} // namespace
} // namespace painttest
