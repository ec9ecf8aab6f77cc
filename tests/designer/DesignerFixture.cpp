/*
 * Gives the designer tests a running dialogs session, settings that point at a temporary library,
 * and an existing layout folder below it. Test files go below that folder, layouts with their
 * header line put in front. The design-mode fixture adds a white 400 by 300 picture and a dialog,
 * initialises the document on that dialog and then attaches the picture, so controls can be given
 * in picture pixels. Teardown drops the dialog while the session still runs, then ends the session
 * and resets the settings.
 */
#include "DesignerFixture.h"

#include "core/Qvx_Settings.h"
#include "designer/DesignerLiveControl.h"
#include "platform/paint/BmpWriter.h"
#include "platform/ui/Application.h"
#include "support/DialogsSession.h"

#include <filesystem>

Qvx_DesignerControl controlAt(const Qvx_DlgDesignerData& layout, Qvx_ControlType type, base::Rect pixels,
                              const Qvx_String& contents) {
    Qvx_DesignerControl c;
    c.type = type;
    c.contents = contents;
    layout.setPixels(c, pixels.left, pixels.top, pixels.right, pixels.bottom);
    return c;
}

void DesignerTest::SetUp() {
    ASSERT_TRUE(startDialogsSession(input));
    gSettings.setLibDir(library.folder());
    std::filesystem::create_directories(rootPath());
}

void DesignerTest::TearDown() {
    dialog.reset();
    endDialogsSession();
    gSettings.reset();
}

std::filesystem::path DesignerTest::rootPath() const { return library.path() / "Dialog Templates" / "Dialog Design"; }

void DesignerTest::writeFile(const std::string& relative, const std::string& bytes) const {
    library.write("Dialog Templates/Dialog Design/" + relative, bytes);
}

void DesignerTest::writePicture(const std::string& relative, const paint::Bitmap& picture) const {
    std::filesystem::path file = rootPath() / relative;
    // Made here so that a picture can go into a subfolder that does not exist yet.
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(paint::writeBmpFile(file.string(), picture));
}

void DesignerTest::writeLayout(const std::string& relative, const std::string& lines) const {
    writeFile(relative, "QVX-PROPERTIES 1\n" + lines);
}

ui::Dialog& DesignerTest::openDialog(int width, int height) {
    ui::DialogTemplate t;
    t.caption = L"Layout";
    t.size = {width, height};
    t.style = ui::ws::Popup | ui::ws::Caption;
    t.font = {L"Tahoma", 13};
    dialog = std::make_unique<ui::Dialog>(0);
    dialog->setTemplate(t);
    EXPECT_TRUE(dialog->createModeless());
    return *dialog;
}

void DesignModeTest::SetUp() {
    DesignerTest::SetUp();
    writePicture("page.bmp", paint::Bitmap::color(400, 300, base::Color::rgb(255, 255, 255)));
    openDialog();
    ASSERT_TRUE(data.initialize(dialog.get(), 33000, 33099, 0, 0, 0, 0, 0, /*designMode=*/true));
    data.attachBitmap(root() + L"page.bmp");
    ASSERT_EQ(data.picture().width(), 400);
}

int DesignModeTest::addControl(Qvx_ControlType type, int left, int top, int right, int bottom, const Qvx_String& contents) {
    Qvx_DesignerControl c = controlAt(data, type, {left, top, right, bottom}, contents);
    int id = data.append(c);
    // The appended control is the last in the list; drawing needs that stored one, not the local
    // copy.
    EXPECT_TRUE(data.drawControl(*data.getControlWrite(data.getNrControls() - 1)));
    return id;
}

base::Rect DesignModeTest::windowRectOf(int index) const {
    DesignerLiveControl* live = data.getLiveControl(index);
    // An index without a live window gives an empty rectangle, so a missing window fails the
    // comparison instead of crashing the test.
    return live && live->window() ? live->window()->windowRect() : base::Rect{};
}
