// Showing a tab record on its page and collecting it back. An item's id
// addresses what shows it: a designed control (greater than 0) or a sheet
// row (less than 0, in the value column, or column 4 for a pattern's second
// count); an id of 0 shows and reads nothing.

#include "macroedit/MacroPageBinding.h"

#include "core/MacroTabData.h"
#include "core/ProfOffsetTypes.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/ui/ComboBox.h"
#include "spreadsheet/Qvx_Spread.h"

namespace {

// The column matters only for sheet rows. Id 33004 sets that control, id -2 writes to row 2 of the
// given column, and 0 does neither.
void show(int id, const Qvx_String& value, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet,
          int column = kMacroSheetValueColumn) {
    if (id > 0)
        layout.setCtrlValue(id, value);
    else if (id < 0)
        sheet.setData(column, -id, value);
}

// The value of a designed control (only); nothing for other ids.
void showInControl(int id, const Qvx_String& value, Qvx_DlgDesignerData& layout) {
    if (id > 0)
        layout.setCtrlValue(id, value);
}

// Reads into value; value stays when there is nothing to read.
void collect(int id, Qvx_String& value, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet,
             int column = kMacroSheetValueColumn) {
    // The read goes to a local first, so a call that fails cannot leave a partial result in value.
    // The && belongs to the second branch of the conditional: id 0 makes the condition false
    // without touching the sheet.
    Qvx_String read;
    if (id > 0 ? layout.getCtrlValue(id, read) : id < 0 && sheet.getCellText(column, -id, read, 0))
        value = read;
}

// For items that have no place in the sheet: an id of 0 or below leaves value as it is.
void collectFromControl(int id, Qvx_String& value, const Qvx_DlgDesignerData& layout) {
    if (id > 0)
        layout.getCtrlValue(id, value);
}

// The same test decides in bindPattern and fillPatternRow whether a second count gets a control or
// its own column, so showing and collecting address only what was made.
bool secondCountApplies(const MacroPatternProps& p) {
    int n = 0;
    return p.getCount(p.count2, n);
}

// A designed profile control with the group member it is bound to and the
// group's merged properties.
struct ProfileControl {
    const Qvx_DesignerControl* control = nullptr;
    // Index into tab.profiles; -1 until the control's id has been found there.
    int member = -1;
    MacroProfData merged;
    ui::ComboBox* combo = nullptr;
};

// Calls fn for each of the three kinds of profile combo that has a bound member, a group and a
// combo box. Controls lacking one of these are passed over, so fn can use member, merged and combo
// without checking them.
template <class Fn>
void forEachProfileControl(const MacroTabData& tab, const Qvx_DlgDesignerData& layout, Fn fn) {
    for (int i = 0; i < layout.getNrControls(); ++i) {
        const Qvx_DesignerControl* c = layout.getControl(i);
        if (c->type != CtrlProfCombo && c->type != CtrlOffsetTypeCombo && c->type != CtrlProfListCombo)
            continue;
        // Made anew for each control, so merged reflects what fn has already written to the tab
        // for earlier controls of the group.
        ProfileControl pc;
        pc.control = c;
        if (!tab.findProfDataWithCtrlResId(c->resourceId, pc.member))
            continue;
        if (!tab.getMergedPropsOfGroup(tab.profiles[pc.member].groupName, pc.merged))
            continue;
        pc.combo = c->getComboPtr(layout.getDlgPtr());
        if (pc.combo)
            fn(pc);
    }
}

void showProfileControl(const MacroTabData& tab, const ProfileControl& pc) {
    const MacroProfData& m = pc.merged;
    switch (pc.control->type) {
    case CtrlProfCombo: {
        Qvx_StringArray names, displays;
        // The list is built from the member's own profile name, and collectProfileControl builds
        // it from the same name. Both must agree, since the selection's index is translated
        // through that list.
        profileLists(tab.profiles[pc.member].profileName, names, displays);
        pc.combo->resetContent();
        for (const Qvx_String& d : displays)
            pc.combo->addString(d.str());
        int at = 0;
        // The position comes from names but selects in the combo filled from displays, which works
        // because the two lists run in parallel. A profile outside the list gets no selection.
        if (names.find(m.profileName, at))
            pc.combo->setCurSel(at);
        break;
    }
    case CtrlOffsetTypeCombo:
        pc.combo->setCurSel(getDlgOffsetType(m.offsetType, m.offsetTypeAuto));
        break;
    default: // CtrlProfListCombo
        // The first item beginning with the stored rotation is selected, so "90" finds "90°" as
        // well as "90°" itself does.
        for (int i = 0; i < pc.combo->count(); ++i)
            if (Qvx_String(pc.combo->itemText(i)).startsWith(m.rotation, false)) {
                pc.combo->setCurSel(i);
                break;
            }
        break;
    }
}

// Collects one control into the merged properties; true when it changed them.
bool collectProfileControl(const MacroTabData& tab, ProfileControl& pc) {
    MacroProfData& m = pc.merged;
    Qvx_String text = pc.combo->text();
    const int sel = pc.combo->curSel();
    switch (pc.control->type) {
    case CtrlProfCombo: {
        // The combo shows user names, the record keeps table names: with "HEA200" selected, the
        // index turns the text into "HEA-200". The automatic word is left as it is, and so is text
        // without a matching selection.
        if (!isAutomaticWord(text)) {
            Qvx_StringArray names, displays;
            profileLists(tab.profiles[pc.member].profileName, names, displays);
            if (sel >= 0 && sel < names.length())
                text = names[sel];
        }
        // differsFromValue also returns false for the automatic word, so neither that word nor an
        // empty text replaces the group's profile.
        if (!differsFromValue(text, m.profileName) || text.isEmpty())
            return false;
        m.profileName = text;
        return true;
    }
    case CtrlOffsetTypeCombo: {
        // The stored type is turned into its list index for the comparison, so an untouched combo
        // reports no change.
        if (sel == getDlgOffsetType(m.offsetType, m.offsetTypeAuto))
            return false;
        const int t = getProfOffsetType(sel);
        // A negative type stands for the automatic choice: only the flag is set then, and
        // offsetType keeps its former number.
        m.offsetTypeAuto = t < 0;
        if (t >= 0)
            m.offsetType = t;
        return true;
    }
    default: // CtrlProfListCombo
        if (!differsFromValue(text, m.rotation) || text.isEmpty())
            return false;
        m.rotation = text;
        return true;
    }
}

} // namespace

void showCells(const MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet) {
    for (const MacroCell& cell : tab.cells) {
        show(cell.ctrlId, cell.value, layout, sheet);
        // Only designed controls get the lock here; a sheet row got its lock from fillCellRow when
        // the page was built.
        if (cell.ctrlId > 0)
            layout.setCtrlReadOnly(cell.ctrlId, cell.locked);
    }
}

void showCuts(const MacroTabData& tab, Qvx_DlgDesignerData& layout) {
    for (const MacroCutData& cut : tab.cuts)
        showInControl(cut.ctrlId, Qvx_String(cut.selected), layout);
}

void showPatterns(const MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet) {
    for (const MacroPatternProps& p : tab.patterns) {
        show(p.count1CtrlId, p.count1, layout, sheet);
        if (secondCountApplies(p))
            show(p.count2CtrlId, p.count2, layout, sheet, kMacroSheetSecondColumn);
    }
    // The tab is const and the accessors hand out pointers into the bolt, so a copy is used; it is
    // only read.
    MacroBoltData bolt = tab.bolt;
    for (int n = 1; n <= 5; ++n)
        showInControl(*bolt.valueCtrlId(n), *bolt.value(n), layout);
}

void showArrays(const MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet) {
    for (const DynArrayData& a : tab.arrays) {
        // Of an array's values only value1 can stand in a sheet row; the others go to designed
        // controls or are not shown.
        show(a.value1CtrlId, a.value1, layout, sheet);
        showInControl(a.dimName1CtrlId, a.dimName1, layout);
        showInControl(a.dimTextCtrlId, a.dimText, layout);
        showInControl(a.pairValue1CtrlId, a.pairValue1, layout);
        showInControl(a.pairValue2CtrlId, a.pairValue2, layout);
        for (const EntryProps& e : a.entries)
            showInControl(e.ctrlId, e.value, layout);
    }
}

void showProfiles(const MacroTabData& tab, Qvx_DlgDesignerData& layout) {
    forEachProfileControl(tab, layout, [&](const ProfileControl& pc) { showProfileControl(tab, pc); });
}

void showFlexStates(const MacroTabData& tab, Qvx_DlgDesignerData& layout) {
    Qvx_StringArray groups;
    layout.getFlexBtnsGroups(groups);
    for (const Qvx_String& group : groups) {
        int g = 0;
        // The groups come from the layout; one the tab does not know keeps the state its buttons
        // have.
        if (!tab.findFlexFixGroup(group, g))
            continue;
        for (const MacroFlexButton& button : tab.flexGroups[g].buttons)
            layout.setFlexBtnStatus(group, button.name, button.fixed ? 0 : 1);
    }
}

// A cell-command button shows no value of its cell (showing leaves it as
// it is): its caption is no value to collect.
static bool isCommandButton(int id, const Qvx_DlgDesignerData& layout) {
    const Qvx_DesignerControl* c = layout.getControlFromRes(id);
    return c && (c->type == CtrlCellButton1 || c->type == CtrlCellButton2);
}

void collectCells(MacroTabData& tab, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet) {
    for (MacroCell& cell : tab.cells) {
        // Id 0 takes this branch too, where collectFromControl does nothing, so below it the id is
        // certain to name a sheet row.
        if (cell.ctrlId >= 0) {
            if (!isCommandButton(cell.ctrlId, layout))
                collectFromControl(cell.ctrlId, cell.value, layout);
            continue;
        }
        Qvx_String text;
        if (!sheet.getCellText(kMacroSheetValueColumn, -cell.ctrlId, text, 0))
            continue;
        // A number typed into a row goes through a double and back to text, so the record holds
        // the number in one form and not the characters typed. Values from designed controls are
        // taken as they are.
        cell.value = cell.cellKind == MacroCell::NumberEdit ? Qvx_String(text.toDouble(), 2, false) : text;
    }
}

void collectCuts(MacroTabData& tab, const Qvx_DlgDesignerData& layout) {
    for (MacroCutData& cut : tab.cuts) {
        Qvx_String value;
        // selected changes only after a successful read; otherwise the number of the empty local
        // would replace the stored selection.
        if (cut.ctrlId > 0 && layout.getCtrlValue(cut.ctrlId, value))
            cut.selected = value.toInt();
    }
}

void collectPatterns(MacroTabData& tab, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet) {
    for (MacroPatternProps& p : tab.patterns) {
        collect(p.count1CtrlId, p.count1, layout, sheet);
        // The test looks at the stored count2, before the new text is read. A pattern whose count2
        // yields no count is therefore not read, even if it has an id.
        if (secondCountApplies(p))
            collect(p.count2CtrlId, p.count2, layout, sheet, kMacroSheetSecondColumn);
    }
    for (int n = 1; n <= 5; ++n)
        collectFromControl(*tab.bolt.valueCtrlId(n), *tab.bolt.value(n), layout);
}

void collectArrays(MacroTabData& tab, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet) {
    for (DynArrayData& a : tab.arrays) {
        collect(a.value1CtrlId, a.value1, layout, sheet);
        collectFromControl(a.pairValue1CtrlId, a.pairValue1, layout);
        collectFromControl(a.pairValue2CtrlId, a.pairValue2, layout);
        collectFromControl(a.dimName1CtrlId, a.dimName1, layout);
        collectFromControl(a.dimTextCtrlId, a.dimText, layout);
        for (EntryProps& e : a.entries)
            collectFromControl(e.ctrlId, e.value, layout);
    }
}

bool collectProfiles(MacroTabData& tab, const Qvx_DlgDesignerData& layout) {
    bool changed = false;
    forEachProfileControl(tab, layout, [&](ProfileControl& pc) {
        if (collectProfileControl(tab, pc)) {
            // Written back at once and to the whole group, not just the bound member. The next
            // control of that group then merges the new values, and its own change does not undo
            // this one.
            tab.setMergedPropsOfGroup(tab.profiles[pc.member].groupName, pc.merged);
            changed = true;
        }
    });
    return changed;
}
