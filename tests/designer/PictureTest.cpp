// The layout's picture: its white mask and the painting over the dialog's
// background, where exactly white lets the background show.

#include "DesignerFixture.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/SysColor.h"

#include <array>

namespace {

using base::Color;

constexpr Color kWhite = Color::rgb(255, 255, 255);
constexpr Color kNearWhite = Color::rgb(254, 255, 255);
constexpr Color kSteel = Color::rgb(90, 110, 130);
constexpr Color kGround = Color::rgb(0, 160, 0);

class PictureTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        paint::Bitmap picture = paint::Bitmap::color(3, 1, kWhite);
        picture.setPixel(1, 0, kNearWhite);
        picture.setPixel(2, 0, kSteel);
        writePicture("p.bmp", picture);
        openDialog(20, 10);
    }
    // The three picture pixels after painting over a green ground.
    std::array<Color, 3> paintedOver(Qvx_DlgDesignerData& data) {
        paint::Canvas canvas(20, 10, kGround);
        EXPECT_EQ(data.OnEraseBkgnd(canvas), 0);
        return {canvas.pixel(0, 0), canvas.pixel(1, 0), canvas.pixel(2, 0)};
    }
};

TEST_F(PictureTest, MaskMarksExactlyWhite) {
    Qvx_DlgDesignerData data;
    data.attachBitmap(root() + L"p.bmp");
    ASSERT_EQ(data.pictureMask().size(), (base::Size{3, 1}));
    EXPECT_TRUE(data.pictureMask().isMono());
    EXPECT_TRUE(data.pictureMask().bit(0, 0));
    EXPECT_FALSE(data.pictureMask().bit(1, 0));
    EXPECT_FALSE(data.pictureMask().bit(2, 0));
    EXPECT_EQ(data.picture().pixel(0, 0), Color{}); // white turned black for the OR
    EXPECT_EQ(data.picture().pixel(1, 0), kNearWhite);
    EXPECT_EQ(data.picture().pixel(2, 0), kSteel);
}

// At run time the page's own background shows through white; the designer
// fills the button face first.
TEST_F(PictureTest, WhiteShowsWhatLiesBehind) {
    for (bool designMode : {false, true}) {
        Qvx_DlgDesignerData data;
        data.initialize(dialog.get(), 33000, 33099, 0, 0, 0, 0, 0, designMode);
        data.attachBitmap(root() + L"p.bmp");
        Color behind = designMode ? paint::sysColor(paint::SysColor::BtnFace) : kGround;
        EXPECT_EQ(paintedOver(data), (std::array<Color, 3>{behind, kNearWhite, kSteel})) << designMode;
    }
}

TEST_F(PictureTest, NothingIsPaintedWhileNotInitialised) {
    Qvx_DlgDesignerData data;
    data.attachBitmap(root() + L"p.bmp");
    EXPECT_EQ(paintedOver(data), (std::array<Color, 3>{kGround, kGround, kGround}));
}

TEST_F(PictureTest, MissingAndUnreadablePictures) {
    Qvx_DlgDesignerData data;
    data.initialize(dialog.get(), 33000, 33099, 0, 0, 0, 0, 0, false);
    data.attachBitmap(root() + L"p.bmp");
    data.attachBitmap(root() + L"missing.bmp"); // no file: nothing changes
    int w = 0, h = 0;
    data.getImageSize(w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 1);
    writeFile("broken.bmp", "BM not a picture");
    data.attachBitmap(root() + L"broken.bmp");
    data.getImageSize(w, h);
    EXPECT_EQ(w + h, 0);
    EXPECT_TRUE(data.picture().isNull());
    EXPECT_TRUE(data.pictureMask().isNull());
    EXPECT_EQ(paintedOver(data), (std::array<Color, 3>{kGround, kGround, kGround}));
}

} // namespace
