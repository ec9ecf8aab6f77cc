// The designer's property fields: the type list, the contents and list
// fields with their hints, kept in step with the single selected control.

#include "designer/Qvx_DlgDesignerData.h"

#include "designer/DesignerControlTypes.h"
#include "designer/DesignerLiveControl.h"
#include "designer/DesignerTracker.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

// The property fields can show only one control, so none and several selected both give -1, which
// the callers treat as no control.
int Qvx_DlgDesignerData::getCurSel() const {
    if (!m_tracker || m_tracker->selection().size() != 1)
        return -1;
    return controlIndexOf(m_tracker->selection().front());
}

void Qvx_DlgDesignerData::updatePropsOfCurSel() {
    // Setting the fields can send change notices that lead to propsOfCurSelUpdated. The flag makes
    // it return at once; otherwise half-filled fields would be read back into the record.
    m_selecting = true;
    int index = getCurSel();
    updateProps(index);
    if (index >= 0)
        selectIndices({index});
    m_selecting = false;
}

void Qvx_DlgDesignerData::updateProps(int index) {
    ui::Dialog* dialog = getDlgPtr();
    auto* types = dialog ? dialog->itemAs<ui::ComboBox>(m_typeFieldId) : nullptr;
    ui::Window* contents = dialog ? dialog->item(m_contentsFieldId) : nullptr;
    ui::Window* list = dialog ? dialog->item(m_listFieldId) : nullptr;
    // The three fields are needed together, while the two hints may be absent.
    if (!types || !contents || !list)
        return;
    ui::Window* contentsHint = dialog->item(m_contentsHintId);
    ui::Window* listHint = dialog->item(m_listHintId);
    auto show = [](ui::Window* w, const Qvx_String& text, bool enable) {
        if (!w)
            return;
        w->setText(text.str());
        w->enable(enable);
    };
    const Qvx_DesignerControl* c = getControl(index);
    // An index of -1 ends up here as well: the fields are emptied and locked, so nothing can be
    // typed without a control to take it.
    if (!c) {
        types->setCurSel(-1);
        types->enable(false);
        for (ui::Window* w : {contentsHint, contents, listHint, list})
            show(w, {}, /*enable=*/false);
        return;
    }
    types->enable(true);
    // The position in the list is the number of the type. A type beyond the list shows no
    // selection, which readProps in turn takes as unchanged.
    types->setCurSel(c->type >= 0 && c->type < types->count() ? c->type : -1);
    show(contentsHint, designer::contentsHint(c->type), /*enable=*/true);
    show(contents, c->contents, /*enable=*/true);
    Qvx_String hint;
    // Whether the type has a hint for the list field decides if that field is filled and can be
    // edited.
    bool hasList = designer::listHint(c->type, hint);
    show(listHint, hint, hasList);
    show(list, hasList ? c->getMergedExtComboList() : Qvx_String(), hasList);
}

void Qvx_DlgDesignerData::readProps(int index) {
    ui::Dialog* dialog = getDlgPtr();
    Qvx_DesignerControl* c = getControlWrite(index);
    auto* types = dialog ? dialog->itemAs<ui::ComboBox>(m_typeFieldId) : nullptr;
    if (!c || !types)
        return;
    // A type without a name in the list shows no selection; it stays as it is.
    if (types->curSel() >= 0)
        c->type = static_cast<Qvx_ControlType>(types->curSel());
    c->contents = dialog->itemText(m_contentsFieldId);
    c->setSplitExtComboList(dialog->itemText(m_listFieldId));
}

void Qvx_DlgDesignerData::propsOfCurSelUpdated() {
    int index = getCurSel();
    if (!m_tracker || m_selecting || !m_designMode || index < 0)
        return;
    // A copy, because readProps overwrites the record in place and the old values are needed for
    // the comparison.
    Qvx_DesignerControl before = m_controls[index];
    readProps(index);
    const Qvx_DesignerControl& after = m_controls[index];
    // Case counts here, so that a change from "a" to "A" reaches the window too.
    if (!after.contents.equal(before.contents, /*matchCase=*/true))
        if (ui::Window* window = liveWindow(index))
            window->setText(after.contents.str());
    // Window class and styles depend on the type and are set at creation, so the window has to be
    // made anew. Places are stored before the windows go, and the control is selected again
    // because the redraw clears the selection.
    if (after.type != before.type) {
        getSizeFromAllControls();
        redrawAllControls();
        selectIndices({index});
    }
}
