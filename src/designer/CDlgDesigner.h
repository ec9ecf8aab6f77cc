#pragma once
// The dialog designer: the layout's picture with its controls laid over it,
// edited with the mouse (select, Shift and Ctrl selection, drag, resize by
// the handles, rubber band), the keyboard (arrows move the selected
// controls by a pixel, Shift and the arrows size them, Delete removes them)
// and through the command buttons and the selected control's property
// fields; layouts are opened and saved as files under the designer root
// folder. Every layout operation is a step of the undo history: Ctrl+Z
// takes it back, Ctrl+Y and Ctrl+Shift+Z do it again, and back at the
// state last saved or opened the layout is no longer modified.

#include "core/CButtonST.h"
#include "core/Qvx_String.h"
#include "designer/DesignerHistory.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "module/AnchorLayout.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <functional>
#include <optional>

class CDlgDesigner : public ui::Dialog {
public:
    static constexpr int IDD = 227;
    static constexpr int kFirstControlId = 33000;
    static constexpr int kLastControlId = 33099;

    CDlgDesigner() : ui::Dialog(IDD) {}

    // The layout file to open (a full path); a missing file opens an empty designer.
    void setFileName(const Qvx_String& file) { m_fileName = file; }
    Qvx_DlgDesignerData& data() { return m_data; }
    bool isModified() const { return m_modified; }

    // The commands of the buttons.
    void openLayout();
    bool saveLayoutAs();
    void addNewControl(Qvx_ControlType type);
    void removeControls();
    void choosePicture();
    // False when there is nothing to undo (redo).
    bool undo();
    bool redo();
    const DesignerHistory& history() const { return m_history; }

    ui::Size minimumTrackSize() const override { return m_minSize; }
    ui::Cursor cursorAt(ui::Point point) const override;
    bool preTranslateKey(const ui::KeyEvent& key) override;

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    void onCommand(const ui::CommandEvent& e) override;
    void onMouse(const ui::MouseEvent& e) override;
    bool onEraseBackground(paint::Canvas& canvas) override;
    void onPaint(paint::Canvas& canvas) override;
    void onSize(const ui::SizeEvent& e) override;
    void onDestroy() override;

private:
    void setUpControls();
    void runCommand(const ui::CommandEvent& e);
    bool readLayout(const Qvx_String& path);
    // The save question; false when the user cancels (or saving fails).
    bool askToSave();
    bool saveTo(const Qvx_String& path);
    void afterClick();
    void changed();
    void giveNewSize(Qvx_DesignerControl& control) const;
    void placeUnplacedControls();
    void updateCaption();
    // The layout as the windows show it, and back from the history.
    DesignerLayoutState layoutState();
    DesignerPictureFile pictureFile() const;
    void showState(const DesignerHistory::Shown& shown);
    bool putPictureBack(const DesignerPictureFile& file);
    // An operation on the layout as one step of the undo history; steps of
    // the same `run` that follow each other join.
    void asStep(const std::function<void()>& operation, int run = 0);
    bool layoutKey(const ui::KeyEvent& key);
    bool keysReachLayout() const;
    Qvx_String startFolder() const;
    void makeStaticsTransparent();

    Qvx_DlgDesignerData m_data;
    Qvx_String m_fileName;
    bool m_modified = false;
    ui::Size m_minSize{50, 50};
    AnchorLayout m_layout;
    std::array<CButtonST, 10> m_iconButtons;
    DesignerHistory m_history;
    std::optional<DesignerLayoutState> m_pressed; // the layout when a mouse press began
};
