/*
 * Checks the drawing surface that control painters build on: nested origins and clips, lines,
 * focus rectangles, text and PNG output. Tests draw on a fresh canvas, white unless a colour is
 * given, and compare single pixels, the bounding box of the ink, or whole snapshots when two ways
 * of drawing must agree exactly. Rectangles and line ends are exclusive at their far side, and the
 * expected counts rest on that. The text tests measure ink with tolerances, apart from those that
 * compare one drawing with another.
 */
#include "Pixels.h"
#include "Printers.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/ControlText.h"
#include "platform/paint/SysColor.h"
#include "platform/paint/TextMetrics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace painttest {
namespace {

using base::Color;
using base::Rect;
using paint::Canvas;

const Color kWhite = Color::rgb(255, 255, 255);
const Color kInk = Color::rgb(0, 0, 0);

TEST(Canvas, originAndClipCompose) {
    Canvas canvas(40, 40);
    canvas.pushOrigin({10, 10});
    // The clip is given relative to the current origin, so it covers 10 to 15 on the canvas. It
    // stays there when the origin moves again.
    canvas.pushClip({0, 0, 5, 5});
    canvas.pushOrigin({2, 2});
    // The origin is now at (12, 12), so the same clip reads as -2 to 3 in local coordinates.
    EXPECT_EQ(canvas.clipRect(), (Rect{-2, -2, 3, 3}));
    canvas.fillRect({-100, -100, 100, 100}, kInk);
    canvas.popOrigin();
    canvas.popClip();
    // This pixel lands at (30, 10), outside the former clip, and so proves that popClip lifted it.
    // The first origin is still in force.
    canvas.fillRect({20, 0, 21, 1}, kInk);
    canvas.popOrigin();
    // The box joins the clipped square, 10 to 15 both ways, with the single pixel at (30, 10),
    // hence the right side of 31.
    EXPECT_EQ(inked(canvas, kWhite), (Rect{10, 10, 31, 15}));
    EXPECT_EQ(count(canvas, kInk), 25 + 1);
    EXPECT_EQ(canvas.origin(), (base::Point{0, 0}));
}

TEST(Canvas, linesLeaveOutTheirEndPoint) {
    Canvas canvas(10, 10);
    canvas.line({1, 1}, {6, 1}, kInk);
    EXPECT_EQ(inked(canvas, kWhite), (Rect{1, 1, 6, 2}));
    Canvas dotted(10, 10);
    dotted.line({0, 3}, {0, 9}, kInk, paint::LineStyle::Dotted);
    // Six pixels from 3 to 8 are walked, and those at 3, 5 and 7 are drawn. The pattern begins
    // with a drawn pixel at the start point.
    EXPECT_EQ(count(dotted, kInk), 3);
    EXPECT_EQ(dotted.pixel(0, 3), kInk);
    EXPECT_EQ(dotted.pixel(0, 4), kWhite);
    // Backwards, and with far end points only the visible part is walked.
    Canvas back(10, 10);
    back.line({8, 2}, {3, 2}, kInk, paint::LineStyle::Dotted);
    // Walking back from 8 draws 8, 6 and 4. The end point 3 is left out, and the box is still
    // given from left to right.
    EXPECT_EQ(boxOf(back, kInk), (Rect{4, 2, 9, 3}));
    EXPECT_EQ(count(back, kInk), 3);
    Canvas far(10, 10);
    // The distance between these ends is 4000000000, more than a 32-bit int holds, so clipping
    // must not compute it in int. Walking the hidden part pixel by pixel would also take far too
    // long.
    far.line({-2000000000, 5}, {2000000000, 5}, kInk);
    // The sides of this rectangle all lie outside the canvas, so the count stays at the 10 pixels
    // of the line.
    far.focusRect({-2000000000, -2000000000, 2000000000, 2000000000});
    EXPECT_EQ(count(far, kInk), 10);
    Canvas diagonal(10, 10);
    diagonal.line({0, 0}, {4, 4}, kInk);
    EXPECT_EQ(count(diagonal, kInk), 4);
    EXPECT_EQ(diagonal.pixel(3, 3), kInk);
}

TEST(Canvas, focusRectangleDrawnTwiceRestoresThePicture) {
    Canvas canvas(12, 8, Color::rgb(212, 208, 200));
    canvas.fillRect({3, 3, 6, 6}, Color::rgb(10, 36, 106));
    // The copy is taken before any focus drawing. Inverting the same pixels twice must bring it
    // back exactly, which is how a focus rectangle can be erased without repainting.
    const paint::Bitmap before = canvas.snapshot();
    canvas.focusRect({1, 1, 11, 7});
    EXPECT_EQ(canvas.pixel(1, 1), Color::rgb(43, 47, 55)) << "inverted face";
    EXPECT_EQ(canvas.pixel(2, 1), Color::rgb(212, 208, 200)) << "every other pixel";
    canvas.focusRect({1, 1, 11, 7});
    EXPECT_EQ(canvas.snapshot(), before);
}

TEST(Canvas, textStaysInsideItsRectangle) {
    Canvas canvas(200, 40);
    const Rect rect{20, 10, 60, 23};
    canvas.drawText(rect, L"Text far too long for the box", paint::Font::dialog(), kInk);
    const Rect ink = inked(canvas, kWhite);
    // A box with no ink would say nothing about the bounds, so some text must have been drawn
    // first.
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(rect.containsRect(ink));
}

TEST(Canvas, alignmentPlacesTheText) {
    const Rect rect{0, 0, 200, 40};
    // A new canvas for each call keeps the ink of one alignment out of the next measurement.
    auto inkFor = [&](paint::HAlign h, paint::VAlign v) {
        Canvas canvas(200, 40);
        paint::TextFormat format;
        format.horizontal = h;
        format.vertical = v;
        canvas.drawText(rect, L"Mid", paint::Font::dialog(), kInk, format);
        return inked(canvas, kWhite);
    };
    const Rect left = inkFor(paint::HAlign::Left, paint::VAlign::Top);
    const Rect centre = inkFor(paint::HAlign::Center, paint::VAlign::Center);
    const Rect right = inkFor(paint::HAlign::Right, paint::VAlign::Bottom);
    EXPECT_LT(left.left, 3);
    EXPECT_LT(left.bottom, 14);
    EXPECT_NEAR(centre.left + centre.right, 200, 3);
    EXPECT_NEAR(centre.top + centre.bottom, 40, 4);
    EXPECT_GT(right.right, 196);
    // A 13-pixel line at the bottom of 40 starts at row 27, so no ink may appear above that.
    EXPECT_GT(right.top, 26);
}

TEST(Canvas, mnemonicUnderlinesItsLetter) {
    paint::TextFormat format;
    format.prefix = paint::Prefix::Show;
    Canvas plain(80, 20);
    plain.drawText({0, 0, 80, 20}, L"Save", paint::Font::dialog(), kInk, format);
    Canvas marked(80, 20);
    marked.drawText({0, 0, 80, 20}, L"&Save", paint::Font::dialog(), kInk, format);
    const Rect p = inked(plain, kWhite);
    const Rect m = inked(marked, kWhite);
    EXPECT_EQ(m.left, p.left);
    EXPECT_EQ(m.right, p.right) << "the prefix itself is not drawn";
    // The letters of "Save" do not reach below the baseline, so a lower bottom can come from the
    // underline alone.
    EXPECT_GT(m.bottom, p.bottom) << "an underline below the letters";
    Canvas hidden(80, 20);
    format.prefix = paint::Prefix::Hide;
    hidden.drawText({0, 0, 80, 20}, L"&Save", paint::Font::dialog(), kInk, format);
    // Prefix::Hide drops both the ampersand and the underline, leaving the same pixels as the
    // plain word.
    EXPECT_EQ(hidden.snapshot(), plain.snapshot());
}

// Dialog text is drawn as the classic desktop draws it: each letter its
// own glyph at its own advance, so "fi" and "fl" look exactly like their
// letters drawn one after the other, in plain and bold (the bundled face
// has ligatures for both that typesetting would put in).
TEST(Canvas, letterPairsThatTypesettingJoinsAreDrawnAsTwoGlyphs) {
    for (const int weight : {paint::Font::kNormal, paint::Font::kBold}) {
        const paint::Font font = paint::Font::dialog(weight);
        for (const wchar_t* pair : {L"fi", L"fl", L"ffi"}) {
            const std::wstring text = std::wstring(L"Pro") + pair + L"le";
            Canvas whole(120, 20);
            whole.drawText({2, 2, 120, 20}, text, font, kInk);
            Canvas letters(120, 20);
            // Drawing starts at the same left edge as the whole word and then moves by the
            // measured width of each letter. A joined glyph or an adjusted gap in the whole word
            // would change its pixels or its total width.
            int x = 2;
            for (wchar_t c : text) {
                letters.drawText({x, 2, 120, 20}, std::wstring(1, c), font, kInk);
                x += paint::textExtent(font, std::wstring(1, c)).width;
            }
            EXPECT_EQ(x - 2, paint::textExtent(font, text).width) << "each letter at its own advance";
            EXPECT_EQ(whole.snapshot(), letters.snapshot()) << "weight " << weight << ", " << text.size() << " letters";
        }
    }
}

TEST(Canvas, disabledTextIsEmbossedGrey) {
    const Color face = paint::sysColor(paint::SysColor::BtnFace);
    Canvas canvas(100, 20, face);
    // The ink colour is passed in but must not appear, because the disabled look replaces it with
    // a highlight copy and a shadow copy.
    paint::drawControlText(canvas, {2, 2, 100, 20}, L"Disabled", paint::Font::dialog(), kInk, {},
                           paint::TextLook::Disabled);
    EXPECT_EQ(count(canvas, kInk), 0);
    EXPECT_GT(count(canvas, paint::sysColor(paint::SysColor::BtnShadow)), 10);
    EXPECT_GT(count(canvas, paint::sysColor(paint::SysColor::BtnHighlight)), 5);
}

TEST(Canvas, writesPng) {
    Canvas canvas(3, 2, Color::rgb(1, 2, 3));
    const std::vector<unsigned char> png = canvas.encodePng();
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The comparison below reads as many bytes from png as the signature has, so a shorter result
    // must stop the test here.
    ASSERT_GT(png.size(), sizeof signature);
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    // The process id keeps test processes that run side by side from writing the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("paint_canvas_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(canvas.writePng(path.string(), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterator hands over raw bytes, whereas formatted reading would skip those
    // that look like white space.
    const std::vector<unsigned char> written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, png);
    std::filesystem::remove(path);
    // A folder that does not exist must be reported through the return value.
    EXPECT_FALSE(canvas.writePng("/nonexistent-folder/x.png", &error));
}

} // namespace
} // namespace painttest
