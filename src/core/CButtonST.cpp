/*
 * Passes settings on to a dialog's button through a window handle. Every call looks the button up
 * again with button() and does nothing when that gives null, so no raw pointer is kept between
 * calls.
 */
#include "core/CButtonST.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"

bool CButtonST::SubclassDlgItem(int id, ui::Dialog* dialog) {
    if (!dialog)
        return false;
    auto* b = dialog->itemAs<ui::Button>(id);
    // Returning before m_button is assigned means that a failed call leaves an earlier attachment
    // in place.
    if (!b)
        return false;
    m_button = b->handle();
    return true;
}

bool CButtonST::isAttached() const { return button() != nullptr; }

// dynamic_cast gives null both for a null window and for a window that is not a button, so callers
// need only one test.
ui::Button* CButtonST::button() const { return dynamic_cast<ui::Button*>(m_button.get()); }

void CButtonST::SetFlat(bool flat, bool repaint) {
    if (ui::Button* b = button()) {
        b->setFlat(flat);
        if (repaint)
            b->invalidate();
    }
}

void CButtonST::SetIcon(int iconResource) {
    if (ui::Button* b = button())
        b->setIcon(iconResource);
}

bool CButtonST::SetBitmapFile(const Qvx_String& path, std::uint32_t transparentColorRef, bool useTransparent) {
    ui::Button* b = button();
    if (!b)
        return false;
    b->setBitmapFile(path.str());
    b->setTransparentColor(transparentColorRef, useTransparent);
    // True says that there was a button to take the settings, not that the file could be read.
    return true;
}

void CButtonST::SetTooltipText(const Qvx_String& text, bool activate) {
    if (ui::Button* b = button()) {
        b->setTooltip(text.str());
        b->setTooltipActive(activate);
    }
}

void CButtonST::ActivateTooltip(bool on) {
    if (ui::Button* b = button())
        b->setTooltipActive(on);
}

void CButtonST::Invalidate() {
    if (ui::Button* b = button())
        b->invalidate();
}
