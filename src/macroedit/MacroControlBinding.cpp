// Binding one designed control to the item of the tab it names: the control
// takes the item's value (and list), the item the control's id.

#include "macroedit/MacroPageBinding.h"

#include "core/MacroTabData.h"
#include "core/ProfOffsetTypes.h"
#include "core/Qvx_MacroLangs.h"
#include "core/Texts.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TextMeasure.h"

namespace {

constexpr int kAdvancedText = 968;
constexpr int kSelectText = 969;

Qvx_String chopped(const Qvx_String& text) { return gMacroLangs.GetStringChopSymbols(L"", text, true, L"x"); }

constexpr int kButtonFrame = 8; // a push button's frame and margins take this much of its width

// The text, or "..." when it would not fit the button: three pixels a
// character are the least a text needs, and at the dialog's font it needs
// what it measures.
Qvx_String fitted(const Qvx_String& text, const Qvx_DlgDesignerData& layout, const Qvx_DesignerControl& control) {
    // A text of 20 characters fails the first test in a button less than 60 wide, whatever the
    // font. Without a dialog that test decides alone. With one, a text measuring 53 in a button 60
    // wide gives 53 + 8 = 61 and becomes "...".
    const double width = layout.getWidth(control);
    const ui::Dialog* dialog = layout.getDlgPtr();
    const bool tooNarrow = text.length() * 3 > width ||
                           (dialog && ui::textWidth(dialog->font(), text.str()) + kButtonFrame > width);
    return tooNarrow ? Qvx_String(L"...") : text;
}

// Here comboList may name a cell. When the tab lacks that cell the text is blanked, but the result
// is still true, so the label or frame stays in the layout.
bool bindLabel(const MacroTabData& tab, Qvx_DesignerControl& c) {
    int i = 0;
    if (!c.comboList.isEmpty() && !tab.findCellWithName(c.comboList, i))
        c.contents = Qvx_String();
    else
        c.contents = chopped(c.contents);
    return true;
}

// contents arrives as the cell's name and leaves as its value, so the lookup has to come first and
// a control can be bound only once per load.
bool bindCell(MacroTabData& tab, Qvx_DesignerControl& c) {
    int i = 0;
    if (!tab.findCellWithName(c.contents, i))
        return false;
    MacroCell& cell = tab.cells[i];
    c.contents = cell.value;
    c.readOnly = cell.locked;
    // An id above 0 is what later keeps assignRows from giving this cell a sheet row.
    cell.ctrlId = c.resourceId;
    return true;
}

// The caption occupies contents, so the cell's name comes in comboList, which then takes over the
// cell's value.
bool bindCellCheck(MacroTabData& tab, Qvx_DesignerControl& c) {
    int i = 0;
    if (!tab.findCellWithName(c.comboList, i))
        return false;
    MacroCell& cell = tab.cells[i];
    c.contents = chopped(c.contents);
    c.comboList = cell.value;
    c.readOnly = cell.locked;
    cell.ctrlId = c.resourceId;
    return true;
}

// Only a locked cell accepts a command button; for an unlocked one the button is dropped and the
// cell's id stays as it was. No value is copied to the button, which is why collectCells must not
// read its caption back.
bool bindCellButton(MacroTabData& tab, Qvx_DesignerControl& c) {
    int i = 0;
    if (!tab.findCellWithName(c.commandPart1, i) || !tab.cells[i].locked)
        return false;
    tab.cells[i].ctrlId = c.resourceId;
    return true;
}

// contents names a pattern for the bolt's value controls too, so these are dropped as well when
// the tab has no pattern of that name.
bool bindPattern(MacroTabData& tab, Qvx_DesignerControl& c) {
    int i = 0;
    if (!tab.findPatternWithName(c.contents, i))
        return false;
    MacroPatternProps& p = tab.patterns[i];
    int n = 0;
    switch (c.type) {
    case CtrlBoltCount1:
        c.contents = p.count1;
        p.count1CtrlId = c.resourceId;
        return true;
    case CtrlBoltCount2:
        // A control for the second count is kept only where count2 yields a count; n merely
        // receives the number and is not used.
        if (!p.getCount(p.count2, n))
            return false;
        c.contents = p.count2;
        p.count2CtrlId = c.resourceId;
        return true;
    case CtrlPatternButton:
        c.contents = L"...";
        p.buttonCtrlId = c.resourceId;
        return true;
    default: { // the bolt's five values, in type order
        // CtrlPatternCombo gives 1 and the type two places after it gives 3. The same number picks
        // both the value and its id, so the order of the types must match the order of the bolt's
        // values.
        const int value = c.type - CtrlPatternCombo + 1;
        c.contents = *tab.bolt.value(value);
        *tab.bolt.valueCtrlId(value) = c.resourceId;
        return true;
    }
    }
}

// Profile controls are bound to the first member of their group and show
// the group's merged properties.
bool bindProfile(MacroTabData& tab, const Qvx_DlgDesignerData& layout, Qvx_DesignerControl& c) {
    int i = 0;
    MacroProfData merged;
    // Both lookups take the group's name from contents, so they must run before the switch
    // overwrites it.
    if (!tab.findProfDataWithGroup(c.contents, i, 0) || !tab.getMergedPropsOfGroup(c.contents, merged))
        return false;
    MacroProfData& member = tab.profiles[i];
    switch (c.type) {
    case CtrlProfCombo: {
        Qvx_StringArray names;
        profileLists(merged.profileName, names, c.items);
        int at = 0;
        // names and items run in parallel: "HEA-200" found at some index in names shows "HEA200"
        // from the same index in items. A profile that is not in the table shows its stored name.
        c.contents = names.find(merged.profileName, at) ? c.items[at] : merged.profileName;
        member.profListCtrlId = c.resourceId;
        return true;
    }
    case CtrlProfButton:
        c.contents = dialString(kSelectText);
        member.profButtonCtrlId = c.resourceId;
        return true;
    case CtrlOffsetTypeCombo: {
        c.items = getOffsetTypeStrings(false);
        const int at = getDlgOffsetType(merged.offsetType, merged.offsetTypeAuto);
        // The index is checked against the list first, so an offset type without an entry shows as
        // blank text.
        c.contents = at >= 0 && at < c.items.length() ? c.items[at] : Qvx_String();
        member.offsetTypeCtrlId = c.resourceId;
        return true;
    }
    case CtrlProfListCombo:
        c.items = rotationItems();
        c.contents = merged.rotation;
        member.rotationCtrlId = c.resourceId;
        return true;
    default: // CtrlProfAdvButton
        c.contents = fitted(dialString(kAdvancedText), layout, c);
        member.advBtnCtrlId = c.resourceId;
        return true;
    }
}

bool bindArray(MacroTabData& tab, const Qvx_DlgDesignerData& layout, Qvx_DesignerControl& c) {
    int i = 0;
    if (!tab.findArrayWithName(c.contents, i))
        return false;
    DynArrayData& a = tab.arrays[i];
    // Copies a value to the control and the control's id to the record. It returns true so that
    // each case can pass its result straight on as "keep this control".
    auto bind = [&c](const Qvx_String& value, int& id) {
        c.contents = value;
        id = c.resourceId;
        return true;
    };
    switch (c.type) {
    case CtrlArrayEdit1:
        return bind(a.value1, a.value1CtrlId);
    case CtrlArrayEdit2:
        return bind(a.dimName1, a.dimName1CtrlId);
    case CtrlArrayEdit3:
        // Outside mode 1 the control is kept but gets no id in the record, so showing and
        // collecting pass it over. The entry edits below do the reverse: they are bound only when
        // the mode is not 1.
        return a.mode != 1 || bind(a.dimText, a.dimTextCtrlId);
    case CtrlArrayEdit4:
        return bind(a.pairValue1, a.pairValue1CtrlId);
    case CtrlArrayEdit5:
        return bind(a.pairValue2, a.pairValue2CtrlId);
    case CtrlArrayEntryEdit: {
        if (a.mode == 1)
            return true;
        EntryProps* entry = nullptr;
        // comboList carries the entry's number as text. A number for which getEntry finds no entry
        // drops the control, and the && keeps the null entry from being used.
        return a.getEntry(c.comboList.toInt(), entry) && bind(entry->value, entry->ctrlId);
    }
    default: // CtrlArrayAdvButton
        return bind(fitted(dialString(kAdvancedText), layout, c), a.advBtnCtrlId);
    }
}

bool bindDrawingList(MacroTabData& tab, Qvx_DesignerControl& c) {
    if (!tab.blockListOn)
        return false;
    // comboList names the library subfolder whose drawings fill the list. The result is not
    // tested, so the control is kept whatever the folder yields.
    drawingItems(c.comboList, c.items);
    c.contents = tab.blockName;
    tab.blockListCtrlId = c.resourceId;
    return true;
}

bool bindCut(MacroTabData& tab, Qvx_DesignerControl& c) {
    int i = 0;
    if (!tab.findCutWithName(c.contents, i))
        return false;
    // The selection is a number in the record and text in the control; collectCuts turns it back
    // with toInt.
    c.contents = Qvx_String(tab.cuts[i].selected);
    tab.cuts[i].ctrlId = c.resourceId;
    return true;
}

} // namespace

bool bindDesignedControl(MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_DesignerControl& control,
                         bool& providesBolt) {
    (void)providesBolt; // no control type provides the bolt controls; the page keeps its own
    // The types of patterns and the bolt, of profiles and of arrays each
    // stand together in the type list.
    const Qvx_ControlType type = control.type;
    // These range tests rest on the order of the type list. A type inserted inside a range goes to
    // that group's binder and ends in its default branch; a new one among the array types, for
    // example, would be bound as the advanced button.
    if (type >= CtrlBoltCount1 && type <= CtrlPatternEdit4)
        return bindPattern(tab, control);
    if (type >= CtrlProfCombo && type <= CtrlProfAdvButton)
        return bindProfile(tab, layout, control);
    if (type >= CtrlArrayEdit1 && type <= CtrlArrayAdvButton)
        return bindArray(tab, layout, control);
    switch (type) {
    case CtrlLabel:
    case CtrlFrame:
        return bindLabel(tab, control);
    case CtrlCellEdit:
    case CtrlCellCombo:
        return bindCell(tab, control);
    case CtrlCellButton1:
    case CtrlCellButton2:
        return bindCellButton(tab, control);
    case CtrlListCombo:
        return bindDrawingList(tab, control);
    case CtrlCutCombo:
        return bindCut(tab, control);
    case CtrlCellCheck:
        return bindCellCheck(tab, control);
    case CtrlFlexButton:
        // Nothing is bound here, the button is only kept or dropped; showFlexStates sets its state
        // later.
        return tab.hasBtnFlexFix(control.contents);
    default: // CtrlPatternAdvButton and numbers without a type stay, unbound
        return true;
    }
}
