// The page contract, applying a change, and the commands of designed
// controls and of the sheet.

#include "macrodlg/MacroPage.h"

#include "core/MacroData.h"
#include "core/PathMapper.h"
#include "core/drawing/ClashCheck.h"
#include "core/drawing/ModelUpdate.h"
#include "macroedit/MacroPageBinding.h"
#include "macrodlg/MacroPageHost.h"
#include "macrodlg/MacroSubDialogs.h"
#include "platform/grid/GridNotify.h"
#include "platform/host/HostCommandLine.h"
#include "platform/paint/Canvas.h"
#include "platform/ui/Static.h"

#include <algorithm>

namespace {

constexpr int kPictureMargin = 20; // a layout's picture keeps 20 pixels free at its right and bottom
// Height a page asks for on top of its picture when its sheet is visible.
constexpr int kSheetRoom = 130;
constexpr int kMinimumWidth = 310;
// Pixels kept free on each side of the sheet.
constexpr int kSheetGap = 2;

// Every change stays on the page until it is over: the ready flag is down
// meanwhile, so the notifications the refresh causes do not apply again.
class NotReady {
public:
    // The old state is kept rather than assumed to be true, so guards can nest: apply() holds one
    // while applyDifference() takes another, and the inner one puts back false. Only the outermost
    // restores the page's real state.
    explicit NotReady(bool& ready) : m_ready(ready), m_was(ready) { m_ready = false; }
    ~NotReady() { m_ready = m_was; }
    NotReady(const NotReady&) = delete;
    NotReady& operator=(const NotReady&) = delete;

private:
    bool& m_ready;
    bool m_was;
};

} // namespace

// One set of sub-dialogs shared by all pages. An entry may be empty, so the openers below test it
// before calling.
MacroSubDialogs& macroSubDialogs() {
    static MacroSubDialogs dialogs;
    return dialogs;
}

MacroPage::MacroPage(int templateId, MacroPageHost& host, int index)
    : ui::Dialog(templateId), m_host(host), m_index(index) {}

MacroPage::~MacroPage() {
    // The window must go while m_layout and m_sheet still exist; they are destroyed after this
    // body.
    if (isCreated())
        destroy();
}

MacroTabData* MacroPage::tab() const { return m_host.tabRecord(m_index); }

bool MacroPage::buildContent(bool& providesBolt) {
    MacroTabData* t = tab();
    if (!t)
        return false;
    // The sheet is prepared for as many rows as the tab has cells and patterns together, before
    // buildMacroPage() fills it. The two steps after that need the finished layout: its controls
    // must exist to be made transparent, and its picture size places the sheet.
    prepareMacroSheet(m_sheet, t->cells.length() + t->patterns.length());
    buildMacroPage(this, t, m_layout, m_sheet, providesBolt);
    makeDesignedTextsTransparent();
    placeSheet();
    return true;
}

// The layout's picture is the page's background: its static texts and
// frames let it show through.
void MacroPage::makeDesignedTextsTransparent() {
    for (int i = 0; i < m_layout.getNrControls(); ++i) {
        const Qvx_DesignerControl* c = m_layout.getControl(i);
        if (c->type != CtrlLabel && c->type != CtrlFrame)
            continue;
        // The cast skips items that are absent or are not static controls.
        if (auto* text = dynamic_cast<ui::Static*>(item(c->resourceId)))
            text->setTransparent(true);
    }
}

base::Size MacroPage::requiredSize() const {
    int width = 0, height = 0;
    m_layout.getImageSize(width, height);
    // For a picture of 400 by 300 this leaves 380 by 280. A visible sheet makes the height 410,
    // and the page's own controls add theirs. A narrow or absent picture still gets the minimum
    // width of 310.
    width -= kPictureMargin;
    height -= kPictureMargin;
    // The sheet's own state counts: a page hidden behind another keeps it.
    if (const ui::Window* grid = m_sheet.window(); grid && grid->isVisible())
        height += kSheetRoom;
    height += ownControlsHeight();
    return {std::max(width, kMinimumWidth), height};
}

bool MacroPage::onEraseBackground(paint::Canvas& canvas) {
    ui::Dialog::onEraseBackground(canvas);
    // The picture is painted after the base class has erased, or it would be wiped out again.
    m_layout.OnEraseBkgnd(canvas);
    return true;
}

void MacroPage::onDestroy() {
    // Focus changes while the windows go must not apply.
    m_ready = false;
    ui::Dialog::onDestroy();
}

void MacroPage::onSize(const ui::SizeEvent& e) {
    ui::Dialog::onSize(e);
    placeSheet();
    placeOwnControls();
}

// The sheet fills the page below the picture, above the page's own controls.
void MacroPage::placeSheet() {
    ui::Window* grid = m_sheet.window();
    if (!grid)
        return;
    int width = 0, height = 0;
    m_layout.getImageSize(width, height);
    const base::Rect client = clientRect();
    // With a picture 300 high the sheet starts at 280 + 2 = 282. In a client area 500 high with 60
    // for the page's own controls it ends at 500 - 60 - 2 = 438. When there is too little room the
    // maximum keeps the bottom from rising above the top, and the sheet gets no height.
    const int top = std::max(0, height - kPictureMargin) + kSheetGap;
    const int bottom = std::max(top, client.bottom - ownControlsHeight() - kSheetGap);
    grid->setWindowRect({kSheetGap, top, std::max(kSheetGap, client.right - kSheetGap), bottom});
}

// ---- applying a change ------------------------------------------------------------

void MacroPage::apply() {
    MacroTabData* t = tab();
    if (!t)
        return;
    NotReady busy(m_ready);
    // The copy must be taken before collect() overwrites the record, since the difference between
    // the two is all that is sent.
    const MacroTabData before = *t;
    collect();
    applyDifference(before);
}

void MacroPage::applyDifference(const MacroTabData& before) {
    MacroTabData* t = tab();
    if (!t)
        return;
    NotReady busy(m_ready);
    Qvx_StringArray names;
    AcArray<int> codes1, codes2;
    // The two code lists say what changed. When both are empty the drawing is left alone and no
    // page is refreshed, so calling apply() without a real change, as on every loss of focus,
    // costs only the comparison.
    MacroTabData::differences(before, *t, names, codes1, codes2);
    if (codes1.isEmpty() && codes2.isEmpty())
        return;
    MacroData& data = m_host.macroData();
    const Qvx_String tabName = t->name;
    // The clash check runs only after an update that reports success, but the pages are refreshed
    // either way, so they show what the record holds now.
    if (UpdateModule(tabName, data, codes1, codes2))
        clashcheck(m_host.slot(), data.macroIds);
    m_host.refreshAllPages(/*saveFocus=*/true);
    acedPostCommandPrompt();
}

void MacroPage::applyPatternChange(int index, const MacroPatternProps& pattern) {
    MacroTabData* t = tab();
    // The index comes from outside the page and is checked before the record is touched.
    if (!t || index < 0 || index >= t->patterns.length())
        return;
    const MacroTabData before = *t;
    t->patterns[index] = pattern;
    applyDifference(before);
}

MacroBoltData MacroPage::applyBoltChange(const MacroBoltData& bolt) {
    MacroTabData* t = tab();
    if (!t)
        return bolt;
    const MacroTabData before = *t;
    t->bolt = bolt;
    applyDifference(before);
    // The refresh may have rebuilt nothing, but the record is the tab's still.
    return tab() ? tab()->bolt : bolt;
}

// ---- commands -------------------------------------------------------------------------

bool MacroPage::isFixedControl(int id) const {
    return std::find(m_fixedControls.begin(), m_fixedControls.end(), id) != m_fixedControls.end();
}

void MacroPage::noteFocus(const ui::CommandEvent& e) {
    // saveFocus() falls back on this id when the focus has already left the page.
    if (e.code == ui::notify::SetFocus)
        m_lastFocusedControl = e.id;
}

bool MacroPage::handleDesignedCommand(const ui::CommandEvent& e) {
    const Qvx_DesignerControl* control = m_layout.getControlFromRes(e.id);
    // Ids that belong neither to the layout nor to the fixed controls are left to the caller. The
    // ready flag is not tested here or in apply(), so a caller that must ignore notifications
    // during an update has to test it first.
    if (!control && !isFixedControl(e.id))
        return false;
    if (control && e.code == ui::notify::Clicked) {
        int index = -1;
        switch (control->type) {
        case CtrlArrayAdvButton:
            if (tab()->findArrayWithBtnId(e.id, index))
                openArrayDialog(index);
            return true;
        case CtrlPatternButton:
            if (tab()->findPatternWithBtnId(e.id, index))
                openPatternDialog(index);
            return true;
        case CtrlCellCheck:
            apply();
            return true;
        case CtrlCellButton1:
        case CtrlCellButton2:
            // The prompt's result is not needed: if it changed nothing, apply() finds no
            // difference and sends nothing.
            runDimensionPrompt(*control);
            apply();
            return true;
        case CtrlFlexButton:
            flexButtonClicked(e.id);
            return true;
        default:
            break;
        }
    }
    // The drawing is swapped first; the same notification then goes on to apply(), which collects
    // the new choice into the record.
    if (control && control->type == CtrlListCombo && e.code == ui::notify::SelChange)
        swapBlock(*control);
    if (e.code == ui::notify::SelChange || e.code == ui::notify::KillFocus) {
        apply();
        return true;
    }
    // Other notifications of a designed control count as handled. Those of a fixed control, its
    // clicks among them, return false so that the page kind can deal with them.
    return control != nullptr;
}

bool MacroPage::handleSheetNotification(const ui::CommandEvent& e) {
    // While the pattern dialog is open the sheet's notifications are not handled, so they cannot
    // start another change under it.
    if (e.id != kSheetId || m_subDialogOpen)
        return false;
    if (e.code == grid::notify::CheckClearedOrButton) {
        // A button of a row: the row's array, else its pattern.
        int index = -1;
        // Buttons in the sheet are looked up by the negated row number, with the same functions
        // that take resource ids for designed buttons: a button in row 3 is searched as -3.
        const int id = -m_sheet.activeRow();
        if (tab()->findArrayWithBtnId(id, index))
            openArrayDialog(index);
        else if (tab()->findPatternWithBtnId(id, index))
            openPatternDialog(index);
        return true;
    }
    if (e.code == grid::notify::ValueChanged)
        apply();
    return true;
}

void MacroPage::openArrayDialog(int index) {
    const auto& dialog = macroSubDialogs().arrayDialog;
    MacroTabData* t = tab();
    if (!dialog || !t)
        return;
    // The dialog edits the array inside the tab record itself, so the old state has to be copied
    // first. Only a true result sends the difference.
    const MacroTabData before = *t;
    const AcArray<AcDbObjectId> ids = m_host.macroData().macroIds;
    if (dialog(t->arrays[index], ids, t->name))
        applyDifference(before);
}

void MacroPage::openPatternDialog(int index) {
    const auto& dialog = macroSubDialogs().patternDialog;
    if (!dialog)
        return;
    m_subDialogOpen = true;
    // This dialog gets the page instead of a record and hands its changes back through
    // applyPatternChange(), so nothing is compared here.
    dialog(*this, index);
    m_subDialogOpen = false;
}

void MacroPage::flexButtonClicked(int id) {
    Qvx_String group, name;
    int index = -1, status = 0;
    // Each lookup feeds the next: the id gives group and name, these give the index, and the index
    // gives the status. If one fails the click does nothing.
    if (!m_layout.getFlexBtnGroupName(id, group, name) || !m_layout.findFlexButton(group, name, index) ||
        !m_layout.getFlexBtnStatus(index, status))
        return;
    // The click changes the tab record directly, so the copy comes first, and a false result sends
    // nothing.
    const MacroTabData before = *tab();
    if (tab()->flexFixBtnClicked(group, name, status == 1))
        applyDifference(before);
}

// The drawing list chose another drawing of its folder.
void MacroPage::swapBlock(const Qvx_DesignerControl& control) {
    Qvx_String value;
    if (!m_layout.getCtrlValue(control.resourceId, value))
        return;
    // The list shows bare names, so folder and extension are added here: folder D:\Blocks and
    // choice Plate give D:\Blocks\Plate.dwg.
    const Qvx_String file = core::withTrailingSeparator(control.comboList) + value + L".dwg";
    swapBlockRefs(m_host.macroData(), tab()->name, file);
}
