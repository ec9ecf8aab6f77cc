/*
 * Puts up the page on which the binding tests work and reads its sheet back. Set-up creates a
 * modeless dialog, lays the sheet over the placeholder and prepares it without rows. A test that
 * wants designed controls writes the layout first and then builds, and building fills the layout,
 * sheet and bolt flag that the test body goes on to read.
 */
#include "MacroPageFixture.h"

#include "macroedit/MacroPageBinding.h"
#include "platform/ui/Styles.h"

MacroCell cell(const wchar_t* name, int kind, const wchar_t* value, bool locked) {
    MacroCell c;
    c.name = name;
    c.label = Qvx_String(name) + L" label";
    c.cellKind = kind;
    c.value = value;
    c.locked = locked;
    return c;
}

void MacroPageTest::SetUp() {
    DesignerTest::SetUp();
    ui::DialogTemplate t;
    t.caption = L"Page";
    t.size = {480, 500};
    t.style = ui::ws::Popup | ui::ws::Caption;
    t.font = {L"Tahoma", 13};
    t.controls.push_back({L"Static", 1001, L"", {10, 310, 470, 490}, ui::ws::Visible});
    dialog = std::make_unique<ui::Dialog>(0);
    dialog->setTemplate(t);
    ASSERT_TRUE(dialog->createModeless());
    // The placeholder is a control of the dialog, so the dialog must have been created before the
    // sheet can take its place.
    sheet.createOver(dialog.get(), 1001, /*exactRect=*/true);
    ASSERT_TRUE(sheet.isAttached());
    prepareMacroSheet(sheet, 0);
}

void MacroPageTest::writePageLayout(const std::vector<LayoutControl>& controls) {
    writePicture("page.bmp", paint::Bitmap::color(400, 300, base::Color::rgb(255, 255, 255)));
    Qvx_DlgDesignerData doc;
    doc.attachBitmap(root() + L"page.bmp");
    for (const LayoutControl& l : controls) {
        Qvx_DesignerControl c = controlAt(doc, l.type, l.rect, l.contents);
        c.setSplitExtComboList(l.comboList);
        // An empty part must not overwrite the one split from a combined text such as
        // "Total;Upper;;1;".
        if (!l.commandPart1.isEmpty())
            c.commandPart1 = l.commandPart1;
        doc.append(c);
    }
    ASSERT_TRUE(doc.writeToFile(root() + L"page.txt"));
}

bool MacroPageTest::build(MacroTabData& tab) { return buildMacroPage(dialog.get(), &tab, layout, sheet, providesBolt); }

Qvx_String MacroPageTest::cellText(int column, int row) const {
    Qvx_String text;
    sheet.getCellText(column, row, text, 0);
    return text;
}
