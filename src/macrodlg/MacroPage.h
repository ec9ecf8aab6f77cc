#pragma once
// A page of the macro dialog: one tab of the macro, shown as the tab's
// designed layout (painted as the page's background, with its live
// controls) over a sheet with a row for each item the layout does not show,
// and the page kind's own controls. What both page kinds share lives here:
// the page contract with the dialog (initial focus, saving and restoring
// the focus, collecting, refreshing, the required size), applying a change
// to the drawing, the commands of designed controls and of the sheet, the
// dimension prompt of cell-command buttons, and the keyboard: Escape, F12,
// Enter, Space on bolt counts, and Tab through three zones (the designed
// controls, the sheet, the page's own controls).
//
// A page is ready once it is initialised and while no update runs; a page
// that is not ready ignores its notifications, so that the refresh after
// an update does not apply again.

#include "designer/Qvx_DlgDesignerData.h"
#include "platform/ui/Dialog.h"
#include "spreadsheet/Qvx_Spread.h"

#include <vector>

class MacroData;
class MacroPageHost;
class MacroTabData;
struct MacroBoltData;
struct MacroPatternProps;
struct Qvx_RestoreFocusTab;

class MacroPage : public ui::Dialog {
public:
    // The placeholder of the sheet in the page templates.
    static constexpr int kSheetId = 1001;

    MacroPage(int templateId, MacroPageHost& host, int index);
    ~MacroPage() override;

    int index() const { return m_index; }
    MacroPageHost& host() const { return m_host; }
    // The tab record, found through the dialog; null when it has none.
    MacroTabData* tab() const;
    Qvx_DlgDesignerData& layout() { return m_layout; }
    Qvx_Spread& sheet() { return m_sheet; }
    bool isReady() const { return m_ready; }
    // A page that is not ready ignores its notifications.
    void setReady(bool ready) { m_ready = ready; }

    // ---- the page contract ----
    void takeInitialFocus();
    void saveFocus();
    void restoreFocus();
    // Writes the controls' values into the tab record.
    virtual void collect() = 0;
    // Shows the tab record in the controls again.
    virtual void refresh() = 0;
    // Collects before the properties are saved.
    virtual void collectForSaving() { collect(); }
    // Profile pages open their advanced profile dialog at once when the
    // macro asks for it (openProfAdv); other pages have none.
    virtual void openAdvancedAtStart() {}
    base::Size requiredSize() const;

    // ---- applying a change ----
    // Collects, and sends what changed to the drawing.
    void apply();
    // Sends to the drawing what changed since `before`, then shows the
    // record (with the model's corrections) on every page.
    void applyDifference(const MacroTabData& before);
    // A change the pattern or bolt dialog hands back; the bolt dialog gets
    // the tab's bolt as the drawing corrected it.
    void applyPatternChange(int index, const MacroPatternProps& pattern);
    MacroBoltData applyBoltChange(const MacroBoltData& bolt);

protected:
    // Loads the tab's layout and sheet rows (buildMacroPage); false without a tab record.
    bool buildContent(bool& providesBolt);
    void setFixedControls(std::vector<int> ids) { m_fixedControls = std::move(ids); }
    // Room the page kind needs below the sheet for its own controls.
    virtual int ownControlsHeight() const = 0;
    // Places the page kind's own controls after a size change.
    virtual void placeOwnControls() {}

    // Commands of designed controls (clicks, the drawing list, changes that
    // apply) and notifications of the sheet; true when handled.
    bool handleDesignedCommand(const ui::CommandEvent& e);
    bool handleSheetNotification(const ui::CommandEvent& e);
    bool isFixedControl(int id) const;
    // Remembers an edit of the page that gets the focus.
    void noteFocus(const ui::CommandEvent& e);

    bool onEraseBackground(paint::Canvas& canvas) override;
    void onSize(const ui::SizeEvent& e) override;
    void onDestroy() override;
    bool preTranslateKey(const ui::KeyEvent& key) override;

private:
    void openArrayDialog(int index);
    void openPatternDialog(int index);
    void flexButtonClicked(int id);
    void swapBlock(const Qvx_DesignerControl& control);
    void placeSheet();
    void makeDesignedTextsTransparent();

    // Keyboard (MacroPageKeys.cpp).
    enum Zone : int { NoZone = 0, DesignedZone = 1, SheetZone = 2, FixedZone = 3 };
    bool handleTab(bool previous);
    bool handleEnter();
    Zone zoneOfFocus() const;
    bool enterZone(Zone zone, bool first);
    bool moveInFixedControls(int id, bool previous);
    bool focusFixedControl(int id);
    bool canTakeFocus(int id) const;
    // The id of the focused control of the page; 0 when the focus is elsewhere.
    int focusedControlId() const;
    void restoreFocusFrom(const Qvx_RestoreFocusTab& saved);
    void saveControlFocus(Qvx_RestoreFocusTab& saved, int id);

    // The dimension prompt of a cell-command button (MacroDimensionPrompt.cpp).
    bool runDimensionPrompt(const Qvx_DesignerControl& button);

    MacroPageHost& m_host;
    int m_index = 0;
    bool m_ready = false;
    bool m_subDialogOpen = false;
    Qvx_DlgDesignerData m_layout;
    Qvx_Spread m_sheet;
    std::vector<int> m_fixedControls;
    int m_lastFocusedControl = 0; // the page's edit that had the focus last
};
