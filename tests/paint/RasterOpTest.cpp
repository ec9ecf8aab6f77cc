/*
 * Checks how bitmaps are combined: masks, bitwise operations, transparent drawing, alpha blending,
 * clipping and size limits. The transfer tests build tiny bitmaps, run one operation or a short
 * chain and read single pixels back. A colour pair steers transfers between mono and colour: a
 * pixel equal to the background becomes a one bit, and on the way back ones take the background
 * and zeros the text colour.
 */
#include "Printers.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/RasterOp.h"
#include "platform/paint/SysColor.h"

#include <gtest/gtest.h>

namespace painttest {
namespace {

using base::Color;
using paint::Bitmap;
using paint::BltColors;
using paint::Rop;

const Color kWhite = Color::rgb(255, 255, 255);
// One step of red away from white, to prove that colour matches are exact.
const Color kNearWhite = Color::rgb(254, 255, 255);
const Color kRed = Color::rgb(200, 0, 0);
const Color kBlack{};

// One row of test colours: white, near-white, red, black.
Bitmap stripe() {
    Bitmap b = Bitmap::color(4, 1);
    b.setPixel(0, 0, kWhite);
    b.setPixel(1, 0, kNearWhite);
    b.setPixel(2, 0, kRed);
    b.setPixel(3, 0, kBlack);
    return b;
}

TEST(RasterOp, whiteMaskMarksOnlyPureWhite) {
    const Bitmap mask = paint::makeMask(stripe(), kWhite);
    ASSERT_TRUE(mask.isMono());
    EXPECT_TRUE(mask.bit(0, 0));
    EXPECT_FALSE(mask.bit(1, 0));
    EXPECT_FALSE(mask.bit(2, 0));
    EXPECT_FALSE(mask.bit(3, 0));
}

TEST(RasterOp, colourToMonoUsesTheBackgroundColour) {
    Bitmap mono = Bitmap::mono(4, 1);
    BltColors colors;
    // Red is the background here, so only the red pixel at 2 becomes a one; white gets no special
    // treatment.
    colors.background = kRed;
    paint::blt(mono, {0, 0}, stripe(), Rop::Copy, colors);
    EXPECT_FALSE(mono.bit(0, 0));
    EXPECT_TRUE(mono.bit(2, 0));
    EXPECT_FALSE(mono.bit(3, 0));
}

TEST(RasterOp, monoToColourGivesOnesTheBackgroundAndZerosTheText) {
    Bitmap mono = Bitmap::mono(2, 1);
    // The bit at 1 is left at zero and so takes the text colour, the first of the pair.
    mono.setBit(0, 0, true);
    Bitmap out = Bitmap::color(2, 1);
    const BltColors colors{Color::rgb(1, 2, 3), Color::rgb(9, 8, 7)};
    paint::blt(out, {0, 0}, mono, Rop::Copy, colors);
    EXPECT_EQ(out.pixel(0, 0), colors.background);
    EXPECT_EQ(out.pixel(1, 0), colors.text);
}

struct OpCase {
    Rop rop;
    Color dst;
    Color src;
    Color expected;
};

class ColourOps : public testing::TestWithParam<OpCase> {};

TEST_P(ColourOps, combineEveryChannelBitwise) {
    const OpCase& c = GetParam();
    Bitmap dst = Bitmap::color(1, 1, c.dst);
    paint::blt(dst, {0, 0}, Bitmap::color(1, 1, c.src), c.rop);
    EXPECT_EQ(dst.pixel(0, 0), c.expected);
}

// In the And case 0xF0 & 0x3C is 0x30 and 0x0F & 0x3C is 0x0C; in the Xor case equal green values
// of 0x0F cancel to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ColourOps,
    testing::Values(OpCase{Rop::Copy, Color::rgb(1, 2, 3), Color::rgb(4, 5, 6), Color::rgb(4, 5, 6)},
                    OpCase{Rop::And, Color::rgb(0xF0, 0x0F, 0xFF), Color::rgb(0x3C, 0x3C, 0x81),
                           Color::rgb(0x30, 0x0C, 0x81)},
                    OpCase{Rop::Or, Color::rgb(0xF0, 0x0F, 0x00), Color::rgb(0x0C, 0x30, 0x81),
                           Color::rgb(0xFC, 0x3F, 0x81)},
                    OpCase{Rop::Xor, Color::rgb(0xFF, 0x0F, 0x00), Color::rgb(0x0F, 0x0F, 0x81),
                           Color::rgb(0xF0, 0x00, 0x81)}));

TEST(RasterOp, monoOpsCombineBits) {
    Bitmap a = Bitmap::mono(4, 1);
    a.setBit(0, 0, true);
    a.setBit(1, 0, true);
    Bitmap b = Bitmap::mono(4, 1);
    b.setBit(1, 0, true);
    b.setBit(2, 0, true);
    // The transfer writes into its destination, so each operation starts from its own copy. With
    // bits 1100 and 0110, And gives 0100 and Or gives 1110.
    Bitmap andResult = a;
    paint::blt(andResult, {0, 0}, b, Rop::And);
    Bitmap orResult = a;
    paint::blt(orResult, {0, 0}, b, Rop::Or);
    const bool expectedAnd[] = {false, true, false, false};
    const bool expectedOr[] = {true, true, true, false};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(andResult.bit(x, 0), expectedAnd[x]) << x;
        EXPECT_EQ(orResult.bit(x, 0), expectedOr[x]) << x;
    }
}

// A picture with a white mask over a background, as a designed dialog erases
// its background: the mask is taken with white as the background colour and
// ANDed back into the picture (white foreground, black background), then the
// background is filled, the mask ANDed and the picture ORed on top.
TEST(RasterOp, eraseBackgroundShowsTheBackgroundThroughWhiteOnly) {
    Bitmap picture = stripe();
    Bitmap mask = Bitmap::mono(picture.width(), picture.height());
    // Has to run before the next step, which turns the white pixels black and so destroys what the
    // mask is made from.
    paint::blt(mask, {0, 0}, picture, Rop::Copy, BltColors{kBlack, kWhite});
    // Ones, the white places, expand to black and clear the picture there; zeros expand to white
    // and keep its colours.
    paint::blt(picture, {0, 0}, mask, Rop::And, BltColors{kWhite, kBlack});
    EXPECT_EQ(picture.pixel(0, 0), kBlack) << "white parts of the picture become black";
    EXPECT_EQ(picture.pixel(1, 0), kNearWhite);

    paint::Canvas canvas(6, 3);
    const Color face = paint::sysColor(paint::SysColor::BtnFace);
    canvas.fillRect({0, 0, 6, 3}, face);
    // And comes first: it keeps the face where the mask is one and blackens the rest, so the Or
    // then adds the picture's colours to black. The other way round, the picture would mix with
    // the face and then be cleared.
    canvas.drawBitmap({1, 1}, mask, Rop::And);
    canvas.drawBitmap({1, 1}, picture, Rop::Or);
    EXPECT_EQ(canvas.pixel(1, 1), face);
    EXPECT_EQ(canvas.pixel(2, 1), kNearWhite);
    EXPECT_EQ(canvas.pixel(3, 1), kRed);
    EXPECT_EQ(canvas.pixel(4, 1), kBlack);
    EXPECT_EQ(canvas.pixel(0, 1), face);
    EXPECT_EQ(canvas.pixel(5, 1), face);
}

TEST(RasterOp, transparentColourLetsOnlyThatExactColourThrough) {
    const Color magenta = Color::rgb(255, 0, 255);
    Bitmap picture = Bitmap::color(3, 1, magenta);
    picture.setPixel(1, 0, Color::rgb(254, 0, 255));
    picture.setPixel(2, 0, kRed);
    paint::Canvas canvas(3, 1, Color::rgb(10, 20, 30));
    canvas.drawTransparent({0, 0}, picture, magenta);
    EXPECT_EQ(canvas.pixel(0, 0), Color::rgb(10, 20, 30));
    EXPECT_EQ(canvas.pixel(1, 0), Color::rgb(254, 0, 255));
    EXPECT_EQ(canvas.pixel(2, 0), kRed);
}

TEST(RasterOp, alphaBlendMixesByTheSourceAlpha) {
    Bitmap icon = Bitmap::color(3, 1, kRed, 255);
    icon.setPixel(1, 0, kRed, 128);
    icon.setPixel(2, 0, kRed, 0);
    Bitmap dst = Bitmap::color(3, 1, kWhite);
    paint::alphaBlend(dst, {0, 0}, icon);
    EXPECT_EQ(dst.pixel(0, 0), kRed);
    // Alpha is 128 of 255: red is (200 * 128 + 255 * 127) / 255, about 227.4, and green and blue
    // are 255 * 127 / 255 = 127.
    EXPECT_EQ(dst.pixel(1, 0), Color::rgb(227, 127, 127));
    EXPECT_EQ(dst.pixel(2, 0), kWhite);
    // Onto a transparent bitmap the picture keeps its own colour and alpha.
    Bitmap clear = Bitmap::color(3, 1, kWhite, 0);
    paint::alphaBlend(clear, {0, 0}, icon);
    EXPECT_EQ(clear.pixel(1, 0), kRed);
    EXPECT_EQ(clear.alpha(1, 0), 128);
}

TEST(RasterOp, transfersAreClippedToTheDestination) {
    Bitmap src = Bitmap::color(4, 4, kRed);
    src.setPixel(3, 3, kWhite);
    Bitmap dst = Bitmap::color(3, 3, kBlack);
    // Only the source's bottom-right pixel lands, at the destination's origin.
    paint::blt(dst, {-3, -3}, src, Rop::Copy);
    EXPECT_EQ(dst.pixel(0, 0), kWhite);
    EXPECT_EQ(dst.pixel(1, 0), kBlack);
    // A source part that reaches outside the source only copies what exists.
    Bitmap part = Bitmap::color(3, 3, kBlack);
    // The source is 4 by 4, so of the part from 2 to 6 only columns and rows 2 and 3 exist. Source
    // pixel 3, 3 lands at 1, 1, while 2, 2 has no source and stays black.
    paint::blt(part, {0, 0}, src, base::Rect{2, 2, 6, 6}, Rop::Copy, {});
    EXPECT_EQ(part.pixel(0, 0), kRed);
    EXPECT_EQ(part.pixel(1, 1), kWhite);
    EXPECT_EQ(part.pixel(2, 2), kBlack);
}

TEST(RasterOp, oversizedBitmapsAreNull) {
    EXPECT_TRUE(Bitmap::color(0, 5).isNull());
    EXPECT_TRUE(Bitmap::color(Bitmap::kMaxDimension + 1, 1).isNull());
    // At four bytes each, 16384 * 16384 pixels take 2^30 bytes. With 1 as the third argument below
    // the same dimensions are allowed, so the memory and not the side length rules them out.
    EXPECT_TRUE(Bitmap::color(16384, 16384).isNull()) << "1 GB is over the memory limit";
    EXPECT_TRUE(Bitmap::sizeAllowed(16384, 16384, 1));
}

} // namespace
} // namespace painttest
