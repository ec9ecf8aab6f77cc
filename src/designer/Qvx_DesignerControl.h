#pragma once
// One control of a designed layout: its type, its rectangle as fractions of
// the layout's picture, its texts and list parts, and the run-time state the
// binding and the layout give it (identifier, tab number, read-only, items).
// A plain value: copies hold every field.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "designer/Qvx_ControlType.h"
#include "module/Export.h"

class Qvx_PropertiesList;
namespace ui {
class Button;
class ComboBox;
class Dialog;
class Edit;
class Window;
} // namespace ui

class QVX_EXPORT Qvx_DesignerControl {
public:
    Qvx_DesignerControl() = default;
    Qvx_DesignerControl(const Qvx_DesignerControl&) = default;
    Qvx_DesignerControl& operator=(const Qvx_DesignerControl&) = default;
    virtual ~Qvx_DesignerControl() = default;

    Qvx_ControlType type = CtrlLabel;
    bool readOnly = false;   // shown disabled, no tab number
    int resourceId = 0;      // child-window id of the live control; never stored
    int tabOrder = 0;        // from 1; computed from the positions
    double topLeftX = 0;     // fractions of the picture's width (X) and height (Y)
    double topLeftY = 0;
    double bottomRightX = 0;
    double bottomRightY = 0;
    Qvx_String contents;     // caption, bound name or value
    Qvx_String comboList;    // list file, bound name or value; fifth part of cell-command buttons
    Qvx_String flexPart1;    // flex buttons: group name
    Qvx_String flexPart2;
    Qvx_String flexPart3;
    Qvx_String flexPart4;
    Qvx_String commandPart1; // cell-command buttons: bound cell
    Qvx_String commandPart2;
    Qvx_String commandPart3;
    Qvx_String commandPart4;
    Qvx_StringArray items;   // list items filled by the binding; never stored

    // The dialog's child with id resourceId; false without a dialog or child.
    bool getCtrlPtr(const ui::Dialog* dialog, ui::Window*& window) const;
    // That child as a combo box, only for types 3, 13, 15 and 16.
    ui::ComboBox* getComboPtr(const ui::Dialog* dialog) const;
    // That child as a button or edit when the type is of that kind and
    // resourceId is not 0.
    ui::Button* getButtonPtr(const ui::Dialog* dialog) const;
    ui::Edit* getEditPtr(const ui::Dialog* dialog) const;

    // Keys "type12" ... "comboList12" for index 12; the list text merged.
    void setToPropList(Qvx_PropertiesList& list, int index) const;
    // Absent keys leave their fields as they are.
    void getFromPropList(const Qvx_PropertiesList& list, int index);

    // The list text: flex parts (3 separators), command parts and comboList
    // (4 separators), or comboList for other types.
    Qvx_String getMergedExtComboList() const;
    // The inverse; always true.
    bool setSplitExtComboList(const Qvx_String& text);

    // The lines of the file comboList names; items unchanged when there is none.
    void getComboItemsFromFile(Qvx_StringArray& items) const;

    friend bool operator==(const Qvx_DesignerControl&, const Qvx_DesignerControl&) = default;
};
