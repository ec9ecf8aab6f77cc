#pragma once
// The macro dialog: the window in which a user applies a parametric macro
// to the drawing and tunes it while the drawing follows. It shows one page
// per tab of its own copy of the macro record; every edit on a page goes to
// the drawing at once (MacroPage::apply) and all pages show the record
// again with the model's corrections. Around the pages: the group and
// second selectors, picking other macros, the view buttons, the clash
// check, applying again, and loading and saving property files.
//
// It runs modal (slot -1) or modeless in a slot of the open-dialog table
// (MacroDlgTable.h). Its size is kept under a key made from the macros it
// edits; it takes the smallest size its pages need.

#include "core/CButtonST.h"
#include "core/CResizer.h"
#include "core/MacroData.h"
#include "macrodlg/MacroPageHost.h"
#include "macrodlg/Qvx_RestoreFocus.h"
#include "platform/host/HostDialogs.h"

#include <array>
#include <memory>
#include <vector>

class MacroPage;

class CDlgMacro : public CAdUiBaseDialog, public MacroPageHost {
public:
    static constexpr int IDD = 8131;
    // Room of the dialog around the largest page.
    static constexpr int kFrameWidth = 47;
    static constexpr int kFrameHeight = 160;

    explicit CDlgMacro(int slot = -1);
    ~CDlgMacro() override;

    MacroData& data() { return m_data; }
    bool isModeless() const { return m_slot >= 0; }

    // ---- what the pages ask of the dialog ----
    MacroData& macroData() override { return m_data; }
    MacroTabData* tabRecord(int index) override;
    Qvx_RestoreFocus& focusMemory() override { return m_focusMemory; }
    int slot() const override { return m_slot; }
    void closeDialog() override;
    void refreshAllPages(bool saveFocus) override;

    // Every page collected into its tab and each tab sent to the drawing,
    // without showing the record again (before properties are saved).
    void collectAllPages();
    // "DLG_MACRO_EDITVARS_" and the macro's name, its group, or the number of macros.
    Qvx_String sizeKey() const;
    base::Size minimumTrackSize() const override;

    // The pages by tab (null for a tab of no page kind) and the one shown.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    MacroPage* page(int tab) const;
    MacroPage* shownPage() const;

protected:
    bool onInitDialog() override;
    void onOK() override { closeDialog(); }
    void onCancel() override { closeDialog(); }
    void onCommand(const ui::CommandEvent& e) override;
    void onCreate() override;
    void onSize(const ui::SizeEvent& e) override;
    void onDestroy() override;
    bool keepsFocus() const override { return true; }

private:
    // Opening and the pages (CDlgMacro.cpp).
    void setUpButtons();
    void setUpResizer();
    void buildPages();
    void destroyPages();
    void placePages();
    void showSelectedPage(int item);
    void selectTab(int tab);
    void fillTitleAndSelectors();
    void fitWindow();
    void sizeChanged();
    Qvx_String shownTabName() const;

    // The header controls (CDlgMacroCommands.cpp).
    void selectorChanged(bool group);
    void selectOtherMacros();
    void loadProperties();
    void tellMissingProperties(int missing);
    void saveProperties();
    bool choosePropertyFile(bool save, Qvx_String& name);

    MacroData m_data;
    int m_slot;
    std::vector<std::unique_ptr<MacroPage>> m_pages; // one per tab
    std::vector<int> m_pageKinds;
    std::vector<int> m_itemTabs; // the tab of each tab item
    int m_shown = -1;            // the tab item shown last
    bool m_anyShown = false;
    bool m_sizeKnown = false;
    int m_minWidth = 50;
    int m_minHeight = 50;
    Qvx_RestoreFocus m_focusMemory;
    Qvx_String m_title = L"Macro";
    CResizer m_resizer;
    std::array<CButtonST, 7> m_buttons;
};
