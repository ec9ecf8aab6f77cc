// The document, its control list and queries, the attachment to a dialog,
// the picture and the mouse hand-over to the tracker.

#include "designer/Qvx_DlgDesignerData.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "designer/DesignerControlTypes.h"
#include "designer/DesignerLiveControl.h"
#include "designer/DesignerTracker.h"
#include "platform/paint/BmpReader.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/RasterOp.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

#include <algorithm>

namespace {

// Keeps the controls as a plain list of values and finds them by a linear search on their
// identifier, which append takes from the range that initialize stores. Until initialize has run
// both bounds are 0, so the identifiers handed out are 0 too and getDlgPtr gives null. The tracker
// is created only by a design-mode initialize, and without one the mouse, paint and cursor
// handlers do nothing. The picture is prepared once, by attachBitmap, as a mask and a blackened
// copy that OnEraseBkgnd combines with the background at each erase.
constexpr base::Color kWhite = base::Color::rgb(255, 255, 255);
constexpr base::Color kBlack{};

} // namespace

Qvx_DlgDesignerData::Qvx_DlgDesignerData() = default;

Qvx_DlgDesignerData::Qvx_DlgDesignerData(const Qvx_DlgDesignerData&) : Qvx_DlgDesignerData() {}

Qvx_DlgDesignerData& Qvx_DlgDesignerData::operator=(const Qvx_DlgDesignerData&) { return *this; }

// Defined here because the unique_ptr members need the complete DesignerLiveControl and
// DesignerTracker types to delete them, and the header only declares those.
Qvx_DlgDesignerData::~Qvx_DlgDesignerData() {
    releasePicture();
    clearLiveControls();
    m_flexIcon = nullptr;
    m_tracker.reset();
}

// ---- controls ----------------------------------------------------------------

int Qvx_DlgDesignerData::freeResourceId() const {
    // With n controls one of the first n + 1 identifiers of the range is free.
    long long range = static_cast<long long>(m_lastResourceId) - m_firstResourceId + 1;
    // For the range 100 to 199 and controls numbered 100, 101 and 103 this makes four flags;
    // offsets 0, 1 and 3 get set, offset 2 is free and the result is 102. A range whose last
    // number lies below its first gives no flags, and so 0.
    std::vector<bool> taken(static_cast<std::size_t>(std::clamp<long long>(range, 0, m_controls.length() + 1)));
    for (int i = 0; i < m_controls.length(); ++i) {
        long long offset = static_cast<long long>(m_controls[i].resourceId) - m_firstResourceId;
        // Identifiers outside the flags, such as 0 when the range starts higher, take no place
        // that the search could return.
        if (offset >= 0 && offset < static_cast<long long>(taken.size()))
            taken[static_cast<std::size_t>(offset)] = true;
    }
    auto free = std::find(taken.begin(), taken.end(), false);
    return free == taken.end() ? 0 : m_firstResourceId + static_cast<int>(free - taken.begin());
}

int Qvx_DlgDesignerData::append(Qvx_DesignerControl& control) {
    // Chosen before the control joins the list, so an identifier it brings along does not count as
    // taken, and set before the copy is made, so the stored control and the caller's agree.
    control.resourceId = freeResourceId();
    m_controls.append(control);
    return control.resourceId;
}

bool Qvx_DlgDesignerData::removeControl(int index) {
    if (index < 0 || index >= m_controls.length())
        return false;
    return m_controls.removeAt(index);
}

bool Qvx_DlgDesignerData::findCtrlFromResource(int resourceId, int& index) const {
    // 0 marks a control that got no identifier, and several controls can share it, so it never
    // finds one.
    if (resourceId <= 0)
        return false;
    for (int i = 0; i < m_controls.length(); ++i) {
        if (m_controls[i].resourceId == resourceId) {
            index = i;
            return true;
        }
    }
    return false;
}

const Qvx_DesignerControl* Qvx_DlgDesignerData::getControlFromRes(int resourceId) const {
    int index = -1;
    // The pointer leads into the list itself, so do not keep it across append or removeControl.
    return findCtrlFromResource(resourceId, index) ? getControl(index) : nullptr;
}

bool Qvx_DlgDesignerData::findEditCtrlWithContents(const Qvx_String& text, int& index) const {
    for (int i = 0; i < m_controls.length(); ++i) {
        const Qvx_DesignerControl& c = m_controls[i];
        // Cell lists count here, while getAllCtrlNames collects cell edits only. When nothing
        // matches, index keeps its old value.
        if ((c.type == CtrlCellEdit || c.type == CtrlCellCombo) && c.contents.equal(text, /*matchCase=*/false)) {
            index = i;
            return true;
        }
    }
    return false;
}

void Qvx_DlgDesignerData::getAllCtrlNames(Qvx_StringArray& names) const {
    names.removeAll();
    for (int i = 0; i < m_controls.length(); ++i)
        if (m_controls[i].type == CtrlCellEdit)
            names.append(m_controls[i].contents);
}

bool Qvx_DlgDesignerData::isTypeBoltCount(int resourceId) const {
    const Qvx_DesignerControl* c = getControlFromRes(resourceId);
    return c && (c->type == CtrlBoltCount1 || c->type == CtrlBoltCount2);
}

bool Qvx_DlgDesignerData::getDynControlType(int resourceId, Qvx_ControlType& type) const {
    const Qvx_DesignerControl* c = getControlFromRes(resourceId);
    if (!c)
        return false;
    type = c->type;
    return true;
}

void Qvx_DlgDesignerData::getImageSize(int& width, int& height) const {
    width = m_initialized ? m_pictureWidth : 0;
    height = m_initialized ? m_pictureHeight : 0;
}

// ---- attachment --------------------------------------------------------------

bool Qvx_DlgDesignerData::initialize(ui::Dialog* dialog, int firstResourceId, int lastResourceId, int typeFieldId,
                                     int contentsHintId, int contentsFieldId, int listHintId, int listFieldId,
                                     bool designMode) {
    if (!dialog)
        return false;
    m_dialogWindow = dialog->handle();
    m_firstResourceId = firstResourceId;
    m_lastResourceId = lastResourceId;
    m_designMode = designMode;
    m_initialized = true;
    if (!designMode)
        return true;
    if (!m_tracker)
        m_tracker = std::make_unique<DesignerTracker>(*dialog);
    // A tracker kept from an earlier design-mode call still has that call's dialog, so it is
    // pointed to the new one.
    m_tracker->setDialog(*dialog);
    m_typeFieldId = typeFieldId;
    m_contentsHintId = contentsHintId;
    m_contentsFieldId = contentsFieldId;
    m_listHintId = listHintId;
    m_listFieldId = listFieldId;
    if (auto* types = dialog->itemAs<ui::ComboBox>(typeFieldId)) {
        // Emptied first, or a second initialize on the same dialog would list each type name
        // twice.
        types->resetContent();
        for (const Qvx_String& name : designer::typeNames())
            types->addString(name.str());
    }
    // Comes last, when the field identifiers are stored and the type list is filled.
    updatePropsOfCurSel();
    return true;
}

ui::Dialog* Qvx_DlgDesignerData::getDlgPtr() const {
    // The cast gives null both when the handle yields no window and when the window is not a
    // Dialog, so callers need a single test.
    return m_initialized ? dynamic_cast<ui::Dialog*>(m_dialogWindow.get()) : nullptr;
}

void Qvx_DlgDesignerData::repaint() const {
    if (ui::Dialog* dialog = getDlgPtr())
        dialog->invalidate();
}

// ---- picture -----------------------------------------------------------------

void Qvx_DlgDesignerData::releasePicture() {
    m_picture = {};
    m_pictureMask = {};
    m_pictureWidth = m_pictureHeight = 0;
}

void Qvx_DlgDesignerData::attachBitmap(const Qvx_String& path) {
    // Returns before the release, so a missing file leaves the attached picture in place;
    // readFromFile therefore calls releasePicture itself first.
    if (!core::fileOrFolderExists(path))
        return;
    releasePicture();
    paint::Bitmap loaded = paint::readBmpFile(core::hostPath(path).string());
    if (loaded.isNull())
        return;
    m_picture = std::move(loaded);
    m_pictureWidth = m_picture.width();
    m_pictureHeight = m_picture.height();
    // The mask is 1 where the picture is exactly white; the picture's white
    // then becomes black, so that painting it with OR over the masked
    // background leaves the background there.
    m_pictureMask = paint::Bitmap::mono(m_pictureWidth, m_pictureHeight);
    // Must run before the next step, which removes the white that the mask is made from.
    paint::blt(m_pictureMask, {0, 0}, m_picture, paint::Rop::Copy, {kBlack, kWhite});
    // Here mask 0 acts as white and mask 1 as black: a red pixel AND white stays red, a white
    // pixel AND black becomes black.
    paint::blt(m_picture, {0, 0}, m_pictureMask, paint::Rop::And, {kWhite, kBlack});
}

int Qvx_DlgDesignerData::OnEraseBkgnd(paint::Canvas& dc) const {
    ui::Dialog* dialog = getDlgPtr();
    if (!dialog)
        return 0;
    if (m_designMode)
        dc.fillRect(dialog->clientRect(), paint::sysColor(paint::SysColor::BtnFace));
    if (!m_picture.isNull()) {
        // The colours are the reverse of those in attachBitmap: mask 1 keeps the background and
        // mask 0 clears it to black, ready for the OR. Over grey 192, a white picture pixel gives
        // 192 AND 255, then OR 0, so 192 stays; under a red pixel the grey becomes 0 and the OR
        // leaves pure red.
        dc.drawBitmap({0, 0}, m_pictureMask, paint::Rop::And, {kBlack, kWhite});
        dc.drawBitmap({0, 0}, m_picture, paint::Rop::Or);
    }
    return 0;
}

void Qvx_DlgDesignerData::OnPaint(paint::Canvas& dc) const {
    if (m_tracker)
        m_tracker->paint(dc);
}

void Qvx_DlgDesignerData::OnLButtonDown(ui::Modifiers flags, ui::Point point) {
    if (m_tracker)
        m_tracker->buttonDown(point, flags);
}

void Qvx_DlgDesignerData::OnMouseMove(ui::Point point) {
    if (m_tracker)
        m_tracker->mouseMove(point);
}

void Qvx_DlgDesignerData::OnLButtonUp(ui::Point point) {
    if (m_tracker)
        m_tracker->buttonUp(point);
}

bool Qvx_DlgDesignerData::isTracking() const { return m_tracker && m_tracker->isTracking(); }

int Qvx_DlgDesignerData::OnSetCursor(ui::Point point, ui::Cursor& cursor) const {
    // The && binds tighter than the ?:, so without a tracker the result is 0 and cursor is not
    // touched.
    return m_tracker && m_tracker->cursorAt(point, cursor) ? 1 : 0;
}
