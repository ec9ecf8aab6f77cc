#include "designer/CDlgDesigner.h"

#include "core/DlgOpenSave.h"
#include "core/DlgSize.h"
#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/Texts.h"
#include "designer/DesignerTracker.h"
#include "module/DialogSupport.h"
#include "platform/base/AtomicFile.h"
#include "platform/paint/BmpReader.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceImages.h"
#include "platform/ui/Static.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

enum : int {
    kOpen = 1299, kSaveAs = 1302, kAdd = 1300, kDelete = 1301, kPicture = 1303, kWidth = 1306, kHeight = 1307,
    kCopy = 1199, kAlignBottoms = 1200, kStickRight = 1201,
    kTypeFrame = 1015, kTypeList = 1005, kContentsHint = 1016, kContents = 1304, kListHint = 1017, kListText = 1305,
};

constexpr const wchar_t* kSizeName = L"DLG_DLGDESIGNER";

// Texts of the designer's own failure messages.
constexpr int kTextOutsideRoot = 9801;
constexpr int kTextNotSaved = 9802;
constexpr int kTextNotRead = 9803;
constexpr int kTextNoPicture = 9804;
constexpr int kWindowIcon = 148;

// A new control: its top-left corner as a fraction of the picture, its size in pixels.
constexpr double kNewPlace = 0.2;
constexpr double kNewWidth = 30;
constexpr double kNewHeight = 18;

struct IconButton {
    int id;
    int icon;
};
// Align bottoms and stick right keep their captions ("_ _", "| |") as the
// window text; their faces show pictures like the other commands.
constexpr std::array<IconButton, 10> kIconButtons = {{
    {kOpen, 232}, {kSaveAs, 233}, {kAdd, 212}, {kDelete, 206},
    {kPicture, 231}, {kWidth, 235}, {kHeight, 236}, {kCopy, 223},
    {kAlignBottoms, 242}, {kStickRight, 243},
}};

constexpr int kPanel[] = {kOpen, kSaveAs, kAdd, kDelete, kPicture, kWidth, kHeight, kCopy, kAlignBottoms,
                          kStickRight, kTypeFrame, kTypeList, kContentsHint, kContents, kListHint, kListText};

} // namespace

// ---- opening and closing ------------------------------------------------------------

bool CDlgDesigner::onInitDialog() {
    m_data.initialize(this, kFirstControlId, kLastControlId, kTypeList, kContentsHint, kContents, kListHint, kListText,
                      /*designMode=*/true);
    setUpControls();
    updateCaption();
    if (!m_fileName.isEmpty() && core::fileOrFolderExists(m_fileName))
        readLayout(m_fileName);
    return true;
}

void CDlgDesigner::setUpControls() {
    setIcon(ui::resourceIcon(kWindowIcon));
    for (std::size_t i = 0; i < kIconButtons.size(); ++i)
        setupIconButton(this, &m_iconButtons[i], kIconButtons[i].id, kIconButtons[i].icon, {});
    // The smallest size is the one the dialog opens with; the stored size
    // applies once the controls are anchored.
    getDlgSize(this, m_minSize.width, m_minSize.height, /*wholeWindow=*/true);
    m_layout.setUp(this);
    for (int id : kPanel)
        m_layout.anchor(id, AnchorLayout::KeepSize | AnchorLayout::KeepFar, AnchorLayout::KeepSize | AnchorLayout::KeepNear);
    for (int id : {ui::id::Ok, ui::id::Cancel})
        m_layout.anchor(id, AnchorLayout::KeepSize | AnchorLayout::KeepFar, AnchorLayout::KeepSize | AnchorLayout::KeepFar);
    ChangeDlgSize(this, kSizeName, /*sizeOnly=*/false);
}

void CDlgDesigner::onDestroy() {
    WriteDlgSize(this, kSizeName);
    ui::Dialog::onDestroy();
}

void CDlgDesigner::onOK() {
    if (askToSave())
        endDialog(ui::id::Ok);
}

void CDlgDesigner::onCancel() {
    if (askToSave())
        endDialog(ui::id::Cancel);
}

bool CDlgDesigner::preTranslateKey(const ui::KeyEvent& key) {
    if (key.key == ui::vk::Escape)
        return true; // swallowed: the designer closes only through its button or frame
    if (key.kind == ui::KeyEvent::Kind::Down && layoutKey(key))
        return true;
    return ui::Dialog::preTranslateKey(key);
}

void CDlgDesigner::updateCaption() {
    Qvx_String caption = dialString(843);
    if (!m_data.getName().isEmpty())
        caption += L" - <" + m_data.getName() + L">";
    setText(caption.str());
}

Qvx_String CDlgDesigner::startFolder() const {
    Qvx_String root = getDesignerRootFolder();
    Qvx_String folder;
    if (m_data.getName().isEmpty() || !getPath(root + m_data.getName(), folder))
        return root;
    return folder;
}

// ---- files ----------------------------------------------------------------------------

bool CDlgDesigner::askToSave() {
    if (!m_modified)
        return true;
    Qvx_String question = dialString(838) + L"\n<" + m_data.getName() + L">";
    int answer = ui::messageBox(this, question.str(), dialString(837).str(), ui::mb::YesNoCancel | ui::mb::IconQuestion);
    if (answer == ui::id::Cancel)
        return false;
    if (answer == ui::id::Yes)
        return saveTo(getDesignerRootFolder() + m_data.getName() + L".txt");
    return true;
}

bool CDlgDesigner::saveTo(const Qvx_String& path) {
    Qvx_String name;
    if (!m_data.getNameFromFile(path, name)) {
        ui::messageBox(this, (dialString(kTextOutsideRoot) + L"\n" + getDesignerRootFolder()).str(), dialString(837).str(),
                       ui::mb::Ok | ui::mb::IconWarning);
        return false;
    }
    if (!m_data.writeToFile(path)) {
        ui::messageBox(this, dialString(kTextNotSaved).str(), dialString(837).str(), ui::mb::Ok | ui::mb::IconError);
        return false;
    }
    m_modified = false;
    m_history.markSaved();
    updateCaption();
    return true;
}

bool CDlgDesigner::readLayout(const Qvx_String& path) {
    m_data.removeAllDrawnCtrls();
    bool read = m_data.readFromFile(path, /*withPicture=*/true);
    m_data.redrawAllControls();
    m_data.updatePropsOfCurSel();
    invalidate();
    if (read) {
        m_modified = false;
        m_history.clear();
        updateCaption();
    }
    return read;
}

void CDlgDesigner::openLayout() {
    if (!askToSave())
        return;
    Qvx_String path = startFolder();
    if (!DlgOpenSave(FileDlgMode::Open, path, L"txt", dialString(840) + L" (*.txt)", dialString(841), this))
        return;
    if (!readLayout(path))
        ui::messageBox(this, dialString(kTextNotRead).str(), dialString(837).str(), ui::mb::Ok | ui::mb::IconWarning);
}

bool CDlgDesigner::saveLayoutAs() {
    Qvx_String path = startFolder();
    // A layout's file always ends in ".txt": a name typed with another
    // extension ("x.bmp") gets it too, so that the layout never lands on its
    // own picture or another layout's.
    if (!DlgOpenSave(FileDlgMode::Save, path, L"txt", dialString(840) + L" (*.txt)", dialString(842), this,
                     FileExtension::Require))
        return false;
    return saveTo(path);
}

void CDlgDesigner::choosePicture() {
    Qvx_String root = getDesignerRootFolder();
    Qvx_String chosen = root;
    if (!DlgOpenSave(FileDlgMode::Open, chosen, L"bmp", dialString(839) + L" (*.bmp)", dialString(841), this))
        return;
    // The copy replaces the layout's picture, so a file that does not read
    // as one is refused before anything is copied.
    if (paint::readBmpFile(core::hostPath(chosen).string()).isNull()) {
        ui::messageBox(this, dialString(kTextNoPicture).str(), dialString(837).str(), ui::mb::Ok | ui::mb::IconWarning);
        return;
    }
    if (m_data.getName().isEmpty() && !saveLayoutAs())
        return;
    Qvx_String target = root + m_data.getName() + L".bmp";
    const DesignerLayoutState before = layoutState();
    const DesignerPictureFile pictureBefore = pictureFile();
    std::error_code error;
    if (!std::filesystem::equivalent(core::hostPath(chosen), core::hostPath(target), error) &&
        !copyLayoutPicture(chosen, target))
        return; // the layout keeps the picture it has
    bool hadPicture = !m_data.picture().isNull();
    m_data.attachBitmap(target);
    // Without a picture the windows lie at 0; the first picture gives the
    // stored fractions their places.
    if (!hadPicture) {
        placeUnplacedControls();
        m_data.redrawAllControls();
        m_data.updatePropsOfCurSel();
    }
    m_history.add(before, layoutState(), pictureBefore, pictureFile());
    changed();
}

// ---- editing ----------------------------------------------------------------------------

void CDlgDesigner::changed() {
    m_modified = true;
    invalidate();
}

void CDlgDesigner::giveNewSize(Qvx_DesignerControl& control) const {
    m_data.setBottomRightX(control, m_data.getTopLeftX(control) + kNewWidth);
    m_data.setBottomRightY(control, m_data.getTopLeftY(control) + kNewHeight);
}

// Pixel sizes and moves made while the layout had no picture could not be
// stored as fractions of it; such controls get the place and size of a new
// control, so the first picture shows them and they can be picked.
void CDlgDesigner::placeUnplacedControls() {
    for (int i = 0; i < m_data.getNrControls(); ++i) {
        Qvx_DesignerControl& c = *m_data.getControlWrite(i);
        if (!std::isfinite(c.topLeftX) || !std::isfinite(c.topLeftY)) {
            c.topLeftX = kNewPlace;
            c.topLeftY = kNewPlace;
            giveNewSize(c);
        } else if (!std::isfinite(c.bottomRightX) || !std::isfinite(c.bottomRightY)) {
            giveNewSize(c);
        }
    }
}

void CDlgDesigner::addNewControl(Qvx_ControlType type) {
    Qvx_DesignerControl control;
    control.type = type;
    control.contents = dialString(171);
    control.topLeftX = kNewPlace;
    control.topLeftY = kNewPlace;
    giveNewSize(control);
    m_data.append(control);
    m_data.drawControl(*m_data.getControlWrite(m_data.getNrControls() - 1));
    changed();
}

void CDlgDesigner::removeControls() {
    m_data.removeCurControls();
    m_data.updatePropsOfCurSel();
    changed();
}

// Each layout command and each edit of the property fields is one step of
// the undo history; typing on in one field of one control joins its step.
void CDlgDesigner::onCommand(const ui::CommandEvent& e) {
    static constexpr int kLayoutCommands[] = {kAdd, kDelete, kWidth, kHeight, kCopy, kAlignBottoms, kStickRight,
                                              kTypeList, kContents, kListText};
    if (std::find(std::begin(kLayoutCommands), std::end(kLayoutCommands), e.id) == std::end(kLayoutCommands))
        return runCommand(e);
    const bool typing = (e.id == kContents || e.id == kListText) && e.code == ui::notify::Change;
    asStep([&] { runCommand(e); }, typing ? e.id * (kLastControlId + 1) + m_data.getCurSel() + 1 : 0);
}

void CDlgDesigner::runCommand(const ui::CommandEvent& e) {
    if (e.code == ui::notify::Clicked) {
        switch (e.id) {
        case kOpen:
            return openLayout();
        case kSaveAs:
            saveLayoutAs();
            return;
        case kAdd:
            return addNewControl(CtrlCellEdit);
        case kDelete:
            return removeControls();
        case kPicture:
            return choosePicture();
        case kWidth:
        case kHeight:
            m_data.changeCtrlSize(/*horizontal=*/e.id == kWidth);
            return changed();
        case kCopy:
            m_data.copyCurCtrls();
            return changed();
        case kAlignBottoms:
            m_data.outlineCurCtrls();
            return changed();
        case kStickRight:
            m_data.stickRightCurCtrls();
            return changed();
        default:
            break;
        }
    }
    bool selectionEdit = (e.id == kTypeList && e.code == ui::notify::SelChange) ||
                         ((e.id == kContents || e.id == kListText) && e.code == ui::notify::Change);
    if (selectionEdit) {
        bool byUser = !m_data.isSelecting() && m_data.getCurSel() >= 0;
        m_data.propsOfCurSelUpdated();
        if (e.id == kTypeList)
            m_data.updatePropsOfCurSel();
        if (byUser)
            changed();
        return;
    }
    ui::Dialog::onCommand(e);
}

// ---- mouse and painting ------------------------------------------------------------------

void CDlgDesigner::onMouse(const ui::MouseEvent& e) {
    using Kind = ui::MouseEvent::Kind;
    bool left = e.button == ui::MouseButton::Left;
    if ((e.kind == Kind::Down || e.kind == Kind::DoubleClick) && left) {
        m_pressed = layoutState();
        m_data.OnLButtonDown(e.mods, e.pos);
        if (!m_data.isTracking())
            afterClick();
    } else if (e.kind == Kind::Move && m_data.isTracking()) {
        m_data.OnMouseMove(e.pos);
    } else if (e.kind == Kind::Up && m_data.isTracking()) {
        m_data.OnLButtonUp(e.pos);
        afterClick();
    }
}

// A press that moved or sized controls is a step of the undo history.
void CDlgDesigner::afterClick() {
    if (m_pressed) {
        m_history.add(*m_pressed, layoutState());
        m_pressed.reset();
    }
    m_data.updatePropsOfCurSel();
    changed();
}

ui::Cursor CDlgDesigner::cursorAt(ui::Point point) const {
    ui::Cursor cursor = ui::Cursor::Arrow;
    if (m_data.OnSetCursor(point, cursor))
        return cursor;
    return ui::Dialog::cursorAt(point);
}

void CDlgDesigner::makeStaticsTransparent() {
    for (ui::Window* child : children()) {
        auto* label = dynamic_cast<ui::Static*>(child);
        bool transparent = label && (label->style() & 0x5) == 0;
        if (label && label->isTransparent() != transparent)
            label->setTransparent(transparent);
    }
}

bool CDlgDesigner::onEraseBackground(paint::Canvas& canvas) {
    if (!m_data.isInitialized())
        return ui::Dialog::onEraseBackground(canvas);
    m_data.OnEraseBkgnd(canvas);
    makeStaticsTransparent();
    return true;
}

void CDlgDesigner::onPaint(paint::Canvas& canvas) { m_data.OnPaint(canvas); }

void CDlgDesigner::onSize(const ui::SizeEvent& e) {
    ui::Dialog::onSize(e);
    m_layout.move();
    invalidate();
}

// ---- undo and the keyboard -----------------------------------------------------------------

DesignerLayoutState CDlgDesigner::layoutState() {
    m_data.getSizeFromAllControls();
    DesignerLayoutState state;
    for (int i = 0; i < m_data.getNrControls(); ++i)
        state.controls.push_back(*m_data.getControl(i));
    for (int id : m_data.getSelectedIds())
        if (int index = -1; m_data.findCtrlFromResource(id, index))
            state.selected.push_back(index);
    return state;
}

DesignerPictureFile CDlgDesigner::pictureFile() const {
    DesignerPictureFile file{getDesignerRootFolder() + m_data.getName() + L".bmp", std::nullopt};
    std::string bytes;
    std::error_code error;
    if (base::readFileBytes(core::hostPath(file.path), bytes, error))
        file.bytes = std::move(bytes);
    return file;
}

void CDlgDesigner::asStep(const std::function<void()>& operation, int run) {
    const DesignerLayoutState before = layoutState();
    operation();
    m_history.add(before, layoutState(), std::nullopt, std::nullopt, run);
}

bool CDlgDesigner::undo() {
    auto shown = m_history.undo(layoutState().controls);
    if (shown)
        showState(*shown);
    return shown.has_value();
}

bool CDlgDesigner::redo() {
    auto shown = m_history.redo(layoutState().controls);
    if (shown)
        showState(*shown);
    return shown.has_value();
}

// The controls are drawn anew in their order, as after reading a layout,
// and the step's selection is selected again.
void CDlgDesigner::showState(const DesignerHistory::Shown& shown) {
    if (shown.picture)
        putPictureBack(*shown.picture);
    m_data.removeAllDrawnCtrls();
    while (m_data.getNrControls() > 0)
        m_data.removeControl(m_data.getNrControls() - 1);
    for (Qvx_DesignerControl control : shown.layout.controls)
        m_data.append(control);
    m_data.redrawAllControls();
    std::vector<int> selected;
    for (int index : shown.layout.selected)
        if (const Qvx_DesignerControl* c = m_data.getControl(index))
            selected.push_back(c->resourceId);
    m_data.selectCtrls(selected);
    m_data.updatePropsOfCurSel();
    m_modified = !m_history.atSaved();
    invalidate();
}

// The picture file as the step found (or left) it; none removes the file.
bool CDlgDesigner::putPictureBack(const DesignerPictureFile& file) {
    const std::filesystem::path path = core::hostPath(file.path);
    std::error_code error;
    const bool put = file.bytes ? base::writeFileAtomically(path, *file.bytes, error)
                                : std::filesystem::remove(path, error) || !error;
    if (!put) {
        ui::messageBox(this, dialString(kTextNotSaved).str(), dialString(837).str(), ui::mb::Ok | ui::mb::IconError);
        return false;
    }
    m_data.attachBitmap(file.path);
    return true;
}

// The keys reach the layout unless a property field (an edit or the type
// list) has the focus and takes them itself.
bool CDlgDesigner::keysReachLayout() const {
    const ui::Window* focus = ui::app().focusWindow();
    const int fieldKeys = ui::dlgc::WantArrows | ui::dlgc::WantChars | ui::dlgc::WantAllKeys;
    return !focus || focus == this || !(focus->dialogCode() & fieldKeys) || m_data.isADynControl(focus->id());
}

// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; with controls selected the
// arrows move them by a pixel, Shift and the arrows size them, Delete
// removes them, each press one step.
bool CDlgDesigner::layoutKey(const ui::KeyEvent& key) {
    const ui::Modifiers& mods = key.mods;
    if (mods.ctrl && !mods.alt && key.key == 'Z' && !mods.shift)
        return undo() || true;
    if (mods.ctrl && !mods.alt && (key.key == 'Y' || (key.key == 'Z' && mods.shift)))
        return redo() || true;
    DesignerTracker* tracker = m_data.tracker();
    if (mods.ctrl || mods.alt || !tracker || tracker->selection().empty() || !keysReachLayout())
        return false;
    if (key.key == ui::vk::Delete && !mods.shift) {
        onCommand({kDelete, ui::notify::Clicked, {}});
        return true;
    }
    int dx = 0, dy = 0;
    switch (key.key) {
    case ui::vk::Left:
        dx = -1;
        break;
    case ui::vk::Right:
        dx = 1;
        break;
    case ui::vk::Up:
        dy = -1;
        break;
    case ui::vk::Down:
        dy = 1;
        break;
    default:
        return false;
    }
    asStep([&] { tracker->nudgeSelection(dx, dy, /*resize=*/mods.shift); });
    m_data.updatePropsOfCurSel();
    changed();
    return true;
}
