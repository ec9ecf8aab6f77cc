#pragma once
// The filtered open and save dialog of property files: the files of one
// folder with one extension, either the macro's own (the first list) or
// all of them (the second, with check 1382), a name to open or save, and
// deleting the selected file. The caller gives the folder, extension, lists
// and mode and reads the chosen name (without folder and extension) after OK.

#include "core/CButtonST.h"
#include "core/CResizer.h"
#include "core/Qvx_StringArray.h"
#include "platform/ui/Dialog.h"

class CDlgOpenSave : public ui::Dialog {
public:
    static constexpr int IDD = 231;
    enum Mode : int { Open = 0, Save = 1 };

    CDlgOpenSave() : ui::Dialog(IDD) {}

    Qvx_String folder;    // folder + name + extension is a file's path
    Qvx_String extension; // with its point
    Qvx_StringArray firstNames;
    Qvx_StringArray secondNames;
    int mode = Open;
    Qvx_String name; // the choice

    base::Size minimumTrackSize() const override { return {m_minWidth, m_minHeight}; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCommand(const ui::CommandEvent& e) override;
    void onSize(const ui::SizeEvent& e) override;
    void onDestroy() override;

private:
    void fillList();
    bool mayReplace(const Qvx_String& chosen);
    void deleteSelected();
    const Qvx_StringArray& shownNames() const;

    CButtonST m_delete;
    CResizer m_resizer;
    int m_minWidth = 50;
    int m_minHeight = 50;
};
