// Column widths and row heights in control units and pixels, and text
// extents measured through the text-measure interface.

#include "platform/grid/FallbackTextMeasure.h"
#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

// Every character 10 pixels wide, every line 20 pixels high.
struct TenPixelMeasure : TextMeasure {
    double textWidth(const Font& font, std::wstring_view text) const override {
        return (font.weight >= 700 ? 12.0 : 10.0) * static_cast<double>(text.size());
    }
    double lineHeight(const Font&) const override { return 20; }
};

TEST(Sizes, UnitsAndPixelsWithTheFallbackMeasure) {
    Sheet sheet;
    // Fallback: the digit 0 of Tahoma 15 is 8 pixels wide.
    EXPECT_EQ(sheet.widthToPixels(1), 8);
    EXPECT_EQ(sheet.columnWidthPixels(3), 72);
    ASSERT_TRUE(sheet.setColumnWidthPixels(3, 100));
    EXPECT_DOUBLE_EQ(sheet.columnWidth(3), 12.5);
    EXPECT_EQ(sheet.columnWidthPixels(3), 100);
    ASSERT_TRUE(sheet.setRowHeightPixels(kHeader, 24));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(0), 18);
    EXPECT_EQ(sheet.rowHeightPixels(0), 24);
    EXPECT_EQ(sheet.rowHeightPixels(1), 16);
    EXPECT_FALSE(sheet.setColumnWidth(1, -1));
    EXPECT_FALSE(sheet.setRowHeight(sheet.rowCount() + 1, 10));
}

TEST(Sizes, TextExtentsComeFromTheMeasure) {
    TenPixelMeasure measure;
    Sheet sheet;
    sheet.setTextMeasure(&measure);
    EXPECT_EQ(sheet.widthToPixels(1), 10);
    sheet.setText(2, 1, L"abc");
    sheet.setText(2, 5, L"abcdefgh");
    sheet.setText(2, 6, L"one\ntwo lines");
    sheet.setText(2, 0, L"a very long header");
    sheet.setFont(2, 7, 2, 7, Font{L"Tahoma", 15, 700});
    sheet.setText(2, 7, L"bold");
    // Widths take the margins of 2 pixels and the grid line of 1 pixel in.
    EXPECT_DOUBLE_EQ(sheet.cellTextWidth(2, 1), 3.5);
    EXPECT_DOUBLE_EQ(sheet.cellTextWidth(2, 6), 9.5) << "the widest line counts";
    EXPECT_DOUBLE_EQ(sheet.cellTextWidth(2, 7), 5.3);
    EXPECT_DOUBLE_EQ(sheet.columnTextWidth(2), 9.5) << "rows 1.. only, not the header";
    EXPECT_DOUBLE_EQ(sheet.cellTextWidth(2, 0), 18.5);
    EXPECT_DOUBLE_EQ(sheet.cellTextWidth(3, 1), 0) << "an empty cell";
    EXPECT_DOUBLE_EQ(sheet.columnTextWidth(3), 0);
    EXPECT_DOUBLE_EQ(sheet.cellTextHeight(2, 6), 30.75) << "two lines of 20 pixels and the grid line, in points";
    EXPECT_DOUBLE_EQ(sheet.rowTextHeight(6), 30.75);
    sheet.setTextMeasure(nullptr);
    EXPECT_EQ(sheet.widthToPixels(1), 8);
}

// Fitting a table measures each distinct text of a font once: a column of
// 20,000 rows showing 50 distinct texts in two fonts costs 100 measures, and
// fitting it again costs none.
TEST(Sizes, EachDistinctTextAndFontIsMeasuredOnce) {
    struct Counting : TenPixelMeasure {
        mutable int calls = 0;
        double textWidth(const Font& font, std::wstring_view text) const override {
            ++calls;
            return TenPixelMeasure::textWidth(font, text);
        }
    } measure;
    Sheet sheet;
    sheet.setTextMeasure(&measure);
    sheet.setRowCount(20000);
    for (int r = 1; r <= 20000; ++r)
        sheet.setText(1, r, L"HEA" + std::to_wstring(100 + r % 50));
    sheet.setFont(1, 10001, 1, 20000, Font{L"Tahoma", 15, 700});
    measure.calls = 0;
    EXPECT_DOUBLE_EQ(sheet.columnTextWidth(1), 7.7) << "six bold characters and the margins";
    const int first = measure.calls;
    EXPECT_LE(first, 100 + 2) << "50 texts in two fonts, and the digit 0 for the unit";
    EXPECT_EQ(sheet.measuredTexts(), static_cast<std::uint64_t>(first));
    sheet.columnTextWidth(1);
    for (int r = 1; r <= 20000; r += 97)
        sheet.cellTextWidth(1, r);
    EXPECT_EQ(measure.calls, first) << "all found again";
    Counting other;
    sheet.setTextMeasure(&other);
    sheet.columnTextWidth(1);
    EXPECT_GT(other.calls, 0) << "a new measure measures again";
}

} // namespace
