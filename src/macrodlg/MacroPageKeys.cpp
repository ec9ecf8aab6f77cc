// The keyboard of a macro page and its focus memory. Tab and Shift+Tab run
// through three zones in the cycle designed controls, sheet, own controls:
// inside a zone the focus goes from control to control, and leaving a
// zone's last (with Shift: first) control takes the focus to the first
// (last) control of the next zone that can take it.

#include "macrodlg/MacroPage.h"

#include "core/MacroTabData.h"
#include "designer/DesignerLaunchers.h"
#include "macroedit/MacroPageBinding.h"
#include "macrodlg/MacroPageHost.h"
#include "macrodlg/Qvx_RestoreFocus.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"

#include <algorithm>

namespace {

// The edit part of an editable drop-down list counts as this control.
constexpr int kComboEditId = 1316;

} // namespace

bool MacroPage::preTranslateKey(const ui::KeyEvent& key) {
    if (!tab())
        return false;
    if (key.kind == ui::KeyEvent::Kind::Up) {
        int id = 0;
        if (key.key == ui::vk::Space && m_ready && m_layout.getFocusedDynControl(id) && m_layout.isTypeBoltCount(id))
            apply();
        return false;
    }
    switch (key.key) {
    case ui::vk::Escape:
        m_host.closeDialog();
        return true;
    case ui::vk::F12:
        StartDlgDesigner(macroLayoutPath(tab()->layoutFile));
        return true;
    case ui::vk::Tab:
        return !key.mods.ctrl && !key.mods.alt && handleTab(key.mods.shift);
    case ui::vk::Return:
        return m_ready && handleEnter();
    default:
        return false;
    }
}

bool MacroPage::handleTab(bool previous) {
    const Zone zone = zoneOfFocus();
    Qvx_TabMsgHandle result = TabNotHandled;
    switch (zone) {
    case DesignedZone:
        m_layout.handleTabKey(ui::vk::Tab, result);
        if (result == TabHandled)
            return true;
        break;
    case SheetZone:
        // Inside the sheet the sheet moves its own active cell.
        m_sheet.handleTabKey(ui::vk::Tab, result);
        if (result == TabHandled)
            return false;
        break;
    case FixedZone:
        if (moveInFixedControls(focusedControlId(), previous))
            return true;
        break;
    case NoZone:
        return false;
    }
    Zone next = zone;
    for (int tries = 0; tries < 4; ++tries) {
        next = static_cast<Zone>(previous ? (next + 1) % 3 + 1 : next % 3 + 1);
        if (enterZone(next, !previous))
            return true;
    }
    return true;
}

// Enter in the sheet is the sheet's: it ends a cell edit, whose new value
// the sheet notifies (and the page applies then), and the page adds nothing.
// Elsewhere a focused push button is pressed, as Enter does on any dialog,
// and the page applies.
bool MacroPage::handleEnter() {
    int id = 0;
    if (!m_layout.getFocusedDynControl(id) && m_sheet.hasFocus())
        return false;
    ui::Window* focus = ui::app().focusWindow();
    if (focus && isAncestorOf(focus) && (focus->dialogCode() & (ui::dlgc::UndefPushButton | ui::dlgc::DefPushButton)))
        if (auto* button = dynamic_cast<ui::Button*>(focus))
            button->click();
    if (m_ready)
        apply();
    return true;
}

MacroPage::Zone MacroPage::zoneOfFocus() const {
    int id = 0;
    if (m_layout.getFocusedDynControl(id))
        return DesignedZone;
    if (m_sheet.hasFocus())
        return SheetZone;
    return isFixedControl(focusedControlId()) ? FixedZone : NoZone;
}

bool MacroPage::enterZone(Zone zone, bool first) {
    switch (zone) {
    case DesignedZone:
        return m_layout.setFocusToCtrl(first);
    case SheetZone:
        return m_sheet.focusEdgeCell(first);
    case FixedZone: {
        auto pick = [&](auto begin, auto end) {
            auto it = std::find_if(begin, end, [&](int id) { return canTakeFocus(id); });
            return it != end && focusFixedControl(*it);
        };
        return first ? pick(m_fixedControls.begin(), m_fixedControls.end())
                     : pick(m_fixedControls.rbegin(), m_fixedControls.rend());
    }
    case NoZone:
        break;
    }
    return false;
}

bool MacroPage::moveInFixedControls(int id, bool previous) {
    auto at = std::find(m_fixedControls.begin(), m_fixedControls.end(), id);
    if (at == m_fixedControls.end())
        return false;
    if (previous) {
        for (auto it = std::make_reverse_iterator(at); it != m_fixedControls.rend(); ++it)
            if (canTakeFocus(*it))
                return focusFixedControl(*it);
        return false;
    }
    for (auto it = std::next(at); it != m_fixedControls.end(); ++it)
        if (canTakeFocus(*it))
            return focusFixedControl(*it);
    return false;
}

bool MacroPage::canTakeFocus(int id) const {
    ui::Window* w = item(id);
    return w && w->isVisible() && w->isEnabled();
}

bool MacroPage::focusFixedControl(int id) {
    ui::Window* w = item(id);
    if (!w)
        return false;
    gotoControl(w); // an edit gets its whole text selected
    return true;
}

int MacroPage::focusedControlId() const {
    ui::Window* focus = ui::app().focusWindow();
    if (!focus || !isAncestorOf(focus))
        return 0;
    if (focus->id() == kSheetId && focus->className() == L"ComboBox")
        return kComboEditId;
    return focus->id();
}

// ---- focus memory ------------------------------------------------------------------------

void MacroPage::takeInitialFocus() {
    enterZone(DesignedZone, true) || enterZone(SheetZone, true) || enterZone(FixedZone, true);
}

void MacroPage::saveFocus() {
    MacroTabData* t = tab();
    if (!t)
        return;
    Qvx_RestoreFocusTab& saved = m_host.focusMemory().entry(t->name);
    if (m_sheet.hasFocus()) {
        saved.kind = Qvx_RestoreFocusTab::SheetCell;
        m_sheet.getActiveCell(saved.column, saved.row);
        return;
    }
    // The focus may have left the page already (a click on the tabs took
    // it): the edit that had it last is saved instead.
    const int id = focusedControlId();
    saveControlFocus(saved, id != 0 ? id : m_lastFocusedControl);
}

void MacroPage::saveControlFocus(Qvx_RestoreFocusTab& saved, int id) {
    saved.controlId = id;
    saved.kind = id == 0 ? Qvx_RestoreFocusTab::Nothing : Qvx_RestoreFocusTab::Control;
    auto* edit = dynamic_cast<ui::Edit*>(item(id));
    if (edit && m_layout.isTypeBoltCount(id)) {
        saved.kind = Qvx_RestoreFocusTab::BoltCountEdit;
        saved.selStart = edit->selStart();
        saved.selEnd = edit->selEnd();
    }
}

void MacroPage::restoreFocus() {
    const MacroTabData* t = tab();
    const Qvx_RestoreFocusTab* saved = t ? m_host.focusMemory().find(t->name) : nullptr;
    if (saved && saved->kind != Qvx_RestoreFocusTab::Nothing)
        restoreFocusFrom(*saved);
    else
        takeInitialFocus();
}

void MacroPage::restoreFocusFrom(const Qvx_RestoreFocusTab& saved) {
    if (saved.kind == Qvx_RestoreFocusTab::SheetCell) {
        if (ui::Window* grid = m_sheet.window(); grid && m_sheet.isGridVisible()) {
            grid->setFocus();
            m_sheet.setActiveCell(saved.column, saved.row);
            return;
        }
    } else if (canTakeFocus(saved.controlId)) {
        ui::Window* w = item(saved.controlId);
        auto* edit = dynamic_cast<ui::Edit*>(w);
        if (saved.kind == Qvx_RestoreFocusTab::BoltCountEdit && edit) {
            edit->setFocus();
            edit->setSel(saved.selStart, saved.selEnd);
        } else {
            gotoControl(w);
        }
        return;
    }
    takeInitialFocus(); // the control saved is gone
}
