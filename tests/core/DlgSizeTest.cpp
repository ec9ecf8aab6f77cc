// Dialog sizes kept between openings under a name.

#include "TempFolder.h"
#include "ui/UiFixture.h"

#include "core/DlgSize.h"
#include "core/DlgSizeStore.h"

#include <climits>

namespace {

// The resizable style lets the stored size be applied; the fixed dialog further down has a modal
// frame in its place. The number 955 ties the template to SizedDialog.
const char* kSized = R"(dialog 955
caption "Sized"
size 300 200
style popup caption sysmenu resizable
font "Tahoma" 13
pushbutton 1 "OK" 210 170 80 24
)";

const Qvx_String kName = L"DLG_TEST_SIZED";

// A dialog that follows the size protocol: its opening size is its smallest
// size, the stored size is applied, and it is stored again on destruction.
class SizedDialog : public ui::Dialog {
public:
    SizedDialog() : ui::Dialog(955) {}
    base::Size opened;

protected:
    bool onInitDialog() override {
        // The order matters: the template's size has to be measured before ChangeDlgSize applies
        // the stored one. The other way round, the minimum would grow to the last stored size and
        // the dialog could not be made smaller again.
        getDlgSize(this, opened.width, opened.height, true);
        setMinimumTrackSize(opened);
        ChangeDlgSize(this, kName, false);
        return true;
    }
    void onDestroy() override { WriteDlgSize(this, kName); }
};

// Each test gets a store file of its own in a temporary folder. The shared store is detached in
// TearDown, before that folder is destroyed with the fixture.
class DlgSizeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kSized);
        core::DlgSizeStore::instance().setFile(temp.path() / "dialogs.txt");
    }
    void TearDown() override {
        core::DlgSizeStore::instance().setFile({});
        UiTest::TearDown();
    }
    // Opens without blocking, so the test can go on to check the window. The stored size has been
    // applied by the time this returns, and destroying the dialog stores its rectangle again.
    std::unique_ptr<SizedDialog> open() {
        auto d = std::make_unique<SizedDialog>();
        EXPECT_TRUE(d->createModeless());
        return d;
    }
    void store(const base::Rect& r) { ASSERT_TRUE(core::DlgSizeStore::instance().setRect(kName, r)); }
    TempFolder temp;
};

TEST_F(DlgSizeTest, ADialogResizedAndMovedComesBackAsItWasClosed) {
    auto first = open();
    base::Rect initial = first->windowRect();
    base::Rect r = first->screenRect();
    // Grabs the lower right corner 2 pixels inside the frame and moves it from right - 2 to right
    // + 118 and from bottom - 2 to bottom + 78, which makes the window 120 wider and 80 higher.
    input.push(ui::synth::drag({r.right - 2, r.bottom - 2}, {r.right + 118, r.bottom + 78}));
    // Drags the caption 30 to the left and 20 down. Together with the resize, the right edge ends
    // at +120 - 30 = +90 and the bottom at +80 + 20 = +100.
    input.push(ui::synth::drag({r.left + 60, r.top + 10}, {r.left + 30, r.top + 30}));
    runQueued();
    base::Rect closed = first->windowRect();
    ASSERT_EQ(closed, (base::Rect{initial.left - 30, initial.top + 20, initial.right + 90, initial.bottom + 100}));
    key(ui::vk::Escape);
    runQueued();
    ASSERT_FALSE(first->isCreated());
    EXPECT_NE(temp.read("dialogs.txt").find("DLG_TEST_SIZED"), std::string::npos) << "stored in the file";

    // Setting the same file again drops what the shared store holds in memory, so the second
    // dialog depends on what was written.
    core::DlgSizeStore::instance().setFile(temp.path() / "dialogs.txt"); // as a new session reads it
    auto second = open();
    EXPECT_EQ(second->windowRect(), closed);
    EXPECT_EQ(second->opened, initial.size()) << "the smallest size is the template's";
}

TEST_F(DlgSizeTest, AStoredRectangleIsKeptOnTheScreenAndNotBelowTheSmallestSize) {
    struct Case {
        base::Rect stored;
        base::Rect applied;
    };
    // Opened with nothing stored, to learn the smallest size. Destroying it writes its rectangle
    // under the same name, which each case then overwrites.
    auto probe = open();
    base::Size minimum = probe->opened;
    probe->destroy();
    // A rectangle that fits is only moved: 1800 to 2200 is 400 wide, so on a screen of 1920 it
    // starts at 1520. A larger one is cut to the screen, and one of 50 by 10 grows to the smallest
    // size at its place. The reversed one also gets the smallest size, in the lower right corner.
    const Case cases[] = {
        {{1800, 1000, 2200, 1300}, {1520, 780, 1920, 1080}},
        {{-50, -60, 2500, 1500}, {0, 0, 1920, 1080}},
        {{100, 120, 150, 130}, base::Rect::fromSize(100, 120, minimum.width, minimum.height)},
        {{10, 20, 510, 420}, {10, 20, 510, 420}},
        // Values from a damaged store: no overflow, the screen's size.
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 1920, 1080}},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, base::Rect::fromSize(1920 - minimum.width, 1080 - minimum.height,
                                                                    minimum.width, minimum.height)},
    };
    for (const Case& c : cases) {
        store(c.stored);
        auto d = open();
        EXPECT_EQ(d->windowRect(), c.applied);
        d->setMinimumTrackSize({40, 30});
        d->destroy();
    }
}

// A dialog without a sizing frame keeps the size of its template and takes
// only the stored place, which is kept on the screen.
TEST_F(DlgSizeTest, AFixedSizeDialogKeepsItsSize) {
    addTemplate(R"(dialog 956
caption "Fixed"
size 300 200
style popup caption sysmenu modalframe
font "Tahoma" 13
pushbutton 1 "OK" 210 170 80 24
)");
    // A plain dialog does not load or store its size by itself, so the test calls ChangeDlgSize
    // and WriteDlgSize directly.
    ui::Dialog fixed(956);
    ASSERT_TRUE(fixed.createModeless());
    const base::Size size = fixed.windowRect().size();
    // The stored sizes are too small, too wide for an int and partly off the screen. None of them
    // may reach the dialog.
    for (const base::Rect& stored : {base::Rect{10, 10, 20, 20}, base::Rect{INT_MIN, 5, INT_MAX, 7},
                                     base::Rect{1900, 1070, 2600, 1900}}) {
        store(stored);
        ASSERT_TRUE(ChangeDlgSize(&fixed, kName, false));
        EXPECT_EQ(fixed.windowRect().size(), size);
        EXPECT_TRUE((base::Rect{0, 0, 1920, 1080}).contains(fixed.windowRect().topLeft()));
        ASSERT_TRUE(WriteDlgSize(&fixed, kName));
        base::Rect written;
        ASSERT_TRUE(core::DlgSizeStore::instance().getRect(kName, written));
        EXPECT_EQ(written.size(), size) << "what is written back is the dialog's own size";
    }
    // The last stored place was 1900, 1070. The dialog is moved back until the whole window fits,
    // not just its corner.
    EXPECT_EQ(fixed.windowRect().topLeft(), (base::Point{1920 - size.width, 1080 - size.height}));
}

TEST_F(DlgSizeTest, SizeOnlyKeepsThePlace) {
    store({900, 700, 1400, 1000});
    auto d = open();
    d->move(40, 50);
    ASSERT_TRUE(ChangeDlgSize(d.get(), kName, true));
    // The stored rectangle is 500 by 300, so from 40, 50 the window reaches 540, 350. The stored
    // place 900, 700 is ignored.
    EXPECT_EQ(d->windowRect(), (base::Rect{40, 50, 540, 350}));
}

TEST_F(DlgSizeTest, NothingStoredOrNoWindowChangesNothing) {
    auto d = open();
    base::Rect before = d->windowRect();
    EXPECT_FALSE(ChangeDlgSize(d.get(), L"DLG_NEVER_STORED", false));
    EXPECT_EQ(d->windowRect(), before);
    int w = -1, h = -1;
    ASSERT_TRUE(getDlgSize(d.get(), w, h, false));
    // With false the size is that of the client area, as given in the template. With true the
    // frame and caption are included, hence the greater width below.
    EXPECT_EQ((base::Size{w, h}), (base::Size{300, 200})) << "the client area";
    ASSERT_TRUE(getDlgSize(d.get(), w, h, true));
    EXPECT_EQ((base::Size{w, h}), before.size());
    EXPECT_GT(w, 300);
    // This dialog object has no window, so there is nothing to measure. The call fails and leaves
    // the width from the last successful one.
    ui::Dialog never(955);
    EXPECT_FALSE(getDlgSize(&never, w, h, true));
    EXPECT_EQ(w, before.width());
    EXPECT_FALSE(getDlgSize(nullptr, w, h, true));
    EXPECT_FALSE(ChangeDlgSize(nullptr, kName, false));
    EXPECT_FALSE(WriteDlgSize(d.get(), L""));
    EXPECT_FALSE(WriteDlgSize(&never, kName));
}

} // namespace
