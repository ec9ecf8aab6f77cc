// Building a macro page: the sheet's set-up, the layout loaded and bound,
// and the sheet rows of the items the layout does not show.

#include "macroedit/MacroPageBinding.h"

#include "core/MacroTabData.h"
#include "core/Texts.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "spreadsheet/Qvx_Spread.h"

namespace {

constexpr std::uint32_t kLightGrey = 0xE6E6E6;
constexpr std::uint32_t kInactiveBorder = 0x8000000B; // system colour 11
constexpr std::uint32_t kEditStyle = 0xC00080;
constexpr std::uint32_t kDropDownStyle = 0x400000;
constexpr std::uint32_t kDropDownSecondStyle = 0x400002;
constexpr int kMaxCellText = 1000;
// Patterns get sheet rows only on a tab of this kind; assignRows and fillRows must both test it,
// or rows would be counted and never filled.
constexpr int kBoltTab = 1;
constexpr int kRowButtonText = 1324;

void loadLayout(ui::Dialog* dialog, MacroTabData& tab, Qvx_DlgDesignerData& layout, bool& providesBolt) {
    // Without a layout file no control is bound, which leaves the tab's items to the sheet.
    if (tab.layoutFile.isEmpty())
        return;
    layout.initialize(dialog, kMacroLayoutFirstId, kMacroLayoutLastId, 0, 0, 0, 0, 0, /*designMode=*/false);
    layout.readFromFile(macroLayoutPath(tab.layoutFile), /*withPicture=*/true);
    // The count is asked for again on each pass because removals shrink it: when control 2 of 5 is
    // dropped, the former control 3 is bound next at index 2 and the loop ends at 4.
    for (int i = 0; i < layout.getNrControls();) {
        if (bindDesignedControl(tab, layout, *layout.getControlWrite(i), providesBolt))
            ++i;
        else
            layout.removeControl(i); // the next control takes its index
    }
    // Binding has changed contents, lists and read-only flags, so the controls are redrawn once
    // after the loop.
    layout.redrawAllControls();
}

// The title of a row in column 1, locked.
void setTitle(Qvx_Spread& sheet, int row, const Qvx_String& title) {
    sheet.setData(1, row, title);
    sheet.setLock(1, row, true);
}

// A lastColumn of 3 makes only the value editable, 4 also the second count.
void setEditCells(Qvx_Spread& sheet, int row, int lastColumn) {
    sheet.setRangeEditType(kMacroSheetValueColumn, row, lastColumn, row, kEditStyle, kMaxCellText);
}

void setComboCell(Qvx_Spread& sheet, int row, std::uint32_t style, const Qvx_String& items) {
    grid::SS_CELLTYPE type;
    sheet.setTypeComboBox(&type, style, items);
    sheet.setCellType(kMacroSheetValueColumn, row, &type);
}

void fillCellRow(Qvx_Spread& sheet, int row, const MacroCell& cell) {
    setTitle(sheet, row, cell.label);
    // A cell has neither a button nor a second count, so its title spans columns 1 and 2 and its
    // value columns 3 and 4.
    sheet.addCellSpan(1, row, 2, 1);
    sheet.addCellSpan(kMacroSheetValueColumn, row, 2, 1);
    switch (cell.cellKind) {
    case MacroCell::NumberEdit:
    case MacroCell::TextEdit:
        setEditCells(sheet, row, kMacroSheetValueColumn);
        break;
    case MacroCell::DropDown:
        // For a drop-down the cell's value serves twice: here as the list of choices, and after
        // the switch as the data of the sheet cell.
        setComboCell(sheet, row, kDropDownStyle, cell.value);
        break;
    case MacroCell::DropDownSecondStyle:
        setComboCell(sheet, row, kDropDownSecondStyle, cell.value);
        break;
    case MacroCell::CheckBox:
        sheet.setCheckCell(kMacroSheetValueColumn, row, /*border=*/false);
        break;
    default:
        break;
    }
    // The test relies on the editable kinds standing together from NumberEdit to CheckBox. A kind
    // outside that range gets a title and a lock but no value.
    if (cell.cellKind >= MacroCell::NumberEdit && cell.cellKind <= MacroCell::CheckBox)
        sheet.setData(kMacroSheetValueColumn, row, cell.value);
    sheet.setLock(kMacroSheetValueColumn, row, cell.locked);
}

void fillPatternRow(Qvx_Spread& sheet, int row, const MacroPatternProps& pattern) {
    setTitle(sheet, row, pattern.label);
    setEditCells(sheet, row, kMacroSheetSecondColumn);
    sheet.setData(kMacroSheetValueColumn, row, pattern.count1);
    int n = 0;
    // Without a second count, column 3 is widened over column 4, so the row shows a single edit
    // field. In the same way the title takes over column 2 when there is no button.
    if (pattern.getCount(pattern.count2, n))
        sheet.setData(kMacroSheetSecondColumn, row, pattern.count2);
    else
        sheet.addCellSpan(kMacroSheetValueColumn, row, 2, 1);
    if (pattern.hasButton)
        sheet.setButtonCell(2, row, dialString(kRowButtonText));
    else
        sheet.addCellSpan(1, row, 2, 1);
}

// An array row always has its button, so the title keeps to column 1, while the value spans
// columns 3 and 4.
void fillArrayRow(Qvx_Spread& sheet, int row, const DynArrayData& array) {
    setTitle(sheet, row, array.name);
    sheet.setLock(kMacroSheetValueColumn, row, false);
    sheet.setData(kMacroSheetValueColumn, row, array.value1);
    setEditCells(sheet, row, kMacroSheetSecondColumn);
    sheet.addCellSpan(kMacroSheetValueColumn, row, 2, 1);
    sheet.setButtonCell(2, row, dialString(kRowButtonText));
}

// One part without a designed control is enough to ask for a row. A missing second count matters
// only where count2 yields a count; a missing button id matters even when hasButton is false.
bool needsRow(const MacroPatternProps& p) {
    int n = 0;
    return p.count1CtrlId < 1 || p.buttonCtrlId < 1 || (p.getCount(p.count2, n) && p.count2CtrlId < 1);
}

// Gives every item the layout does not show the next row: its ids become
// minus the row. Returns the number of rows.
int assignRows(MacroTabData& tab) {
    // r is raised before it is negated, so rows start at 1 and no item gets 0, the id that shows
    // nothing. Two unbound cells followed by one unbound pattern get -1, -2 and -3.
    int r = 0;
    for (MacroCell& cell : tab.cells)
        if (cell.ctrlId < 1)
            cell.ctrlId = -++r;
    if (tab.kind == kBoltTab)
        for (MacroPatternProps& p : tab.patterns) {
            if (!needsRow(p))
                continue;
            ++r;
            // Only the ids without a control take the row. A pattern can thus have its first count
            // in a designed control and the rest in the sheet.
            for (int* id : {&p.count1CtrlId, &p.count2CtrlId, &p.buttonCtrlId})
                if (*id < 1)
                    *id = -r;
        }
    // The advanced button alone decides whether an array gets a row; its value and its button then
    // share the row's number.
    for (DynArrayData& array : tab.arrays)
        if (array.advBtnCtrlId < 1)
            array.advBtnCtrlId = array.value1CtrlId = -++r;
    return r;
}

// The row a pattern was given: the first of its ids that names a row.
int patternRow(const MacroPatternProps& p) {
    // All negative ids of a pattern hold the same row, so the first one will do. The result 0
    // means that the layout shows the whole pattern, and fillRows skips it.
    for (int id : {p.count1CtrlId, p.count2CtrlId, p.buttonCtrlId})
        if (id < 0)
            return -id;
    return 0;
}

// Reads the rows back from the ids, so assignRows must have run and the sheet must already have
// that many rows.
void fillRows(Qvx_Spread& sheet, const MacroTabData& tab) {
    for (const MacroCell& cell : tab.cells)
        if (cell.ctrlId < 0)
            fillCellRow(sheet, -cell.ctrlId, cell);
    if (tab.kind == kBoltTab)
        for (const MacroPatternProps& p : tab.patterns)
            if (int row = patternRow(p))
                fillPatternRow(sheet, row, p);
    for (const DynArrayData& array : tab.arrays)
        if (array.advBtnCtrlId < 0)
            fillArrayRow(sheet, -array.advBtnCtrlId, array);
}

} // namespace

void prepareMacroSheet(Qvx_Spread& sheet, int rows) {
    sheet.applyStandardStyle(1);
    // Redrawing stays off until the last line, so the sheet is painted once with all settings in
    // place.
    sheet.setBool(grid::kOptRedraw, false);
    for (int option : {grid::kOptSkipLocked, grid::kOptResizeRows, grid::kOptResizeColumns, grid::kOptTabMoves})
        sheet.setBool(option, true);
    for (int option : {grid::kOptColumnHeaders, grid::kOptRowHeaders})
        sheet.setBool(option, false);
    sheet.setColumnCount(4, /*copyNew=*/false);
    sheet.setRowCount(rows);
    sheet.setResizeMode(Qvx_Spread::ResizePercent, -3, 53);
    sheet.setBackColorStyle(grid::kBackColorOverLines);
    sheet.setColorPairB(kLightGrey, kInactiveBorder);
    sheet.setBool(grid::kOptRedraw, true);
}

bool buildMacroPage(ui::Dialog* dialog, MacroTabData* tab, Qvx_DlgDesignerData& layout, Qvx_Spread& sheet,
                    bool& providesBolt) {
    // Set before the check so that the caller gets a defined value on failure too. Redrawing is
    // switched off only after the check, so a false return leaves the sheet untouched.
    providesBolt = false;
    if (!dialog || !tab)
        return false;
    sheet.setBool(grid::kOptRedraw, false);
    // This has to come before the layout is bound: an id left from an earlier build would make
    // assignRows take the item for shown and give it no row.
    tab->removeAllDlgReferences();
    loadLayout(dialog, *tab, layout, providesBolt);
    // The rows are counted first and made at once: a row added to a sheet
    // takes the format of the row before, which each row would then undo.
    const int rows = assignRows(*tab);
    // Going through 0 keeps no row of an earlier build; all rows are made new.
    sheet.setRowCount(0);
    sheet.setRowCount(rows);
    fillRows(sheet, *tab);
    if (rows > 0)
        sheet.showGrid();
    else
        sheet.hideGrid();
    sheet.setBool(grid::kOptRedraw, true);
    return true;
}
