#pragma once
// The general page of the macro dialog, for tabs of kind 0, 1 and 3: the
// tab's designed layout, the sheet of the items the layout does not show
// and, on a bolt tab, the page's own bolt controls (assembly, diameter and
// the advanced button), which the layout never provides.

#include "core/CResizer.h"
#include "macrodlg/MacroPage.h"

class CMacroTabGeneral : public MacroPage {
public:
    static constexpr int IDD = 8137;

    CMacroTabGeneral(MacroPageHost& host, int index) : MacroPage(IDD, host, index) {}

    void collect() override;
    void refresh() override;
    // A cell edit in progress ends first: the first value cell becomes active.
    void collectForSaving() override;
    bool showsBoltControls() const;

protected:
    bool onInitDialog() override;
    void onCommand(const ui::CommandEvent& e) override;
    int ownControlsHeight() const override;
    void placeOwnControls() override;

private:
    void showBoltControls();
    void assemblyChosen();
    void openBoltDialog();

    bool m_providesBolt = false;
    CResizer m_resizer;
};
