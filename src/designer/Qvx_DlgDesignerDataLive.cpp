// Live controls: creating the child window of a designed control with the
// styles of its type, filling its list, redrawing and removing.

#include "designer/Qvx_DlgDesignerData.h"

#include "core/DialogHelpers.h"
#include "core/Texts.h"
#include "designer/DesignerControlTypes.h"
#include "designer/DesignerLiveControl.h"
#include "designer/DesignerTracker.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceImages.h"

#include <algorithm>

namespace {

using designer::WindowKind;

// Icon resource shared by all flex buttons.
constexpr int kFlexIcon = 239;
constexpr int kRunTimeComboHeight = 200; // a combo box's rectangle includes its dropped list

// Gives only what depends on the type; createLiveWindow adds the child and visible styles. Types
// without a case of their own get the default of their window kind, and a static gets 0.
ui::Style styleOf(Qvx_ControlType type) {
    switch (designer::windowKind(type)) {
    case WindowKind::Edit:
        if (type == CtrlBoltCount1 || type == CtrlBoltCount2)
            return ui::es::MultiLine | ui::es::AutoVScroll;
        return ui::es::AutoHScroll;
    case WindowKind::ComboBox:
        // These two have an edit field and accept text that is not in the list; the other combo
        // boxes only let the user choose.
        if (type == CtrlCellCombo || type == CtrlProfListCombo)
            return ui::ws::VScroll | ui::cbs::DropDown | ui::cbs::AutoHScroll;
        return ui::ws::VScroll | ui::cbs::DropDownList;
    case WindowKind::Button:
        if (type == CtrlFrame)
            return ui::bs::GroupBox;
        // A check box that looks like a push button: it stays down when pressed, and its state can
        // be read with check().
        if (type == CtrlFlexButton)
            return ui::bs::AutoCheckBox | ui::bs::PushLike | ui::bs::Icon | ui::bs::VCenter;
        return ui::bs::PushButton;
    case WindowKind::Static:
        break;
    }
    return 0;
}

// The order is part of the stored value: a CtrlCutCombo keeps the position of its entry, not the
// text, so entries must not be moved.
Qvx_StringArray cutComboItems() {
    Qvx_StringArray items;
    for (int n : {1395, 1396, 1397, 1398, 695})
        items.append(dialString(n));
    return items;
}

} // namespace

// The wrapper still belongs to m_liveControls, and the pointer is valid only until that control is
// removed or everything is redrawn.
DesignerLiveControl* Qvx_DlgDesignerData::getLiveControl(int index) const {
    if (index < 0 || index >= getNrLiveControls())
        return nullptr;
    return m_liveControls[static_cast<std::size_t>(index)].get();
}

ui::Window* Qvx_DlgDesignerData::liveWindow(int index) const {
    DesignerLiveControl* wrapper = getLiveControl(index);
    return wrapper ? wrapper->window() : nullptr;
}

// Only creates the window. finishLiveWindow must follow, or no wrapper is kept and the control
// cannot be found again.
ui::Window* Qvx_DlgDesignerData::createLiveWindow(const Qvx_DesignerControl& control, ui::Dialog& dialog) {
    WindowKind kind = designer::windowKind(control.type);
    base::Rect rect = pixelRect(control);
    // At run time, a combo box 18 high at top 50 gets the edges 50 and 250, to leave room for the
    // list. In design mode the rectangle stays as designed, because it is read back into the
    // layout.
    if (!m_designMode && kind == WindowKind::ComboBox && rect.height() < kRunTimeComboHeight)
        rect.bottom = rect.top + kRunTimeComboHeight;
    ui::CreateParams params;
    params.className = designer::windowClassName(kind);
    params.text = control.contents.str();
    params.style = ui::ws::Child | ui::ws::Visible | styleOf(control.type);
    params.exStyle = kind == WindowKind::Edit ? ui::wsx::ClientEdge : 0;
    params.rect = rect;
    // The lookups by resource id, the focus handling among them, depend on the window carrying the
    // id of its record.
    params.id = control.resourceId;
    params.parent = &dialog;
    ui::Window* window = ui::createChildWindow(params);
    if (window)
        window->setFont(dialog.font());
    return window;
}

void Qvx_DlgDesignerData::finishLiveWindow(Qvx_DesignerControl& control, ui::Dialog& dialog, ui::Window& window) {
    WindowKind kind = designer::windowKind(control.type);
    // In design mode the mouse belongs to the designer: a disabled control
    // lets its clicks through to the dialog (statics do so anyway).
    if (control.readOnly || (m_designMode && kind != WindowKind::Static))
        window.enable(false);
    auto wrapper = std::make_unique<DesignerLiveControl>(window);
    if (m_designMode && m_tracker) {
        window.bringToFront(); // in front of the earlier controls, as for the tracker
        // The tracker gets a plain pointer while m_liveControls owns the wrapper. Moving the
        // unique_ptr into the vector does not move the wrapper, so the pointer stays valid.
        m_tracker->add(wrapper.get());
    }
    m_liveControls.push_back(std::move(wrapper));
    // The list must be filled before an entry is chosen by its position below.
    if (kind == WindowKind::ComboBox)
        FillDesCombo(&dialog, control);
    if (control.type == CtrlCutCombo) {
        if (auto* combo = dynamic_cast<ui::ComboBox*>(&window))
            combo->setCurSel(control.contents.toInt());
    } else if (control.type == CtrlCellCheck) {
        // The check state comes from comboList, not from contents. The button is looked up through
        // the dialog, so its window must exist by now.
        setCheckValue(control, control.comboList);
    } else if (control.type == CtrlFlexButton) {
        // Loaded with the first flex button and then kept. If loading fails, the button stays
        // without an icon and the next one tries again.
        if (!m_flexIcon)
            m_flexIcon = ui::resourceIcon(kFlexIcon);
        if (auto* button = dynamic_cast<ui::Button*>(&window); button && m_flexIcon)
            button->setIcon(kFlexIcon);
    }
}

// On false no wrapper was added, so there are fewer live controls than records and the functions
// that compare the counts no longer go by position.
bool Qvx_DlgDesignerData::drawControl(Qvx_DesignerControl& control) {
    ui::Dialog* dialog = getDlgPtr();
    if (!dialog)
        return false;
    ui::Window* window = createLiveWindow(control, *dialog);
    if (!window)
        return false;
    finishLiveWindow(control, *dialog, *window);
    return true;
}

bool Qvx_DlgDesignerData::FillDesCombo(ui::Dialog* dialog, Qvx_DesignerControl& control) {
    ui::Window* window = nullptr;
    if (!control.getCtrlPtr(dialog, window))
        return false;
    auto* combo = dynamic_cast<ui::ComboBox*>(window);
    if (!combo)
        return false;
    // This type has a fixed list; items stored in its record are not used.
    if (control.type == CtrlCutCombo) {
        FillCombo(combo, cutComboItems());
        return true;
    }
    Qvx_StringArray items = control.items;
    // The record's own items come first, and the file is asked only if there are none. Working on
    // a copy keeps the file's items out of the record.
    if (items.isEmpty())
        control.getComboItemsFromFile(items);
    // Having no items counts as success, and the combo box is left as it was created.
    if (items.isEmpty())
        return true;
    FillCombo(combo, items);
    // Starting at -1 searches the whole list from its first entry. Contents that are not in the
    // list are set as text instead.
    int found = combo->findStringExact(-1, control.contents.str());
    if (found >= 0)
        combo->setCurSel(found);
    else
        combo->setText(control.contents.str());
    return true;
}

// ---- redrawing and removing ---------------------------------------------------------

void Qvx_DlgDesignerData::removeLive(DesignerLiveControl* wrapper) {
    // The pointer is only compared here, so one that is not in the list does no harm and nothing
    // happens.
    auto it = std::find_if(m_liveControls.begin(), m_liveControls.end(),
                           [wrapper](const auto& w) { return w.get() == wrapper; });
    if (it == m_liveControls.end())
        return;
    // The tracker must forget the wrapper before erase frees it, and the window is destroyed while
    // the wrapper still exists. Afterwards the caller's pointer is dangling.
    if (m_tracker)
        m_tracker->remove(wrapper);
    wrapper->destroyWindow();
    m_liveControls.erase(it);
}

void Qvx_DlgDesignerData::clearLiveControls() {
    // removeLive erases from the vector, so the loop takes the last element anew each time instead
    // of holding an iterator.
    while (!m_liveControls.empty())
        removeLive(m_liveControls.back().get());
}

void Qvx_DlgDesignerData::redrawAllControls() {
    // In design mode the selection points to wrappers that are about to be freed. Otherwise the
    // tab order is renumbered, since the Tab key works by these numbers.
    if (m_designMode) {
        if (m_tracker)
            m_tracker->clearSelection();
    } else {
        sortAllControls();
    }
    // Outside design mode too, so that a second redraw replaces the windows
    // instead of adding a second set beside the first.
    clearLiveControls();
    // Drawn in list order, so that the position of each window is the index of its record as long
    // as every window can be created.
    for (int i = 0; i < m_controls.length(); ++i)
        drawControl(m_controls[i]);
    repaint();
}

// Does nothing without a tracker; clearLiveControls is the way to remove the windows in any case.
void Qvx_DlgDesignerData::removeAllDrawnCtrls() {
    if (m_tracker)
        clearLiveControls();
}

// The record stays in the list, so from here on windows and records differ in number until the
// next redraw.
bool Qvx_DlgDesignerData::removeDrawnCtrlOnly(int resourceId) {
    int index = -1;
    DesignerLiveControl* wrapper = nullptr;
    if (!m_tracker || !findDrawnCtrlFromResource(resourceId, index, wrapper))
        return false;
    removeLive(wrapper);
    return true;
}

bool Qvx_DlgDesignerData::findDrawnCtrlFromResource(int resourceId, int& index, DesignerLiveControl*& wrapper) const {
    for (int i = 0; i < getNrLiveControls(); ++i) {
        DesignerLiveControl* w = getLiveControl(i);
        // Wrappers whose window is gone are passed over. The index returned is the position among
        // the live controls, and both outputs stay untouched if nothing is found.
        if (w->window() && w->resourceId() == resourceId) {
            index = i;
            wrapper = w;
            return true;
        }
    }
    return false;
}

// Asks for a live window, not for a record: a designed control that is not drawn gives false.
bool Qvx_DlgDesignerData::isADynControl(int resourceId) const {
    int index = -1;
    DesignerLiveControl* wrapper = nullptr;
    return findDrawnCtrlFromResource(resourceId, index, wrapper);
}
