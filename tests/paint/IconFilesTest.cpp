/*
 * Checks the icon and bitmap files in the resources folder, and the decoder that reads them. The
 * folder tests walk the real files, look for the needed numbers and judge size, alpha and colours.
 * The decoder tests feed short texts written in the test instead, one well-formed and a table of
 * malformed ones. The decoder reports failure by a null bitmap plus a message, and the tests rely
 * on both.
 */
#include "platform/paint/IconDecoder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace painttest {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the numbers from names such as 148.icon. Files with another extension are skipped, but
// a matching file whose name doesn't start with a number makes std::stoi throw and fails the test.
std::set<int> numbersIn(const fs::path& folder, const std::string& extension) {
    std::set<int> numbers;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            numbers.insert(std::stoi(entry.path().stem().string()));
    }
    return numbers;
}

const fs::path kResources = fs::path(QVX_SOURCE_DIR) / "resources";

TEST(IconFiles, everyNumberTheDialogsNameExists) {
    const std::set<int> icons = numbersIn(kResources / "icons", ".icon");
    for (int n : {148, 206, 212, 217, 218, 220, 221, 222, 223, 224, 225, 226, 227, 228, 231, 232,
                  233, 234, 235, 236, 237, 238, 239, 240, 241})
        EXPECT_TRUE(icons.count(n)) << "icon " << n;
    const std::set<int> bitmaps = numbersIn(kResources / "bitmaps", ".bitmap");
    EXPECT_TRUE(bitmaps.count(8134));
    EXPECT_TRUE(bitmaps.count(8136));
}

TEST(IconFiles, everyIconDecodesWithATransparentGround) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kResources / "icons")) {
        std::string error;
        const paint::Bitmap icon = paint::decodeIcon(readText(entry.path()), &error);
        ASSERT_FALSE(icon.isNull()) << entry.path() << ": " << error;
        EXPECT_TRUE(icon.width() == 16 || icon.width() == 32) << entry.path();
        EXPECT_EQ(icon.width(), icon.height()) << entry.path();
        EXPECT_TRUE(icon.hasAlpha()) << entry.path();
        ++files;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(files, 0);
}

TEST(IconFiles, bitmapsAreOpaqueWithAtMostSixteenColours) {
    for (const auto& entry : fs::directory_iterator(kResources / "bitmaps")) {
        std::string error;
        const paint::Bitmap bitmap = paint::decodeIcon(readText(entry.path()), &error);
        ASSERT_FALSE(bitmap.isNull()) << entry.path() << ": " << error;
        EXPECT_FALSE(bitmap.hasAlpha()) << entry.path();
        std::set<std::uint32_t> colours;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x)
                colours.insert(bitmap.pixel(x, y).toColorRef());
        }
        EXPECT_LE(colours.size(), 16u) << entry.path();
    }
}

TEST(IconFiles, checkBoxPicturesDifferOnlyByTheTick) {
    const paint::Bitmap ticked = paint::decodeIcon(readText(kResources / "bitmaps/8134.bitmap"));
    const paint::Bitmap empty = paint::decodeIcon(readText(kResources / "bitmaps/8136.bitmap"));
    // The loop reads 13 by 13 pixels from both pictures, so both sizes must hold first.
    ASSERT_EQ(ticked.size(), (base::Size{13, 13}));
    ASSERT_EQ(empty.size(), (base::Size{13, 13}));
    const base::Color white = base::Color::rgb(255, 255, 255);
    int tick = 0;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            if (ticked.pixel(x, y) == empty.pixel(x, y))
                continue;
            // Where the two differ the unticked box must be white, and columns and rows 2 to 10
            // out of 0 to 12 leave a border two pixels wide on every side.
            ++tick;
            EXPECT_EQ(empty.pixel(x, y), white) << x << "," << y;
            EXPECT_TRUE(x >= 2 && x <= 10 && y >= 2 && y <= 10) << "inside the box";
        }
    }
    // Two identical pictures would pass the loop; this demands a visible tick.
    EXPECT_GT(tick, 10);
}

TEST(IconDecoder, decodesKeysToColoursAndAlpha) {
    // Six digits give an opaque colour, eight add the alpha: 00FF0080 is green at 0x80. The spaces
    // around the first row, the blank line between the rows and the comment after the last are
    // ignored.
    const paint::Bitmap b = paint::decodeIcon("# a test\nsize 3 2\n. none\nr FF0000\nh 00FF0080\n"
                                              "pixels\n  r.h  \n\n...\n# trailing comment\n");
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.pixel(0, 0), base::Color::rgb(255, 0, 0));
    EXPECT_EQ(b.alpha(0, 0), 255);
    EXPECT_EQ(b.alpha(1, 0), 0);
    EXPECT_EQ(b.pixel(2, 0), base::Color::rgb(0, 255, 0));
    EXPECT_EQ(b.alpha(2, 0), 0x80);
}

struct BadIcon {
    const char* name;
    const char* text;
    // A part of the message to look for, not the whole of it.
    const char* reason;
};

class BadIcons : public testing::TestWithParam<BadIcon> {};

TEST_P(BadIcons, giveNoPictureAndTheLine) {
    std::string error;
    EXPECT_TRUE(paint::decodeIcon(GetParam().text, &error).isNull());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Some reasons include the line number, counted from 1: in unknownKey the row kx is the fourth
// line, after size, the key k and pixels. The names become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadIcons,
    testing::Values(BadIcon{"empty", "", "no pixel rows"},
                    BadIcon{"noSize", "pixels\n", "line 1: expected \"size"},
                    BadIcon{"zeroSize", "size 0 4\n", "size must be"},
                    BadIcon{"hugeSize", "size 100000 2\n", "size must be"},
                    BadIcon{"badColour", "size 1 1\nk 12345\n", "line 2: colour"},
                    BadIcon{"twice", "size 1 1\nk 000000\nk FFFFFF\n", "defined twice"},
                    BadIcon{"unknownKey", "size 2 1\nk 000000\npixels\nkx\n", "line 4: key 'x'"},
                    BadIcon{"shortRow", "size 2 1\nk 000000\npixels\nk\n", "row must have 2"},
                    BadIcon{"fewRows", "size 1 2\nk 000000\npixels\nk\n", "fewer pixel rows"},
                    BadIcon{"extraRow", "size 1 1\nk 000000\npixels\nk\nk\n", "line 5: text after"}),
    [](const testing::TestParamInfo<BadIcon>& info) { return info.param.name; });

} // namespace
} // namespace painttest
