#pragma once
// The find/replace window of one grid: modeless and topmost, opened by the
// grid (F3, F5) and owned by it. While it is open the grid highlights its
// selection; closing it restores that option, stores the window's place
// under "DLG_FINDREPLACE" and hands the dialog back to the grid to free.

#include "core/Qvx_String.h"
#include "platform/ui/Dialog.h"

#include <optional>

class Qvx_Spread;

class CDlgFindReplace : public ui::Dialog {
public:
    static constexpr int IDD = 218;
    static constexpr int kFindText = 1207;
    static constexpr int kReplaceText = 1209;
    static constexpr int kReplace = 1204;
    static constexpr int kReplaceAll = 1205;

    explicit CDlgFindReplace(Qvx_Spread& grid);
    ~CDlgFindReplace() override;

    // Creates and shows the window; false when it could not be created.
    bool open();
    // Closes the window as Close does, without handing the dialog back.
    void closeWindow();

    bool findNextMatch(bool askWrap);
    bool replaceNext(bool askWrap);
    // Replaces in every cell and reports the number of cells changed.
    int replaceAll();

    bool preTranslateKey(const ui::KeyEvent& key) override;

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    bool findFromActiveCell(const Qvx_String& what);
    bool findFromStart(const Qvx_String& what);
    void rememberMatch();

    // Where the last match ended: a click on this window ends the grid's
    // edit mode, and the next search still goes on after that match.
    struct Match {
        int col = 0;
        int row = 0;
        int end = 0;
    };

    Qvx_Spread& m_grid;
    bool m_highlightWasOn = false;
    int m_closerToken = -1;
    std::optional<Match> m_lastMatch;
};
