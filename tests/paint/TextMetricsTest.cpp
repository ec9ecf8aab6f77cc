/*
 * Measures text with real fonts and checks the results in two ways: against fixed pixel numbers,
 * which depend on the fonts installed for the build, and against each other, so that extents,
 * wrapping and caret positions must agree. An extent taken by one function often serves as the
 * width or expected value for the next. The tests share no state; each makes its own font.
 */
#include "Printers.h"

#include "platform/paint/TextMetrics.h"

#include <gtest/gtest.h>
#include <numeric>

namespace painttest {
namespace {

using paint::Font;

struct FaceCase {
    const wchar_t* face;
    const char* family;
};

class Faces : public testing::TestWithParam<FaceCase> {};

// Tahoma comes from fonts-wine, which the build installs.
TEST_P(Faces, resolveThroughTheBundledConfiguration) {
    Font font;
    font.face = GetParam().face;
    EXPECT_EQ(paint::resolvedFamily(font), GetParam().family);
}

// Matching ignores case, as the lower-case "ms shell dlg 2" shows. An unknown or empty face falls
// back to DejaVu Sans, and "Tahoma,Arial" does too, because the name is taken whole and not as a
// list.
INSTANTIATE_TEST_SUITE_P(
    Table, Faces,
    testing::Values(FaceCase{L"MS Shell Dlg", "Tahoma"}, FaceCase{L"ms shell dlg 2", "Tahoma"},
                    FaceCase{L"MS Sans Serif", "Tahoma"}, FaceCase{L"Tahoma", "Tahoma"},
                    FaceCase{L"Courier New", "DejaVu Sans Mono"},
                    FaceCase{L"No Such Face", "DejaVu Sans"}, FaceCase{L"", "DejaVu Sans"},
                    FaceCase{L"Tahoma,Arial", "DejaVu Sans"}));

TEST(TextMetrics, dialogFontHasTheClassicBaseUnits) {
    const paint::FontMetrics& m = paint::fontMetrics(Font::dialog());
    EXPECT_EQ(m.height, 13);
    EXPECT_EQ(m.averageCharWidth, 6);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    // A size given in points must end at the same 13 and 6 pixels as the ready-made dialog font,
    // or dialogs using either would differ in size.
    const paint::FontMetrics& points = paint::fontMetrics(Font::fromPoints(L"MS Shell Dlg", 8));
    EXPECT_EQ(points.height, 13);
    EXPECT_EQ(points.averageCharWidth, 6);
}

// The height asked for covers ascent and descent together, so 13 gives lines of exactly 13 pixels,
// also in bold.
TEST(TextMetrics, positiveHeightIsTheLineHeight) {
    for (int height : {11, 13, 15, 20}) {
        const Font font{L"Tahoma", height, Font::kBold};
        EXPECT_EQ(paint::fontMetrics(font).height, height);
        EXPECT_EQ(paint::textExtent(font, L"Quite").height, height);
    }
}

TEST(TextMetrics, extentsArePositiveAndRepeatable) {
    const Font font = Font::dialog();
    const base::Size first = paint::textExtent(font, L"Steel connection");
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(first.height, 13);
    EXPECT_EQ(paint::textExtent(font, L"Steel connection"), first);
    EXPECT_GT(paint::textExtent(font, L"Steel connections").width, first.width);
    EXPECT_GT(paint::textExtent(Font::dialog(Font::kBold), L"Steel connection").width, first.width);
    // Empty text has no width but keeps a full line's height.
    EXPECT_EQ(paint::textExtent(font, L""), (base::Size{0, 13}));
    // The length 3 is needed: without it the string would end at the NUL and hold only "a".
    const std::wstring withNul(L"a\0b", 3);
    EXPECT_EQ(paint::textExtent(font, withNul).width, paint::textExtent(font, L"a b").width);
}

TEST(TextMetrics, wrappedTextStaysInsideItsWidth) {
    const Font font = Font::dialog();
    const std::wstring text = L"The macro is applied to the drawing at once";
    const base::Size line = paint::textExtent(font, text);
    // A third of the single-line width forces at least three lines; the height must then be a
    // whole multiple of one line.
    const base::Size wrapped = paint::textExtentWrapped(font, text, line.width / 3);
    EXPECT_LE(wrapped.width, line.width / 3);
    EXPECT_GE(wrapped.height, 3 * line.height);
    EXPECT_EQ(wrapped.height % line.height, 0);
    // A word longer than the width is broken too.
    EXPECT_LE(paint::textExtentWrapped(font, L"Supercalifragilistic", 40).width, 40);
    // 500 pixels are ample for single letters, so only the line feeds break here.
    EXPECT_EQ(paint::textExtentWrapped(font, L"a\nb\nc", 500).height, 3 * line.height);
}

TEST(TextMetrics, widestTextIsTheLargestWidth) {
    const Font font = Font::dialog();
    const std::vector<std::wstring> texts = {L"I", L"WWW", L"mm"};
    // Pixels decide, not the number of characters; an empty list gives 0.
    EXPECT_EQ(paint::widestText(font, texts), paint::textExtent(font, L"WWW").width);
    EXPECT_EQ(paint::widestText(font, {}), 0);
}

TEST(TextMetrics, caretPositionsAndXAgree) {
    const Font font = Font::dialog();
    const std::wstring text = L"Plate 10x200";
    const int n = static_cast<int>(text.size());
    EXPECT_EQ(paint::xOfCharIndex(font, text, 0), 0);
    EXPECT_EQ(paint::xOfCharIndex(font, text, n), paint::textExtent(font, text).width);
    // Starting at -1 lets index 0 pass with x = 0. The positions must rise strictly, since two
    // indices sharing one x could not both be found again from it.
    int previous = -1;
    for (int i = 0; i <= n; ++i) {
        const int x = paint::xOfCharIndex(font, text, i);
        EXPECT_GT(x, previous) << i;
        EXPECT_EQ(paint::charIndexAtX(font, text, x), i) << i;
        previous = x;
    }
    // Left of the middle of a character gives the caret before it.
    const int x3 = paint::xOfCharIndex(font, text, 3);
    const int x4 = paint::xOfCharIndex(font, text, 4);
    // With x3 = 20 and x4 = 27 the point would be 20 + 3 - 1 = 22, clear of any rounding at the
    // middle.
    EXPECT_EQ(paint::charIndexAtX(font, text, x3 + (x4 - x3) / 2 - 1), 3);
    // Points beyond either end are clamped to the first or last caret position.
    EXPECT_EQ(paint::charIndexAtX(font, text, -20), 0);
    EXPECT_EQ(paint::charIndexAtX(font, text, 10000), n);
}

TEST(TextMetrics, wrapLinesSplitsAtLineFeedsAndWords) {
    const Font font = Font::dialog();
    using L = paint::TextLine;
    // Width 0 turns word wrapping off. The pair "\r\n" is one break and belongs to no line: "cd"
    // starts at 4, the empty line at 7 and "e" at 8.
    EXPECT_EQ(paint::wrapLines(font, L"ab\r\ncd\n\ne", 0),
              (std::vector<L>{{0, 2}, {4, 2}, {7, 0}, {8, 1}}));
    EXPECT_EQ(paint::wrapLines(font, L"", 100), (std::vector<L>{{0, 0}}));
    const std::wstring text = L"one two three four five six seven";
    // No single word is wider than this, so breaks fall between words.
    const int width = paint::textExtent(font, L"three four").width;
    const std::vector<L> lines = paint::wrapLines(font, text, width);
    ASSERT_GT(lines.size(), 2u);
    // The text has no line feeds, so the lines must join without gap or overlap; a space at a
    // break stays with the line before it.
    int next = 0;
    for (const L& line : lines) {
        EXPECT_EQ(line.start, next);
        next = line.start + line.length;
        std::wstring shown = text.substr(std::size_t(line.start), std::size_t(line.length));
        // Trailing spaces may reach past the width, so they are removed before measuring.
        while (!shown.empty() && shown.back() == L' ')
            shown.pop_back();
        EXPECT_LE(paint::textExtent(font, shown).width, width) << std::string(shown.begin(), shown.end());
    }
    EXPECT_EQ(next, static_cast<int>(text.size()));
}

} // namespace
} // namespace painttest
