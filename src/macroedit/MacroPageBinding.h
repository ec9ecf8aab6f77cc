#pragma once
// The binding of a macro tab to a page of the macro dialog: the tab's
// designed layout (its controls bound to items of the tab record) and the
// page's sheet (one row for each item the layout does not show). Every item
// carries the id of what shows it (MacroCell.h): a designed control's id, or
// minus its sheet row. Building a page sets those ids; showing writes the
// record's values to the controls and rows, collecting reads them back. None
// of the operations keeps state of its own.
//
// The sheet has four columns: 1 the item's title, 2 a button where the item
// has one, 3 the value, 4 a pattern's second count.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

class MacroTabData;
class Qvx_DesignerControl;
class Qvx_DlgDesignerData;
class Qvx_Spread;
namespace ui {
class Dialog;
}

// The child-window ids a page gives its designed controls.
inline constexpr int kMacroLayoutFirstId = 33000;
inline constexpr int kMacroLayoutLastId = 33099;
// The value column of a sheet row and the column of a pattern's second count.
inline constexpr int kMacroSheetValueColumn = 3;
inline constexpr int kMacroSheetSecondColumn = 4;

// The sheet's look and size before a page is built: list look, four columns.
void prepareMacroSheet(Qvx_Spread& sheet, int rows);

// Loads the tab's layout onto the dialog, binds its controls (dropping those
// whose item the tab lacks) and gives every item without a designed control
// a sheet row. providesBolt tells whether the layout shows the bolt controls
// itself (no control does). False when the dialog or the record is missing.
bool buildMacroPage(ui::Dialog* dialog, MacroTabData* tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet,
                    bool& providesBolt);
// Binds one control of the layout to its item: the control takes the item's
// value, the item the control's id. False means the control is dropped.
bool bindDesignedControl(MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_DesignerControl& control,
                         bool& providesBolt);

// Record to screen.
void showCells(const MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet);
void showCuts(const MacroTabData& tab, Qvx_DlgDesignerData& layout);
void showPatterns(const MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet);
void showProfiles(const MacroTabData& tab, Qvx_DlgDesignerData& layout);
void showArrays(const MacroTabData& tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet);
void showFlexStates(const MacroTabData& tab, Qvx_DlgDesignerData& layout);

// Screen to record.
void collectCells(MacroTabData& tab, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet);
void collectCuts(MacroTabData& tab, const Qvx_DlgDesignerData& layout);
void collectPatterns(MacroTabData& tab, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet);
void collectArrays(MacroTabData& tab, const Qvx_DlgDesignerData& layout, const Qvx_Spread& sheet);
// True when a control changed the properties of its profile group.
bool collectProfiles(MacroTabData& tab, const Qvx_DlgDesignerData& layout);

// The rotation list: "0°", "90°", "180°", "270°", then the automatic word.
Qvx_StringArray rotationItems();
// The names without extension of the drawing files ("*.dwg") in the
// library folder's subfolder `folder`, in the order found, then the
// automatic word.
bool drawingItems(const Qvx_String& folder, Qvx_StringArray& items);
// Whether the text is the automatic word (text 695), with or without
// regard to letter case.
bool isAutomaticWord(const Qvx_String& text, bool matchCase = true);
// False when text is the automatic word or equals value, true otherwise.
bool differsFromValue(const Qvx_String& text, const Qvx_String& value);

// The sections a profile's list offers: the active sizes of the profile
// table named before the first "-" of profileName (names "HEA-200" and the
// names users see, "HEA200"), each list ending with the automatic word.
// Without a readable table both lists hold only the automatic word.
void profileLists(const Qvx_String& profileName, Qvx_StringArray& names, Qvx_StringArray& displays);

// The path of a tab's layout file: a name that is not a full path lies in
// the layout folder ("Dialog Templates\Dialog Design\").
Qvx_String macroLayoutPath(const Qvx_String& layoutFile);
