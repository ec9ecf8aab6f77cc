// The dimension prompt of a cell-command button. The button names a base
// cell C (the locked cell it is bound to, its first command part), a first
// cell A and a second cell B (a leading "-" takes the cell's value
// negated), and for the first kind of button a factor F. The prompt offers
// the total the cells make up and, when the user types another total, puts
// the difference into A (and, for the first kind with B shown, into B too).

#include "macrodlg/MacroPage.h"

#include "core/MacroTabData.h"
#include "core/Texts.h"
#include "macroedit/MacroPageBinding.h"
#include "spreadsheet/Qvx_DlgPromptString.h"

namespace {

constexpr int kPrecision = 5;

// A cell named by a command part.
struct CellRef {
    int index = -1;
    bool marked = false; // the name began with "-": its value counts negated
    bool shown = false;  // a designed control shows it
    double value = 0;    // from its control, negated when marked
};

CellRef findCell(const MacroTabData& tab, const Qvx_DlgDesignerData& layout, Qvx_String name) {
    CellRef ref;
    if (name.startsWith(L"-")) {
        ref.marked = true;
        name.removeAt(0, 1);
    }
    if (!tab.findCellWithName(name, ref.index))
        return ref;
    Qvx_String text;
    const int id = tab.cells[ref.index].ctrlId;
    ref.shown = id > 0 && layout.getCtrlValue(id, text);
    ref.value = (ref.marked ? -1 : 1) * text.toDouble();
    return ref;
}

Qvx_String number(double value) { return Qvx_String(value, kPrecision, /*trimZeros=*/true); }

} // namespace

bool MacroPage::runDimensionPrompt(const Qvx_DesignerControl& button) {
    const MacroTabData* t = tab();
    if (!t)
        return false;
    const bool factorButton = button.type == CtrlCellButton1;
    const CellRef b = findCell(*t, m_layout, button.commandPart3);
    if (!factorButton && !b.shown)
        return false;
    // s: the factor, or B's value; s' is s negated for a marked B.
    const double s = factorButton ? button.commandPart4.toDouble() : (b.marked ? -b.value : b.value);
    const double sSigned = b.marked ? -s : s;

    int c = -1;
    if (!t->findCellWithName(button.commandPart1, c) || isAutomaticWord(t->cells[c].value))
        return false;
    const double base = t->cells[c].value.toDouble();
    const CellRef a = findCell(*t, m_layout, button.commandPart2);
    if (a.index < 0 || t->cells[a.index].locked || !a.shown)
        return false;

    double total = base + a.value + sSigned;
    if (factorButton)
        total = b.shown ? base + a.value + b.value : base + a.value / s;

    Qvx_DlgPromptString prompt;
    prompt.caption = dialString(971);
    prompt.label = dialString(1321) + L"\n" + dialString(1322) + number(total);
    prompt.value = number(total);
    prompt.okCaption = dialString(1);
    prompt.cancelCaption = dialString(2);
    prompt.doModal(this);
    if (!prompt.accepted)
        return false;

    double d = prompt.value.toDouble() - base;
    d = factorButton ? s * d : d - sSigned;
    m_layout.setCtrlValue(t->cells[a.index].ctrlId, number(a.marked ? -d : d));
    if (factorButton && b.shown)
        m_layout.setCtrlValue(t->cells[b.index].ctrlId, number(b.marked ? -d : d));
    return true;
}
