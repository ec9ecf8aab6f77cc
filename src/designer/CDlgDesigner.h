#pragma once
// The dialog designer: the layout's picture with its controls laid over it,
// edited with the mouse (select, Shift and Ctrl selection, drag, resize by
// the handles, rubber band) and through the command buttons and the
// selected control's property fields; layouts are opened and saved as
// files under the designer root folder.

#include "core/CButtonST.h"
#include "core/Qvx_String.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "module/AnchorLayout.h"
#include "platform/ui/Dialog.h"

#include <array>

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
    bool readLayout(const Qvx_String& path);
    // The save question; false when the user cancels (or saving fails).
    bool askToSave();
    bool saveTo(const Qvx_String& path);
    void afterClick();
    void changed();
    void giveNewSize(Qvx_DesignerControl& control) const;
    void placeUnplacedControls();
    void updateCaption();
    Qvx_String startFolder() const;
    void makeStaticsTransparent();

    Qvx_DlgDesignerData m_data;
    Qvx_String m_fileName;
    bool m_modified = false;
    ui::Size m_minSize{50, 50};
    AnchorLayout m_layout;
    std::array<CButtonST, 10> m_iconButtons;
};
