#pragma once
// A designed layout: an ordered list of controls over a background picture,
// stored as a property-list file under the designer root folder with the
// picture beside it. Once attached to a dialog (initialize) the controls
// become live child windows: at run time the macro dialogs read and write
// their values and hand them the Tab key; in design mode the designer
// selects, moves and edits them through the selection tracker.
//
// While every control has been drawn once, the live controls and the
// controls correspond index by index; the value and editing operations
// rely on that.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/TextCodec.h"
#include "designer/Qvx_DesignerControl.h"
#include "module/Qvx_TabMsgHandle.h"
#include "module/Export.h"
#include "platform/paint/Bitmap.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Window.h"

#include <memory>
#include <vector>

class DesignerLiveControl;
class DesignerTracker;
namespace paint {
class Canvas;
}
namespace ui {
class Button;
class ComboBox;
class Dialog;
} // namespace ui

// The library folder followed by "Dialog Templates\Dialog Design\".
QVX_EXPORT Qvx_String getDesignerRootFolder();
// Every layout under the root folder, by name: the path below the root
// without ".txt" ("a", "sub\b"), in the order the file search finds them.
QVX_EXPORT void getModuleImages(Qvx_StringArray& names);
// Copies a layout's picture over target; when that fails the command line
// says "Picture not copied to TARGET" and the target stays as it was.
bool copyLayoutPicture(const Qvx_String& source, const Qvx_String& target);

class QVX_EXPORT Qvx_DlgDesignerData {
public:
    // A layout file announcing more controls than this is refused as damaged.
    static constexpr int kMaxControls = 1000;

    Qvx_DlgDesignerData();
    // Documents are not copied: a copy is a new empty document and the
    // assignment leaves the target as it was.
    Qvx_DlgDesignerData(const Qvx_DlgDesignerData&);
    Qvx_DlgDesignerData& operator=(const Qvx_DlgDesignerData&);
    virtual ~Qvx_DlgDesignerData();

    // ---- document and file ----
    const Qvx_String& getName() const { return m_name; }
    // The path below the root folder without extension; false for a path
    // outside the root folder (letter case and separators do not matter).
    bool getNameFromFile(const Qvx_String& path, Qvx_String& name) const;
    // False for a missing file, a path outside the root folder or a damaged
    // file (the controls then stay as they were). Identifiers are handed out anew.
    bool readFromFile(const Qvx_String& path, bool withPicture);
    // Copies the picture of the old name beside the new file and writes the
    // layout with every rectangle taken from its live window. False, with
    // nothing written, for a path outside the root folder or more than
    // kMaxControls controls, and when the file could not be written.
    bool writeToFile(const Qvx_String& path);

    // ---- controls ----
    // Appends a copy with the smallest free identifier of the range (0 when
    // none is free), which is also written into `control`; returns it.
    int append(Qvx_DesignerControl& control);
    bool removeControl(int index); // the live window stays
    int getNrControls() const { return m_controls.length(); }
    const Qvx_DesignerControl* getControl(int index) const { return m_controls.at(index); }
    Qvx_DesignerControl* getControlWrite(int index) { return m_controls.at(index); }
    bool findCtrlFromResource(int resourceId, int& index) const;
    const Qvx_DesignerControl* getControlFromRes(int resourceId) const;
    // The first cell edit or cell list whose contents equal text (any case).
    bool findEditCtrlWithContents(const Qvx_String& text, int& index) const;
    // The contents of every cell edit, in list order.
    void getAllCtrlNames(Qvx_StringArray& names) const;
    bool isTypeBoltCount(int resourceId) const;
    bool getDynControlType(int resourceId, Qvx_ControlType& type) const;
    // The picture size; 0 by 0 while not initialized.
    void getImageSize(int& width, int& height) const;

    // ---- geometry (pixels are reals until a window is placed) ----
    double factorToPixels(bool horizontal, double factor) const;
    double pixelsToFactor(bool horizontal, double pixels) const;
    double getTopLeftX(const Qvx_DesignerControl& c) const { return factorToPixels(true, c.topLeftX); }
    double getTopLeftY(const Qvx_DesignerControl& c) const { return factorToPixels(false, c.topLeftY); }
    double getBottomRightX(const Qvx_DesignerControl& c) const { return factorToPixels(true, c.bottomRightX); }
    double getBottomRightY(const Qvx_DesignerControl& c) const { return factorToPixels(false, c.bottomRightY); }
    void setTopLeftX(Qvx_DesignerControl& c, double px) const { c.topLeftX = pixelsToFactor(true, px); }
    void setTopLeftY(Qvx_DesignerControl& c, double px) const { c.topLeftY = pixelsToFactor(false, px); }
    void setBottomRightX(Qvx_DesignerControl& c, double px) const { c.bottomRightX = pixelsToFactor(true, px); }
    void setBottomRightY(Qvx_DesignerControl& c, double px) const { c.bottomRightY = pixelsToFactor(false, px); }
    double getWidth(const Qvx_DesignerControl& c) const { return getBottomRightX(c) - getTopLeftX(c); }
    double getHeight(const Qvx_DesignerControl& c) const { return getBottomRightY(c) - getTopLeftY(c); }
    // Width keeps the left edge, height keeps the bottom edge.
    void setWidth(Qvx_DesignerControl& c, double w) const { setBottomRightX(c, getTopLeftX(c) + w); }
    void setHeight(Qvx_DesignerControl& c, double h) const { setTopLeftY(c, getBottomRightY(c) - h); }
    void setPixels(Qvx_DesignerControl& c, double left, double top, double right, double bottom) const;
    // The control's rectangle in whole pixels, each edge rounded on its own.
    base::Rect pixelRect(const Qvx_DesignerControl& c) const;

    // Takes the control's rectangle from its live window; false without a
    // picture, whose size the fractions need.
    bool getSizeFromControl(int index);
    void getSizeFromAllControls();

    // ---- tab order ----
    // Numbers the controls that are neither labels, frames nor read-only
    // from 1, row by row and left to right within a row.
    void sortAllControls();
    bool findCtrlWithTabOrder(int number, int& index) const;

    // ---- editing the selection (design mode) ----
    void changeCtrlSize(bool horizontal); // asks for the width or height
    void changeCtrlSize(int index, bool horizontal, double pixels);
    bool outlineCurCtrls();    // align bottoms with the leftmost
    bool stickRightCurCtrls(); // the second of two against the leftmost's right side
    void copyCurCtrls();       // copies 20 pixels right and down, then selected
    bool removeCurControls();
    bool findMostLeftCtrl(const std::vector<int>& identifiers, int& index) const;
    void selectCtrls(const std::vector<int>& identifiers);
    // The identifiers of the selection, in the order of selecting.
    std::vector<int> getSelectedIds() const;

    // ---- attachment ----
    bool initialize(ui::Dialog* dialog, int firstResourceId, int lastResourceId, int typeFieldId, int contentsHintId,
                    int contentsFieldId, int listHintId, int listFieldId, bool designMode);
    ui::Dialog* getDlgPtr() const;
    bool isInitialized() const { return m_initialized; }
    bool isDesignMode() const { return m_designMode; }
    bool isSelecting() const { return m_selecting; }
    DesignerTracker* tracker() const { return m_tracker.get(); }
    int firstResourceId() const { return m_firstResourceId; }
    int lastResourceId() const { return m_lastResourceId; }

    // ---- picture ----
    // Loads the picture and builds its mask (white is transparent); a
    // missing or unreadable file leaves no picture.
    void attachBitmap(const Qvx_String& path);
    const paint::Bitmap& picture() const { return m_picture; }
    const paint::Bitmap& pictureMask() const { return m_pictureMask; }
    // Paints the picture over the background (design mode: the button face
    // first); white parts of the picture let the background show. Returns 0.
    int OnEraseBkgnd(paint::Canvas& dc) const;
    void OnPaint(paint::Canvas& dc) const;
    // Mouse input of the designer, handed to the tracker.
    void OnLButtonDown(ui::Modifiers flags, ui::Point point);
    void OnMouseMove(ui::Point point);
    void OnLButtonUp(ui::Point point);
    bool isTracking() const;
    // 1 with the cursor set when the tracker chooses one; 0 otherwise.
    int OnSetCursor(ui::Point point, ui::Cursor& cursor) const;

    // ---- live controls ----
    bool drawControl(Qvx_DesignerControl& control);
    bool FillDesCombo(ui::Dialog* dialog, Qvx_DesignerControl& control);
    void redrawAllControls();
    void removeAllDrawnCtrls();
    bool removeDrawnCtrlOnly(int resourceId);
    bool findDrawnCtrlFromResource(int resourceId, int& index, DesignerLiveControl*& wrapper) const;
    bool isADynControl(int resourceId) const;
    int getNrLiveControls() const { return static_cast<int>(m_liveControls.size()); }
    DesignerLiveControl* getLiveControl(int index) const;

    // ---- values as text ----
    bool getCtrlValue(int resourceId, Qvx_String& value) const;
    bool setCtrlValue(int resourceId, const Qvx_String& value);
    // Cut lists: the selected index ("-1" for none).
    bool getComboValue(const Qvx_DesignerControl& control, Qvx_String& value) const;
    bool setComboValue(const Qvx_DesignerControl& control, const Qvx_String& value);
    // Check boxes and flex buttons: "0", "1" or the automatic word (third state).
    bool getCheckValue(const Qvx_DesignerControl& control, Qvx_String& value) const;
    bool setCheckValue(const Qvx_DesignerControl& control, const Qvx_String& value);
    bool setCtrlReadOnly(int resourceId, bool readOnly);

    // ---- focus and Tab ----
    bool getFocusedDynControl(int& resourceId) const;
    bool setFocusToCtrl(int index);
    bool setFocusToCtrl(bool first);
    bool handleTabKey(int key, Qvx_TabMsgHandle& result);

    // ---- flex buttons (group names compare without regard to case) ----
    bool getFlexBtnsInGroup(const Qvx_String& group, std::vector<int>& all, std::vector<int>& withPart3) const;
    bool getFlexBtnsGroups(Qvx_StringArray& groups) const;
    bool findFlexButton(const Qvx_String& group, const Qvx_String& contents, int& index) const;
    bool getAllFlexVarsOfGroup(const Qvx_String& group, Qvx_StringArray& names) const;
    bool getFlexBtnGroupName(int resourceId, Qvx_String& group, Qvx_String& contents) const;
    bool getSetFlexBtnStatus(bool set, int index, int& status);
    bool getFlexBtnStatus(int index, int& status);
    bool setFlexBtnStatus(const Qvx_String& group, const Qvx_String& contents, int status);
    bool hideAllFlexBtns(const Qvx_String& group);

    // ---- the designer's property fields ----
    int getCurSel() const;
    void updatePropsOfCurSel();
    void updateProps(int index);
    void readProps(int index);
    void propsOfCurSelUpdated();

private:
    int freeResourceId() const;
    ui::Window* liveWindow(int index) const;
    ui::Window* createLiveWindow(const Qvx_DesignerControl& control, ui::Dialog& dialog);
    void finishLiveWindow(Qvx_DesignerControl& control, ui::Dialog& dialog, ui::Window& window);
    void removeLive(DesignerLiveControl* wrapper);
    void clearLiveControls();
    void releasePicture();
    void repaint() const;
    // Index of the control that a live control shows.
    int controlIndexOf(const DesignerLiveControl* wrapper) const;
    std::vector<int> selectedIndices() const;
    void selectIndices(const std::vector<int>& indices);
    bool findMostLeftIndex(const std::vector<int>& indices, int& index) const;
    // The selection's indices, with the rectangles read back and its leftmost control.
    bool measureSelection(std::vector<int>& selected, int& leftmost);
    void redrawAndSelect(const std::vector<int>& indices);
    ui::ComboBox* cutCombo(const Qvx_DesignerControl& control) const;
    ui::Button* checkButton(const Qvx_DesignerControl& control) const;
    bool isTabCandidate(const Qvx_DesignerControl& control) const;
    bool anyEditable() const;

    bool m_initialized = false;
    bool m_selecting = false;
    ui::WindowHandle m_dialogWindow;
    const paint::Bitmap* m_flexIcon = nullptr;
    std::vector<std::unique_ptr<DesignerLiveControl>> m_liveControls;
    std::unique_ptr<DesignerTracker> m_tracker;
    paint::Bitmap m_picture;
    paint::Bitmap m_pictureMask;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_firstResourceId = 0;
    int m_lastResourceId = 0;
    bool m_designMode = false;
    int m_typeFieldId = 0;
    int m_contentsHintId = 0;
    int m_contentsFieldId = 0;
    int m_listHintId = 0;
    int m_listFieldId = 0;
    Qvx_String m_name;
    Qvx_Array<Qvx_DesignerControl> m_controls;
    // The encoding of the layout file read last, kept when it is written.
    core::TextEncoding m_fileEncoding = core::TextEncoding::Utf8;
};
