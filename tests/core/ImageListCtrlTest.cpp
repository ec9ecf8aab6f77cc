// The thumbnail list: pictures from files, labels, selection by the mouse.

#include "TempFolder.h"
#include "ui/UiFixture.h"

#include "core/CImageListCtrl.h"
#include "platform/paint/BmpWriter.h"
#include "platform/ui/ListView.h"

namespace {

// The control numbers matter below: 9091 is the list view the thumbnails attach to, and 1 is a
// button used to show that other controls are turned down.
const char* kThumbnails = R"(dialog 954
caption "Thumbnails"
size 320 240
font "Tahoma" 13
listview 9091 "" 10 10 300 190
pushbutton 1 "OK" 230 206 80 24
)";

constexpr base::Color kRed = base::Color::rgb(255, 0, 0);
constexpr base::Color kBlue = base::Color::rgb(0, 0, 255);

// Builds a live dialog with two real pictures and a third path that has no file behind it. The
// labels are one short as well, so the third entry covers both the absent picture and the absent
// label. Members are destroyed in reverse order, so the thumbnail control goes before the dialog
// it is attached to.
class ImageListCtrlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The template has to be known before the dialog is created from it, and the dialog has to
        // exist before its list view can be attached.
        addTemplate(kThumbnails);
        ASSERT_TRUE(dialog.createModeless());
        picture("Plate1.bmp", 64, 32, kRed);
        // Written as a bitmap under the extension abm, so the picture has to load in spite of its
        // unusual ending.
        picture("Cleat.abm", 16, 16, base::Color::rgb(0, 255, 0));
        data.thumbWidth = 32;
        data.thumbHeight = 32;
        data.imageFiles = {temp.folder() + L"Plate1.bmp", temp.folder() + L"Cleat.abm", temp.folder() + L"Brace3.bmp"};
        data.labels = {L"Plate 1", L"Cleat"};
        ASSERT_TRUE(thumbnails.SubclassDlgItem(9091, &dialog));
        thumbnails.Init(data);
    }
    void picture(const std::string& name, int w, int h, base::Color colour) {
        ASSERT_TRUE(paint::writeBmpFile((temp.path() / name).string(), paint::Bitmap::color(w, h, colour)));
    }
    ui::ListView& view() { return *thumbnails.list(); }
    // Converted to screen coordinates, which is what the scripted clicks are given.
    base::Point centreOf(int item) { return view().clientToScreen(view().imageRect(item).center()); }
    // The dialog records each command as control number and code. The record only grows within a
    // test, so a check that something has not happened must come before the step that causes it.
    bool notified(int code) const {
        return std::find(dialog.commands.begin(), dialog.commands.end(), std::make_pair(9091, code)) != dialog.commands.end();
    }

    TempFolder temp;
    RecordingDialog dialog{954};
    ImageListData data;
    CImageListCtrl thumbnails;
};

TEST_F(ImageListCtrlTest, ThumbnailsAreShrunkLabelledAndShownForEveryFile) {
    EXPECT_EQ(thumbnails.DrawThumbnails(), 2) << "the third file does not exist";
    ASSERT_EQ(view().count(), 3);
    EXPECT_EQ(view().item(0)->text, L"Plate 1");
    EXPECT_EQ(view().item(1)->text, L"Cleat");
    EXPECT_EQ(view().item(2)->text, L"Brace3") << "a file without a label shows its name";
    // Without a picture the entry stays in the list but has no image index, so there are three
    // items and only two images.
    EXPECT_EQ(view().item(2)->image, -1);
    ASSERT_EQ(view().images().size(), 2u);
    // 64 by 32 has to fit into 32 by 32: the width halves the scale, and the height follows to 16.
    EXPECT_EQ(view().images()[0].size(), (base::Size{32, 16})) << "proportions are kept";
    EXPECT_EQ(view().images()[1].size(), (base::Size{16, 16})) << "small pictures are not enlarged";
    EXPECT_EQ(view().imageSize(), (base::Size{32, 32}));
    EXPECT_EQ(thumbnails.GetSelectionName(), Qvx_String());
}

TEST_F(ImageListCtrlTest, AClickSelectsADoubleClickReachesTheDialog) {
    thumbnails.DrawThumbnails();
    input.push(ui::synth::click(centreOf(1)));
    runQueued();
    EXPECT_EQ(thumbnails.GetSelection(), 1);
    EXPECT_EQ(thumbnails.GetSelectionName(), data.imageFiles[1]);
    EXPECT_TRUE(notified(ui::notify::ItemChanged));
    // Checked before the double click is sent, to show that a single click does not report one.
    EXPECT_FALSE(notified(ui::notify::ItemDoubleClick));
    input.push(ui::synth::doubleClick(centreOf(2)));
    runQueued();
    EXPECT_TRUE(notified(ui::notify::ItemDoubleClick));
    EXPECT_EQ(thumbnails.GetSelectionName(), data.imageFiles[2]);
}

TEST_F(ImageListCtrlTest, RedrawingReadsAPictureAgainOnlyWhenItsFileChanged) {
    thumbnails.DrawThumbnails();
    EXPECT_EQ(view().images()[0].pixel(5, 5), kRed);
    picture("Plate1.bmp", 64, 32, kBlue);
    namespace fs = std::filesystem;
    fs::path file = temp.path() / "Plate1.bmp";
    // The new picture has the same dimensions and is written moments after the first, so its time
    // might not differ on a coarse clock. Moving it on by two seconds makes the change certain to
    // be seen.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    data.imageFiles = {temp.folder() + L"Plate1.bmp"};
    data.labels = {};
    // The control is given the changed data again before it redraws. With the labels emptied, the
    // text falls back to the file name without its extension.
    thumbnails.Init(data);
    EXPECT_EQ(thumbnails.DrawThumbnails(), 1);
    ASSERT_EQ(view().count(), 1);
    EXPECT_EQ(view().item(0)->text, L"Plate1");
    EXPECT_EQ(view().images()[0].pixel(5, 5), kBlue);
    thumbnails.SetThumbnailSize(16, 16);
    thumbnails.DrawThumbnails();
    // The file has not changed this time, but the new size must still take effect: 64 by 32 in a
    // box of 16 gives 16 by 8.
    EXPECT_EQ(view().images()[0].size(), (base::Size{16, 8}));
}

TEST_F(ImageListCtrlTest, WithoutAListViewNothingIsDrawn) {
    // Never attached to a list view, so each later call has to answer with its neutral result:
    // nothing drawn, no selection, nothing selected.
    CImageListCtrl detached;
    EXPECT_FALSE(detached.SubclassDlgItem(1, &dialog)) << "a button";
    detached.Init(data);
    EXPECT_EQ(detached.DrawThumbnails(), 0);
    EXPECT_EQ(detached.GetSelection(), -1);
    EXPECT_FALSE(detached.SetSelection(0));
}

} // namespace
