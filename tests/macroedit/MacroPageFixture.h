#pragma once
// Fixture of the binding tests: the designer's temporary library and a
// modeless dialog of 480 by 500 pixels with a sheet placeholder (1001) under
// the picture's place, as a page of the macro dialog has.

#include "../designer/DesignerFixture.h"
#include "core/MacroTabData.h"
#include "spreadsheet/Qvx_Spread.h"

#include "platform/base/Text.h"

#include <ostream>
#include <vector>

inline void PrintTo(const Qvx_String& text, std::ostream* os) { *os << '"' << base::toUtf8(text.str()) << '"'; }

struct LayoutControl {
    Qvx_ControlType type;
    base::Rect rect; // pixels of the 400 by 300 picture
    Qvx_String contents;
    Qvx_String comboList;
    Qvx_String commandPart1;
};

class MacroPageTest : public DesignerTest {
protected:
    void SetUp() override;
    // Writes "page.txt" with a white 400 by 300 picture.
    void writePageLayout(const std::vector<LayoutControl>& controls);
    // Builds the page of the tab on the dialog.
    bool build(MacroTabData& tab);
    Qvx_String cellText(int column, int row) const;
    int rows() const { return sheet.rowCount(); }

    Qvx_DlgDesignerData layout;
    Qvx_Spread sheet;
    bool providesBolt = true;
};

MacroCell cell(const wchar_t* name, int kind, const wchar_t* value, bool locked = false);
