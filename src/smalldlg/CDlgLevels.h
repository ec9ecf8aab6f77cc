#pragma once
// The levels dialog: browses the levels of an MkLevelsDlgData, edits the
// first value of the level shown, adds levels (whose reference can be
// chosen right after the add) and deletes them. The list logic is the
// record's; the dialog shows what its operations give.

#include "core/CButtonST.h"
#include "core/MkLevelsDlgData.h"
#include "platform/ui/Dialog.h"

class CDlgLevels : public ui::Dialog {
public:
    static constexpr int IDD = 243;
    // Attempts at a new name before the last one typed is taken as it is.
    static constexpr int kNameAttempts = 20;

    CDlgLevels() : ui::Dialog(IDD) {}
    MkLevelsDlgData& data() { return m_data; }
    int shownIndex() const { return m_shown; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCommand(const ui::CommandEvent& e) override;

private:
    void showLevel(int index);
    void clearShownLevel();
    void keepShownLevel();
    void fillLevelList(int select);
    void fillReferenceList(const Qvx_String& own, const Qvx_String& reference);
    void onAdd();
    void onDelete();
    bool askNewName(Qvx_String& name);
    void warnNameInUse();

    MkLevelsDlgData m_data;
    CButtonST m_add;
    CButtonST m_delete;
    int m_shown = -1;
    bool m_newLevel = false;
};
