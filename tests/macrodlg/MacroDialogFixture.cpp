/*
 * Prepares a fresh drawing, library copy and scripted input session for a test of the macro
 * dialogs, and takes them down again. A test fetches a record from the drawing, may alter it or
 * write a layout for it, and opens it in a modeless dialog, which is then found by its slot in
 * MacroDlgTable. What the program prints goes to the host's transcript, and the tests count lines
 * there to learn what was applied.
 */
#include "MacroDialogFixture.h"

#include "core/DrawingLink.h"
#include "core/Qvx_Settings.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/MacroInstance.h"
#include "core/drawing/ModelUpdate.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "macrodlg/MacroDlgLaunchers.h"
#include "macrodlg/MacroDlgTable.h"
#include "macrodlg/MacroPage.h"
#include "core/PathMapper.h"
#include "platform/paint/BmpWriter.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "support/DialogsSession.h"

#include <filesystem>

void MacroDialogTest::SetUp() {
    ASSERT_TRUE(startDialogsSession(input));
    m_library = std::make_unique<LibraryCopy>(std::filesystem::path(QVX_SOURCE_DIR) / "demo/library");
    core::setCommandLine(&m_line);
    core::installDrawing();
    ASSERT_TRUE(core::drawing().open(gSettings.libDir() + L"Drawings\\Demo.dwg"));
    // Comes last, so that nothing printed while the drawing opened is counted by a test.
    clearPrinted();
}

void MacroDialogTest::HostLine::write(std::wstring_view text) { host::HostCommandLine::instance().write(text); }

const std::wstring& MacroDialogTest::printed() const { return host::HostCommandLine::instance().transcript(); }

void MacroDialogTest::clearPrinted() { host::HostCommandLine::instance().clear(); }

// Runs even when SetUp stopped at a failed ASSERT. Dialogs end while the session still exists, and
// the library copy goes last.
void MacroDialogTest::TearDown() {
    core::holdBusyFlag(0);
    MacroDlgTable::instance().endAll();
    endDialogsSession();
    core::setCommandLine(nullptr);
    core::setDrawingLink(nullptr);
    m_library.reset();
}

MacroData MacroDialogTest::macroRecord(std::int64_t id) const {
    core::MacroInstance* macro = core::drawing().macro(AcDbObjectId(id));
    // An unknown id gives an empty record, not a failure.
    return macro ? macro->record : MacroData();
}

MacroData MacroDialogTest::endPlateWith(const Qvx_String& layoutFile) const {
    MacroData data = macroRecord(101);
    data.tabs[0].layoutFile = layoutFile;
    return data;
}

CDlgMacro* MacroDialogTest::openModeless(const MacroData& data, int* slot) {
    MacroData copy = data;
    int s = -1;
    // ASSERT needs a function returning void, so a failed start is only recorded here and the
    // caller must check the dialog it gets.
    EXPECT_TRUE(StartDlgMacroModeless(/*keepFocus=*/true, copy, s));
    if (slot)
        *slot = s;
    run();
    return dialogIn(s);
}

CDlgMacro* MacroDialogTest::dialogIn(int slot) const { return MacroDlgTable::instance().dialogAt(slot); }

int MacroDialogTest::printedCount(const std::wstring& text) const {
    int count = 0;
    // Moves on by one character, so overlapping matches count too.
    for (std::size_t at = printed().find(text); at != std::wstring::npos; at = printed().find(text, at + 1))
        ++count;
    return count;
}

void MacroDialogTest::writeLayout(const std::string& name, const std::vector<Control>& controls,
                                  base::Size picture) const {
    const Qvx_String base = getDesignerRootFolder() + Qvx_String(base::fromUtf8(name));
    ASSERT_TRUE(paint::writeBmpFile(core::hostPath(base + L".bmp").string(),
                                    paint::Bitmap::color(picture.width, picture.height, base::Color::rgb(255, 255, 255))));
    Qvx_DlgDesignerData layout;
    // The picture is written and attached before the controls get their pixel positions.
    layout.attachBitmap(base + L".bmp");
    for (const Control& c : controls) {
        Qvx_DesignerControl control;
        control.type = static_cast<Qvx_ControlType>(c.type);
        control.contents = c.contents;
        layout.setPixels(control, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        control.setSplitExtComboList(c.list);
        layout.append(control);
    }
    ASSERT_TRUE(layout.writeToFile(base + L".txt"));
}

ui::Window* cellControl(MacroPage& page, const wchar_t* name) {
    const MacroTabData* tab = page.tab();
    int index = -1;
    // Null also means a cell without a control of its own, such as one shown in the sheet.
    if (!tab || !tab->findCellWithName(name, index) || tab->cells[index].ctrlId <= 0)
        return nullptr;
    return page.item(tab->cells[index].ctrlId);
}
