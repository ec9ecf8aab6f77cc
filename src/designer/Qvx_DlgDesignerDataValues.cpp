// Values of the live controls as text, read-only state, focus, the Tab key
// and the flex buttons.

#include "designer/Qvx_DlgDesignerData.h"

#include "core/DialogHelpers.h"
#include "core/Texts.h"
#include "designer/DesignerControlTypes.h"
#include "designer/DesignerLiveControl.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

namespace {

// Text number of the word that stands for the third state of a check box; reading and writing must
// use the same one.
constexpr int kAutomaticWord = 695;

} // namespace

// ---- values ------------------------------------------------------------------------

bool Qvx_DlgDesignerData::getCtrlValue(int resourceId, Qvx_String& value) const {
    int index = -1;
    DesignerLiveControl* wrapper = nullptr;
    if (!findDrawnCtrlFromResource(resourceId, index, wrapper))
        return false;
    // The position of the window is used as the index of the record, which requires that every
    // record has its window.
    const Qvx_DesignerControl* control = getControl(index);
    if (control && control->type == CtrlCellCheck)
        return getCheckValue(*control, value);
    if (control && control->type == CtrlCutCombo)
        return getComboValue(*control, value);
    value = wrapper->window()->text();
    return true;
}

// Counterpart of getCtrlValue, with the same split by type. It changes only the window and leaves
// the contents in the record as they are.
bool Qvx_DlgDesignerData::setCtrlValue(int resourceId, const Qvx_String& value) {
    int index = -1;
    DesignerLiveControl* wrapper = nullptr;
    if (!findDrawnCtrlFromResource(resourceId, index, wrapper) || !getControl(index))
        return false;
    const Qvx_DesignerControl& control = *getControl(index);
    // Reported as done without touching the window, so that a value does not replace the button's
    // caption.
    if (designer::isCellCommandButton(control.type))
        return true;
    if (control.type == CtrlCellCheck)
        return setCheckValue(control, value);
    if (control.type == CtrlCutCombo)
        return setComboValue(control, value);
    wrapper->window()->setText(value.str());
    return true;
}

// Null for a control of another type, for one without a window and for a window that is no combo
// box, so callers need only one test.
ui::ComboBox* Qvx_DlgDesignerData::cutCombo(const Qvx_DesignerControl& control) const {
    ui::Window* window = nullptr;
    if (control.type != CtrlCutCombo || !control.getCtrlPtr(getDlgPtr(), window))
        return nullptr;
    return dynamic_cast<ui::ComboBox*>(window);
}

// Limited to the two types created as check boxes or handled as such; other buttons have no state
// to read.
ui::Button* Qvx_DlgDesignerData::checkButton(const Qvx_DesignerControl& control) const {
    if (control.type != CtrlCellCheck && control.type != CtrlFlexButton)
        return nullptr;
    return control.getButtonPtr(getDlgPtr());
}

bool Qvx_DlgDesignerData::getComboValue(const Qvx_DesignerControl& control, Qvx_String& value) const {
    ui::ComboBox* combo = cutCombo(control);
    if (!combo)
        return false;
    // The value is the position as text: the third entry gives "2". setComboValue turns it back
    // into a position.
    value = Qvx_String(combo->curSel());
    return true;
}

bool Qvx_DlgDesignerData::setComboValue(const Qvx_DesignerControl& control, const Qvx_String& value) {
    ui::ComboBox* combo = cutCombo(control);
    if (!combo)
        return false;
    combo->setCurSel(value.toInt());
    return true;
}

bool Qvx_DlgDesignerData::getCheckValue(const Qvx_DesignerControl& control, Qvx_String& value) const {
    ui::Button* button = checkButton(control);
    if (!button)
        return false;
    int state = button->check();
    // State 2 gives the word, state 1 gives "1" and anything else gives "0". setCheckValue
    // understands all three, so a value read can be written back.
    value = state == 2 ? dialString(kAutomaticWord) : Qvx_String(state == 1 ? L"1" : L"0");
    return true;
}

bool Qvx_DlgDesignerData::setCheckValue(const Qvx_DesignerControl& control, const Qvx_String& value) {
    ui::Button* button = checkButton(control);
    if (!button)
        return false;
    bool automatic = value.equal(dialString(kAutomaticWord), /*matchCase=*/false);
    // The style comes before the state, because a two-state box cannot show state 2. Any other
    // value switches the box back to two states.
    button->modifyStyle(ui::bs::TypeMask, automatic ? ui::bs::Auto3State : ui::bs::AutoCheckBox);
    // Numbers above 0 set the check mark: "1" gives 1, while "0" and "-1" give 0.
    button->setCheck(automatic ? 2 : (value.toDouble() > 0 ? 1 : 0));
    button->invalidate();
    return true;
}

// Only for the cell's edit field and combo box. The record's readOnly is not changed, so a redraw
// returns to the designed state.
bool Qvx_DlgDesignerData::setCtrlReadOnly(int resourceId, bool readOnly) {
    const Qvx_DesignerControl* control = getControlFromRes(resourceId);
    ui::Window* window = nullptr;
    if (!control || (control->type != CtrlCellEdit && control->type != CtrlCellCombo) ||
        !control->getCtrlPtr(getDlgPtr(), window))
        return false;
    window->enable(!readOnly);
    return true;
}

// ---- focus and Tab -----------------------------------------------------------------

bool Qvx_DlgDesignerData::getFocusedDynControl(int& resourceId) const {
    ui::Window* focus = ui::app().focusWindow();
    ui::Dialog* dialog = getDlgPtr();
    // Only a window of this layout's dialog: several layouts (pages) may use the same ids.
    if (!dialog || !focus || !dialog->isAncestorOf(focus))
        return false;
    // The id is written even if no record has it; only the return value tells whether it belongs
    // to this layout.
    resourceId = focus->id();
    return getControlFromRes(resourceId) != nullptr;
}

bool Qvx_DlgDesignerData::setFocusToCtrl(int index) {
    ui::Window* window = liveWindow(index);
    if (!window)
        return false;
    window->setFocus();
    // The whole text of an edit field is selected, so that typing replaces it.
    if (auto* edit = dynamic_cast<ui::Edit*>(window))
        edit->setSel(0, -1, /*scroll=*/true);
    return true;
}

bool Qvx_DlgDesignerData::anyEditable() const {
    for (int i = 0; i < m_controls.length(); ++i)
        if (!m_controls[i].readOnly)
            return true;
    return false;
}

// With first set, the control numbered 1 gets the focus, otherwise the one with the highest
// number. The numbers come from sortAllControls, so the layout must have been drawn outside design
// mode before.
bool Qvx_DlgDesignerData::setFocusToCtrl(bool first) {
    if (!anyEditable())
        return false;
    int index = -1;
    if (first) {
        if (!findCtrlWithTabOrder(1, index))
            return false;
    } else {
        for (int i = 0; i < m_controls.length(); ++i)
            if (index < 0 || m_controls[i].tabOrder > m_controls[index].tabOrder)
                index = i;
    }
    setFocusToCtrl(index);
    return true;
}

bool Qvx_DlgDesignerData::handleTabKey(int key, Qvx_TabMsgHandle& result) {
    // Preset for all early returns. A return of true with TabBeforeFirst or TabPastLast means that
    // the focus was not moved here and the caller has to decide where it goes.
    result = TabNotHandled;
    if (key != ui::vk::Tab || !m_initialized || !anyEditable())
        return false;
    bool shift = ui::app().keyState().shift;
    int focused = 0;
    if (!getFocusedDynControl(focused) || focused == 0)
        return false;
    // getFocusedDynControl gives true only if a record with this id exists, so the pointer is not
    // null here.
    int n = getControlFromRes(focused)->tabOrder;
    int next = -1;
    // From number 3, Shift+Tab looks for 2. From 1 or less there is nothing before, and the search
    // is not even made.
    if (shift && (n <= 1 || !findCtrlWithTabOrder(n - 1, next))) {
        result = TabBeforeFirst;
        return true;
    }
    // With five numbered controls, Tab on the fifth finds no 6 and reports the end instead of
    // going round to the first.
    if (!shift && !findCtrlWithTabOrder(n + 1, next)) {
        result = TabPastLast;
        return true;
    }
    setFocusToCtrl(next);
    result = TabHandled;
    return true;
}

// ---- flex buttons ----------------------------------------------------------------------

bool Qvx_DlgDesignerData::getFlexBtnsInGroup(const Qvx_String& group, std::vector<int>& all,
                                             std::vector<int>& withPart3) const {
    all.clear();
    withPart3.clear();
    // An empty group name has no members, even if there are flex buttons whose flexPart1 is empty.
    // Both lists are already cleared at this point.
    if (group.isEmpty())
        return true;
    for (int i = 0; i < m_controls.length(); ++i) {
        const Qvx_DesignerControl& c = m_controls[i];
        if (c.type != CtrlFlexButton || !c.flexPart1.equal(group, /*matchCase=*/false))
            continue;
        // Both lists hold indices in list order, and withPart3 is a subset of all.
        all.push_back(i);
        if (!c.flexPart3.isEmpty())
            withPart3.push_back(i);
    }
    return true;
}

bool Qvx_DlgDesignerData::getFlexBtnsGroups(Qvx_StringArray& groups) const {
    groups.removeAll();
    for (int i = 0; i < m_controls.length(); ++i) {
        const Qvx_DesignerControl& c = m_controls[i];
        // Names that differ only in case count as one group, listed in the spelling of its first
        // button.
        if (c.type == CtrlFlexButton && !groups.contains(c.flexPart1, /*matchCase=*/false))
            groups.append(c.flexPart1);
    }
    return true;
}

// Group and contents are compared without regard to case, and the first match in list order wins.
// index stays untouched if there is none.
bool Qvx_DlgDesignerData::findFlexButton(const Qvx_String& group, const Qvx_String& contents, int& index) const {
    std::vector<int> all, withPart3;
    getFlexBtnsInGroup(group, all, withPart3);
    for (int i : all) {
        if (m_controls[i].contents.equal(contents, /*matchCase=*/false)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool Qvx_DlgDesignerData::getAllFlexVarsOfGroup(const Qvx_String& group, Qvx_StringArray& names) const {
    std::vector<int> all, withPart3;
    getFlexBtnsInGroup(group, all, withPart3);
    // The names are appended and the array is not cleared first, so a caller can collect several
    // groups in one array.
    for (int i : all)
        names.append(m_controls[i].contents);
    return true;
}

bool Qvx_DlgDesignerData::getFlexBtnGroupName(int resourceId, Qvx_String& group, Qvx_String& contents) const {
    const Qvx_DesignerControl* c = getControlFromRes(resourceId);
    if (!c || c->type != CtrlFlexButton)
        return false;
    group = c->flexPart1;
    contents = c->contents;
    return true;
}

// One function for both directions: status is the input when set is true and the output otherwise.
bool Qvx_DlgDesignerData::getSetFlexBtnStatus(bool set, int index, int& status) {
    const Qvx_DesignerControl* c = getControl(index);
    ui::Button* button = c && c->type == CtrlFlexButton ? c->getButtonPtr(getDlgPtr()) : nullptr;
    if (!button)
        return false;
    if (set) {
        // A flex button is only up or down, so the third state is stored as up. status is a
        // reference, so the caller's variable becomes 0 as well.
        if (status == 2)
            status = 0;
        button->setCheck(status);
    } else {
        status = button->check();
    }
    return true;
}

bool Qvx_DlgDesignerData::getFlexBtnStatus(int index, int& status) { return getSetFlexBtnStatus(false, index, status); }

bool Qvx_DlgDesignerData::setFlexBtnStatus(const Qvx_String& group, const Qvx_String& contents, int status) {
    int index = -1;
    if (!findFlexButton(group, contents, index))
        return false;
    return getSetFlexBtnStatus(true, index, status);
}

// Hides the windows but keeps wrappers and records. A redraw creates the windows visible again, so
// hiding has to be repeated after it.
bool Qvx_DlgDesignerData::hideAllFlexBtns(const Qvx_String& group) {
    std::vector<int> all, withPart3;
    getFlexBtnsInGroup(group, all, withPart3);
    for (int i : all)
        ShowOrHideCtrl(getDlgPtr(), m_controls[i].resourceId, false);
    return true;
}
