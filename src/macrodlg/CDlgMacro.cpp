// Opening the macro dialog, its pages, its size and its closing.

#include "macrodlg/CDlgMacro.h"

#include "core/DialogHelpers.h"
#include "core/DlgSize.h"
#include "core/Texts.h"
#include "core/drawing/ClashCheck.h"
#include "core/drawing/ModelUpdate.h"
#include "macrodlg/MacroDlgLaunchers.h"
#include "macrodlg/MacroPage.h"
#include "macrodlg/MacroPageFactory.h"
#include "module/DialogSupport.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabControl.h"

#include <algorithm>

namespace {

enum : int {
    kTabs = 1175, kGroups = 1177, kSeconds = 1178, kGroupFrame = 1179, kSecondFrame = 1180,
    kSelectOther = 1176, kViewBack = 1181, kViewFront = 1182, kViewTop = 1183, kViewSide = 1184,
    kClashCheck = 1292, kReApply = 1293, kLoad = 1299, kSave = 1302,
};
// Used by minimumTrackSize as long as the window's size is not known.
constexpr base::Size kUnknownSizeMinimum{280, 300};
constexpr int kCloseText = 285;

// Ties a button to its icon resource and to the text number of its tooltip.
struct IconButton {
    int id, icon, tooltip;
};
// The position in this table is also the index into m_buttons, so that array must have room for
// every row.
constexpr std::array<IconButton, 7> kIconButtons{{{kSelectOther, 217, 973},
                                                  {kViewBack, 218, 974},
                                                  {kViewFront, 220, 975},
                                                  {kViewTop, 222, 976},
                                                  {kViewSide, 221, 977},
                                                  {kLoad, 232, 978},
                                                  {kSave, 233, 979}}};

} // namespace

// The slot identifies this dialog in the calls to the clash check and to EndDlgMacroModeless.
CDlgMacro::CDlgMacro(int slot) : CAdUiBaseDialog(IDD), m_slot(slot) {}

// The window must go while this object is still complete: once the base destructor runs, the
// onDestroy below is no longer called, and the size would not be saved.
CDlgMacro::~CDlgMacro() {
    if (isCreated())
        destroy();
}

MacroTabData* CDlgMacro::tabRecord(int index) { return m_data.tabs.at(index); }

// The index is that of the tab record. Null means out of range or a tab whose page could not be
// created.
MacroPage* CDlgMacro::page(int tab) const {
    return tab >= 0 && tab < pageCount() ? m_pages[static_cast<std::size_t>(tab)].get() : nullptr;
}

// m_shown counts the items of the tab control, and m_itemTabs translates them to tab records. If
// the second of three tabs has no page, m_itemTabs is {0, 2} and item 1 shows tab 2.
MacroPage* CDlgMacro::shownPage() const {
    return m_shown >= 0 && m_shown < static_cast<int>(m_itemTabs.size()) ? page(m_itemTabs[static_cast<std::size_t>(m_shown)])
                                                                         : nullptr;
}

Qvx_String CDlgMacro::shownTabName() const {
    MacroPage* p = shownPage();
    const MacroTabData* t = p ? p->tab() : nullptr;
    return t ? t->name : Qvx_String();
}

// ---- opening ---------------------------------------------------------------------------

// The first size notification comes with the window, as on the desktop.
void CDlgMacro::onCreate() {
    CAdUiBaseDialog::onCreate();
    m_sizeKnown = true;
}

bool CDlgMacro::onInitDialog() {
    setItemText(ui::id::Ok, dialString(kCloseText).str());
    setUpButtons();
    // Taken before anything changes the window, so that the size it was created with becomes the
    // lower limit for minimumTrackSize.
    getDlgSize(this, m_minWidth, m_minHeight, /*wholeWindow=*/true);
    setUpResizer();
    buildPages();
    int start = -1;
    // buildPages has already shown a page; the start tab replaces it only if it exists and has a
    // page.
    if (m_data.findTab(m_data.startTab, start) && page(start)) {
        selectTab(start);
        if (m_data.openProfAdv && m_pageKinds[static_cast<std::size_t>(start)] == 2)
            page(start)->openAdvancedAtStart();
    }
    fillTitleAndSelectors();
    ChangeDlgSize(this, sizeKey(), /*sizeOnly=*/false);
    fitWindow();
    clashInitDlgStarted(m_slot);
    clashResetInfo(m_slot, m_data.macroIds);
    setChecked(kClashCheck, clashGetStatus() ? 1 : 0);
    clashcheck(m_slot, m_data.macroIds);
    return false; // the page shown has the focus
}

void CDlgMacro::setUpButtons() {
    for (std::size_t i = 0; i < kIconButtons.size(); ++i)
        setupIconButton(this, &m_buttons[i], kIconButtons[i].id, kIconButtons[i].icon,
                        dialString(kIconButtons[i].tooltip));
    CreateImageCheck(this, kClashCheck, 237, dialString(980));
    setItemText(kGroupFrame, dialString(755).str());
    setItemText(kSecondFrame, dialString(981).str());
    setItemText(kReApply, dialString(982).str());
}

// The tab control stretches with the dialog; the selectors and the row of
// buttons keep their distance to the bottom edge, Apply again and Close to
// the right edge as well.
void CDlgMacro::setUpResizer() {
    using F = CResizer::Follow;
    std::vector<CResizer::Anchor> anchors{CResizer::anchor(kTabs, F::Both, F::Both),
                                          CResizer::anchor(kGroupFrame, F::Near, F::Far),
                                          CResizer::anchor(kGroups, F::Near, F::Far),
                                          CResizer::anchor(kSecondFrame, F::Near, F::Far),
                                          CResizer::anchor(kSeconds, F::Near, F::Far),
                                          CResizer::anchor(kClashCheck, F::Near, F::Far),
                                          CResizer::anchor(kReApply, F::Far, F::Far),
                                          CResizer::anchor(ui::id::Ok, F::Far, F::Far)};
    for (const IconButton& b : kIconButtons)
        anchors.push_back(CResizer::anchor(b.id, F::Near, F::Far));
    m_resizer.setUp(this, anchors);
}

void CDlgMacro::fillTitleAndSelectors() {
    m_title = m_data.caption;
    setText(m_title.str());
    // The list must be filled first, since the current choice is set as a position in it.
    FillCombo(this, kGroups, m_data.groupTitles);
    itemAs<ui::ComboBox>(kGroups)->setCurSel(m_data.curGroup);
    FillCombo(this, kSeconds, m_data.secondTitles);
    itemAs<ui::ComboBox>(kSeconds)->setCurSel(m_data.curSecond);
}

// Names the entry under which the size is stored: one macro called A gives DLG_MACRO_EDITVARS_A,
// three macros without a group give DLG_MACRO_EDITVARS_3_MACROS. Opening and onDestroy both build
// the key from m_data as it is at that time.
Qvx_String CDlgMacro::sizeKey() const {
    Qvx_String key = L"DLG_MACRO_EDITVARS_";
    if (m_data.macroIds.length() == 1) {
        // A single macro without a name leaves just the prefix as the key.
        if (!m_data.macroNames.isEmpty())
            key += m_data.macroNames[0];
    } else if (m_data.curGroup >= 0 && m_data.curGroup < m_data.groupKeys.length()) {
        key += L"GROUP_" + m_data.groupKeys[m_data.curGroup];
    } else {
        key.append(m_data.macroIds.length());
        key += L"_MACROS";
    }
    return key;
}

// ---- the pages ---------------------------------------------------------------------------

void CDlgMacro::buildPages() {
    auto* tabs = itemAs<ui::TabControl>(kTabs);
    // Read before destroyPages empties the tab control. With nothing selected the first item is
    // used.
    const int remembered = std::max(0, tabs->curSel());
    destroyPages();
    // A page gets the id of a temporary macro only if there is exactly one; otherwise it receives
    // a null id.
    const bool oneTemporary = m_data.tempFlag && m_data.tempIds.length() == 1;
    for (int i = 0; i < m_data.tabs.length(); ++i) {
        const int kind = m_data.tabs[i].kind;
        std::unique_ptr<MacroPage> p = makeMacroPage(kind, *this, i, oneTemporary ? m_data.tempIds[0] : AcDbObjectId());
        if (p && p->createModeless(this)) {
            // Lets the Tab key move into the controls of the page, which is a window of its own
            // inside the dialog.
            p->setExStyle(p->exStyle() | ui::wsx::ControlParent);
            p->bringToFront(); // over the tab control
            p->hide();
            tabs->insertItem(-1, m_data.tabs[i].name.str());
            // Added together with the item, so that m_itemTabs and the items of the tab control
            // stay parallel.
            m_itemTabs.push_back(i);
        } else {
            p.reset();
        }
        // A page that could not be created leaves an empty slot, which keeps the indices of
        // m_pages and m_pageKinds equal to those of the tab records.
        m_pages.push_back(std::move(p));
        m_pageKinds.push_back(kind);
    }
    // Only now, because the place of the pages depends on the header of the first tab.
    placePages();
    // There may be fewer items than before: item 4 remembered with three items left shows item 2.
    if (!m_itemTabs.empty())
        showSelectedPage(std::min(remembered, static_cast<int>(m_itemTabs.size()) - 1));
    const bool properties = m_data.propListAllowed();
    enableDlgItem(this, kLoad, properties);
    enableDlgItem(this, kSave, properties);
}

void CDlgMacro::destroyPages() {
    if (auto* tabs = itemAs<ui::TabControl>(kTabs))
        tabs->deleteAllItems();
    m_pages.clear();
    m_pageKinds.clear();
    m_itemTabs.clear();
    // The old item number must not outlive the pages, or shownPage would take a new page for the
    // one shown last.
    m_shown = -1;
}

// The pages fill the tab control below the first tab's header, inside the
// frame the tab control draws around its display area.
void CDlgMacro::placePages() {
    auto* tabs = itemAs<ui::TabControl>(kTabs);
    if (!tabs)
        return;
    const base::Rect first = tabs->count() > 0 ? tabs->itemRect(0) : base::Rect{};
    const base::Rect client = tabs->clientRect();
    const int x = first.left, y = first.bottom + 2;
    // With a client area of 400 by 300 and a first header from left 2 to bottom 22, the page
    // starts at 2, 24 and is 395 by 274. The lower limit of 0 keeps a very small dialog from
    // giving negative sizes.
    base::Rect area = base::Rect::fromSize(x, y, std::max(0, client.width() - x - 3), std::max(0, client.height() - y - 2));
    area = area.intersect(tabs->displayRect());
    // The pages are children of the dialog, not of the tab control, so the area goes through
    // screen coordinates into those of the dialog.
    const base::Rect place = screenToClient(tabs->clientToScreen(area));
    for (const auto& p : m_pages)
        if (p)
            p->setWindowRect(place);
}

void CDlgMacro::showSelectedPage(int item) {
    if (item < 0 || item >= static_cast<int>(m_itemTabs.size()))
        return;
    // The focus must be saved before the pages are hidden, because a hidden page can no longer
    // tell which control had it. m_shown still names the old page here.
    if (MacroPage* last = shownPage())
        last->saveFocus();
    for (const auto& p : m_pages)
        if (p)
            p->hide();
    itemAs<ui::TabControl>(kTabs)->setCurSel(item);
    // Not null, because m_itemTabs lists only tabs whose page was created.
    MacroPage* shown = page(m_itemTabs[static_cast<std::size_t>(item)]);
    shown->show();
    // Only the very first page takes the initial focus. destroyPages does not reset the flag, so
    // pages built again later go through restoreFocus.
    if (m_anyShown)
        shown->restoreFocus();
    else
        shown->takeInitialFocus();
    m_anyShown = true;
    m_shown = item;
}

// Translates the tab record into its item. A tab without a page has no item, and the page shown
// stays.
void CDlgMacro::selectTab(int tab) {
    auto it = std::find(m_itemTabs.begin(), m_itemTabs.end(), tab);
    if (it != m_itemTabs.end())
        showSelectedPage(static_cast<int>(it - m_itemTabs.begin()));
}

void CDlgMacro::refreshAllPages(bool saveFocus) {
    MacroPage* shown = shownPage();
    // Without saveFocus, the focus that the page remembered earlier is restored at the end.
    if (saveFocus && shown)
        shown->saveFocus();
    for (const auto& p : m_pages)
        if (p)
            p->refresh();
    if (shown)
        shown->restoreFocus();
    // The state of the clash check is kept outside this dialog and can have changed, so the check
    // box is set anew.
    setChecked(kClashCheck, clashGetStatus() ? 1 : 0);
}

void CDlgMacro::collectAllPages() {
    for (const auto& p : m_pages) {
        MacroTabData* t = p ? p->tab() : nullptr;
        if (!t)
            continue;
        // A copy, because collectForSaving changes the record and the differences are found by
        // comparing old and new.
        const MacroTabData before = *t;
        p->collectForSaving();
        Qvx_StringArray names;
        AcArray<int> codes1, codes2;
        MacroTabData::differences(before, *p->tab(), names, codes1, codes2);
        // The module is told page by page, with only the codes of what changed on that page.
        UpdateModule(p->tab()->name, m_data, codes1, codes2);
    }
    // Once after the loop, so that the check sees the changes of all pages together.
    clashcheck(m_slot, m_data.macroIds);
}

// ---- size ----------------------------------------------------------------------------------

void CDlgMacro::onSize(const ui::SizeEvent& e) {
    CAdUiBaseDialog::onSize(e);
    sizeChanged();
}

void CDlgMacro::sizeChanged() {
    // A size notice can arrive before onInitDialog has set the anchors.
    if (m_resizer.isSetUp())
        m_resizer.move();
    m_sizeKnown = true;
    // The resizer has to move the tab control first, since the pages are placed by its new size.
    placePages();
}

base::Size CDlgMacro::minimumTrackSize() const {
    if (!m_sizeKnown)
        return kUnknownSizeMinimum;
    // Hidden pages count as well, so the window is large enough for each tab and need not grow
    // when another one is chosen.
    base::Size need{0, 0};
    for (const auto& p : m_pages)
        if (p) {
            const base::Size s = p->requiredSize();
            need = {std::max(need.width, s.width), std::max(need.height, s.height)};
        }
    // The frame is added to the pages' needs only; m_minWidth and m_minHeight were measured on the
    // whole window and already include it.
    return {std::max(need.width + kFrameWidth, m_minWidth), std::max(need.height + kFrameHeight, m_minHeight)};
}

// Sets the window to exactly the minimum size and keeps its top left corner.
void CDlgMacro::fitWindow() {
    if (!m_sizeKnown)
        return;
    const base::Rect r = windowRect();
    const base::Size size = minimumTrackSize();
    setWindowRect(base::Rect::fromSize(r.left, r.top, size.width, size.height));
}

// ---- closing -------------------------------------------------------------------------------

void CDlgMacro::closeDialog() {
    // Comes first because the name of the tab shown is needed, and the pages are gone once the
    // window is destroyed.
    m_data.changeView(shownTabName(), Qvx_ViewBack);
    m_data.closedFlag = true;
    if (isModeless()) {
        // Nothing of this object is used after the call, and it should stay so, as the call ends
        // the dialog.
        EndDlgMacroModeless(m_slot);
        return;
    }
    acedPostCommandPrompt();
    endDialog(ui::id::Ok);
}

void CDlgMacro::onDestroy() {
    // The size can be read only while the window still exists, so it is stored before anything is
    // taken down. The pages go before the base class finishes, since they are children of this
    // window.
    WriteDlgSize(this, sizeKey());
    clashDlgClosed(m_slot);
    destroyPages();
    CAdUiBaseDialog::onDestroy();
}
