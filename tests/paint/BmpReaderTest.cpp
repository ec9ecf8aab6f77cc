/*
 * Checks the bitmap reader against files made in memory by makeBmp, and the writer by reading its
 * files back. One small indexed picture serves every depth: specFor describes it in the form a
 * case asks for, and expectedColors with quantized gives the pixels that must come back. The
 * corrupt cases each spoil one valid file at fixed byte offsets, so they depend on the exact
 * layout validBmp produces. The file tests work in a temporary folder of their own.
 */
#include "BmpFixture.h"
#include "Printers.h"

#include "platform/paint/BmpReader.h"
#include "platform/paint/BmpWriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace painttest {
namespace {

using base::Color;
using paint::Bitmap;

// A 5 by 3 picture in four colours, every row different, so that a row or
// column out of place shows.
constexpr int kW = 5;
constexpr int kH = 3;
// Black and white come first, so that a 1-bit picture can use the first two entries alone.
const std::vector<Color> kPalette = {Color::rgb(0, 0, 0), Color::rgb(255, 255, 255),
                                     Color::rgb(200, 16, 40), Color::rgb(8, 120, 248)};
const std::vector<int> kIndices = {0, 1, 2, 3, 0, 3, 3, 0, 1, 2, 1, 0, 0, 2, 3};

// One bit keeps only the parity of an index, so 2 becomes 0 and 3 becomes 1. The first row 0 1 2 3
// 0 turns into 0 1 0 1 0, and the three rows still differ.
std::vector<int> indicesFor(int bitCount) {
    std::vector<int> out = kIndices;
    if (bitCount == 1) {
        for (int& i : out)
            i &= 1;
    }
    return out;
}

std::vector<Color> expectedColors(int bitCount) {
    std::vector<Color> out;
    for (int i : indicesFor(bitCount))
        out.push_back(kPalette[std::size_t(i)]);
    return out;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct DepthCase {
    const char* name;
    int bitCount;
    bool topDown;
    int headerSize;
    bool bitFields;
};

class BmpDepth : public testing::TestWithParam<DepthCase> {};

BmpSpec specFor(const DepthCase& c) {
    BmpSpec s;
    s.width = kW;
    s.height = kH;
    s.bitCount = c.bitCount;
    s.topDown = c.topDown;
    s.headerSize = c.headerSize;
    s.bitFields = c.bitFields;
    if (c.bitCount <= 8) {
        // 4-bit and 8-bit pictures also store just four entries, fewer than their depth allows;
        // the header carries the count.
        s.palette.assign(kPalette.begin(), kPalette.begin() + (c.bitCount == 1 ? 2 : 4));
        s.indices = indicesFor(c.bitCount);
    } else {
        s.colors = expectedColors(c.bitCount);
    }
    if (c.bitCount == 16 && c.bitFields) {
        // 5-6-5: green keeps one more bit.
        s.masks[0] = 0xF800;
        s.masks[1] = 0x07E0;
        s.masks[2] = 0x001F;
    } else if (c.bitCount == 16) {
        // These 5-5-5 masks only steer how the fixture packs the pixels. Without bitFields a
        // 40-byte header does not store them, so the reader must assume this layout itself.
        s.masks[0] = 0x7C00;
        s.masks[1] = 0x03E0;
        s.masks[2] = 0x001F;
    }
    return s;
}

// 16-bit channels hold 5 or 6 bits: the colours come back rounded.
Color quantized(Color c, const BmpSpec& s) {
    if (s.bitCount != 16)
        return c;
    // Repeats the fixture's rounding and then scales back to 0..255. Green 120 in 6 bits is stored
    // as 30 and returns as 121; in 5 bits it is stored as 15 and returns as 123.
    auto q = [](std::uint8_t v, std::uint32_t mask) {
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const unsigned max = mask >> shift;
        const unsigned stored = (v * max + 127) / 255;
        return std::uint8_t((stored * 255 + max / 2) / max);
    };
    return Color::rgb(q(c.r, s.masks[0]), q(c.g, s.masks[1]), q(c.b, s.masks[2]));
}

TEST_P(BmpDepth, readsEveryPixelInPlace) {
    const BmpSpec spec = specFor(GetParam());
    std::string error;
    const Bitmap b = paint::readBmp(makeBmp(spec), &error);
    // A null picture has no pixels to compare, so the test stops here and shows the reader's
    // reason.
    ASSERT_FALSE(b.isNull()) << error;
    ASSERT_EQ(b.size(), (base::Size{kW, kH}));
    const std::vector<Color> expected = expectedColors(spec.bitCount);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            EXPECT_EQ(b.pixel(x, y), quantized(expected[std::size_t(y * kW + x)], spec))
                << "at " << x << "," << y;
            // No case here has an alpha mask. The fixture leaves the fourth byte of 32-bit pixels
            // at zero, and the reader must still report them opaque.
            EXPECT_EQ(b.alpha(x, y), 255);
        }
    }
}

// The core cases are all bottom-up, since makeBmp ignores topDown for them. With masks,
// "bitFields32" has three after its 40-byte header, while "bitFieldsV4" has four inside the longer
// one.
INSTANTIATE_TEST_SUITE_P(
    AllForms, BmpDepth,
    testing::Values(DepthCase{"mono", 1, false, 40, false}, DepthCase{"monoTopDown", 1, true, 40, false},
                    DepthCase{"monoCore", 1, false, 12, false}, DepthCase{"nibbles", 4, false, 40, false},
                    DepthCase{"nibblesTopDown", 4, true, 40, false}, DepthCase{"bytes", 8, false, 40, false},
                    DepthCase{"bytesTopDown", 8, true, 40, false}, DepthCase{"bytesV5", 8, false, 124, false},
                    DepthCase{"rgb555", 16, false, 40, false}, DepthCase{"rgb565", 16, true, 40, true},
                    DepthCase{"bgr", 24, false, 40, false}, DepthCase{"bgrTopDown", 24, true, 40, false},
                    DepthCase{"bgrCore", 24, false, 12, false}, DepthCase{"bgrx", 32, false, 40, false},
                    DepthCase{"bgrxTopDown", 32, true, 40, false},
                    DepthCase{"bitFields32", 32, false, 40, true},
                    DepthCase{"bitFieldsV4", 32, true, 108, true}),
    [](const testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

TEST(BmpReader, takesAlphaFromAnAlphaMask) {
    BmpSpec s;
    s.width = 2;
    s.height = 1;
    s.bitCount = 32;
    s.headerSize = 124;
    s.bitFields = true;
    s.masks[3] = 0xFF000000;
    s.colors = {Color::rgb(10, 20, 30), Color::rgb(40, 50, 60)};
    s.alphas = {0, 200};
    const Bitmap b = paint::readBmp(makeBmp(s));
    ASSERT_FALSE(b.isNull());
    // A zero alpha is kept as transparent here because the other pixel's alpha is not zero.
    EXPECT_EQ(b.alpha(0, 0), 0);
    EXPECT_EQ(b.alpha(1, 0), 200);
    // All alpha zero is how many writers store opaque pictures.
    s.alphas = {0, 0};
    const Bitmap opaque = paint::readBmp(makeBmp(s));
    EXPECT_EQ(opaque.alpha(0, 0), 255);
    EXPECT_FALSE(opaque.hasAlpha());
}

// The layout the corrupt cases count on: 14 bytes of file header, 40 of info header, 16 of palette
// from offset 54, and three rows of 8 bytes from offset 70, 94 bytes in all.
std::vector<unsigned char> validBmp() {
    BmpSpec s;
    s.width = kW;
    s.height = kH;
    s.bitCount = 8;
    s.palette = kPalette;
    s.indices = kIndices;
    return makeBmp(s);
}

// Overwrites four bytes in place, low byte first. The vector must already reach at + 4, as nothing
// is checked or grown.
void set32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
}

// spoil is a plain function pointer, so the lambdas given for it cannot capture anything.
struct CorruptCase {
    const char* name;
    void (*spoil)(std::vector<unsigned char>&);
};

class BmpCorrupt : public testing::TestWithParam<CorruptCase> {};

// The unspoilt file has the same form as the "bytes" depth case, which must read well, so a
// refusal here comes from the spoiling alone.
TEST_P(BmpCorrupt, givesNoPictureAndAReason) {
    std::vector<unsigned char> bytes = validBmp();
    GetParam().spoil(bytes);
    std::string error;
    EXPECT_TRUE(paint::readBmp(bytes, &error).isNull());
    EXPECT_FALSE(error.empty());
}

// Offsets: 10 pixel offset, 14 header size, 18 width, 22 height, 28 depth, 30 compression.
// "paletteCut" leaves two of the four entries. "pixelsCut" removes only a padding byte of the last
// stored row, which must be refused too. "smallestHeight" is the lowest 32-bit integer, whose sign
// cannot be turned to get a row count.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmpCorrupt,
    testing::Values(
        CorruptCase{"empty", [](auto& b) { b.clear(); }},
        CorruptCase{"notABitmap", [](auto& b) { b[0] = 'P'; }},
        CorruptCase{"headerCut", [](auto& b) { b.resize(30); }},
        CorruptCase{"unknownHeader", [](auto& b) { set32(b, 14, 20); }},
        CorruptCase{"paletteCut", [](auto& b) { b.resize(14 + 40 + 8); }},
        CorruptCase{"pixelsCut", [](auto& b) { b.pop_back(); }},
        CorruptCase{"pixelOffsetBeyondEnd", [](auto& b) { set32(b, 10, 0x7FFFFFFF); }},
        CorruptCase{"zeroWidth", [](auto& b) { set32(b, 18, 0); }},
        CorruptCase{"negativeWidth", [](auto& b) { set32(b, 18, std::uint32_t(-5)); }},
        CorruptCase{"zeroHeight", [](auto& b) { set32(b, 22, 0); }},
        CorruptCase{"smallestHeight", [](auto& b) { set32(b, 22, 0x80000000u); }},
        CorruptCase{"hugeSides", [](auto& b) { set32(b, 18, 100000); set32(b, 22, 100000); }},
        // Within the side limit but 1 GB of pixels.
        CorruptCase{"overMemoryLimit", [](auto& b) { set32(b, 18, 16384); set32(b, 22, 16384); }},
        CorruptCase{"oddDepth", [](auto& b) { b[28] = 3; }},
        CorruptCase{"runLength", [](auto& b) { set32(b, 30, 1); }},
        CorruptCase{"masksOnBytes", [](auto& b) { set32(b, 30, 3); }}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

class BmpFiles : public testing::Test {
protected:
    // The process id separates runs at the same time; the folder is made anew for each test and
    // removed after it.
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("paint_bmp_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const char* name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

TEST_F(BmpFiles, writtenPictureReadsBackEqual) {
    Bitmap picture = Bitmap::color(7, 4, Color::rgb(1, 2, 3));
    // Marks two opposite corners, with red and blue exchanged between them, on a ground of three
    // different channel values, so that flipped rows or swapped channels break the equality.
    picture.setPixel(6, 0, Color::rgb(250, 128, 0));
    picture.setPixel(0, 3, Color::rgb(0, 128, 250));
    ASSERT_TRUE(paint::writeBmpFile(path("p.bmp"), picture));
    std::string error;
    EXPECT_EQ(paint::readBmpFile(path("p.bmp"), &error), picture) << error;
}

TEST_F(BmpFiles, failedWriteKeepsThePreviousFile) {
    ASSERT_TRUE(paint::writeBmpFile(path("keep.bmp"), Bitmap::color(2, 2)));
    std::string error;
    // A null picture cannot be written. The file from the first write must survive the failed
    // call, which its size of 2 by 2 shows below.
    EXPECT_FALSE(paint::writeBmpFile(path("keep.bmp"), Bitmap(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(paint::readBmpFile(path("keep.bmp")).size(), (base::Size{2, 2}));
    // The writer does not create a missing folder; it reports failure.
    EXPECT_FALSE(paint::writeBmpFile(path("missing/x.bmp"), Bitmap::color(1, 1), &error));
}

TEST_F(BmpFiles, missingFileGivesNoPicture) {
    std::string error;
    EXPECT_TRUE(paint::readBmpFile(path("none.bmp"), &error).isNull());
    // The reason must name the file, so that a message passed on by itself still tells which one
    // was missing.
    EXPECT_NE(error.find("none.bmp"), std::string::npos);
}

} // namespace
} // namespace painttest
