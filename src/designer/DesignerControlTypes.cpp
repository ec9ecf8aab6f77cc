/*
 * Turns a control type number into the window class its live control needs and into the texts the
 * designer shows for it. Both hint functions look up text numbers first, one in a table indexed by
 * type and one in a switch, and then fetch the words through dialString. A type outside 0 to 30 is
 * valid input: it gives a static window, an empty contents hint and an unused list field.
 */
#include "designer/DesignerControlTypes.h"

#include "core/Texts.h"
#include "designer/Qvx_ControlType.h"

#include <array>
#include <vector>

namespace designer {

namespace {

// Text numbers of the contents hints, by type; 0 for none.
constexpr std::array<int, kTypeCount> kContentsHints = {
    827, 827, 828, 828, 829, 829, 829, 0,   0,   0,   0,   0,   0,    830,  830, 830,
    830, 830, 831, 831, 831, 831, 831, 831, 831, 827, 827, 0,   1406, 827, 1429};

// Text numbers of the list hint parts, by type (0 is an empty part); no
// parts: the list field is not used.
const std::vector<int>& listHintParts(int type) {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<int> none;
    static const std::vector<int> optionalCell{1403};
    static const std::vector<int> listFile{833};
    static const std::vector<int> entry{834};
    // Five parts, as many as Qvx_DesignerControl splits a command button's list text into; the 0
    // keeps the fourth place, so the hint reads a;b;c;;e.
    static const std::vector<int> button1{1316, 1317, 1318, 0, 1319};
    static const std::vector<int> button2{1316, 1317, 1320, 0, 1319};
    static const std::vector<int> folder{1342};
    static const std::vector<int> checkCell{828};
    static const std::vector<int> flex{705, 1430, 1431};
    switch (type) {
    case CtrlLabel:
    case CtrlFrame:
        return optionalCell;
    case CtrlCellCombo:
        return listFile;
    case CtrlArrayEntryEdit:
        return entry;
    case CtrlCellButton1:
        return button1;
    case CtrlCellButton2:
        return button2;
    case CtrlListCombo:
        return folder;
    case CtrlCellCheck:
        return checkCell;
    case CtrlFlexButton:
        return flex;
    default:
        return none;
    }
}

} // namespace

WindowKind windowKind(int type) {
    switch (type) {
    case CtrlCellEdit:
    case CtrlBoltCount1:
    case CtrlBoltCount2:
    case CtrlPatternEdit1:
    case CtrlPatternEdit2:
    case CtrlPatternEdit3:
    case CtrlPatternEdit4:
    case CtrlArrayEdit1:
    case CtrlArrayEdit2:
    case CtrlArrayEdit3:
    case CtrlArrayEdit4:
    case CtrlArrayEdit5:
    case CtrlArrayEntryEdit:
        return WindowKind::Edit;
    case CtrlCellCombo:
    case CtrlPatternCombo:
    case CtrlProfCombo:
    case CtrlOffsetTypeCombo:
    case CtrlProfListCombo:
    case CtrlListCombo:
    case CtrlCutCombo:
        return WindowKind::ComboBox;
    case CtrlFrame:
    case CtrlPatternButton:
    case CtrlPatternAdvButton:
    case CtrlProfButton:
    case CtrlProfAdvButton:
    case CtrlArrayAdvButton:
    case CtrlCellButton1:
    case CtrlCellButton2:
    case CtrlCellCheck:
    case CtrlFlexButton:
        return WindowKind::Button;
    default:
        return WindowKind::Static;
    }
}

const wchar_t* windowClassName(WindowKind kind) {
    switch (kind) {
    case WindowKind::Edit:
        return L"EDIT";
    case WindowKind::ComboBox:
        return L"COMBOBOX";
    case WindowKind::Button:
        return L"BUTTON";
    case WindowKind::Static:
        break;
    }
    // Placed after the switch, so that a value outside the enumeration also gets a class name.
    return L"STATIC";
}

bool isCellCommandButton(int type) { return type == CtrlCellButton1 || type == CtrlCellButton2; }

bool isFlexButton(int type) { return type == CtrlFlexButton; }

// The position in the array is the type number, so the order of the appends must follow
// Qvx_ControlType: four names for 0 to 3, two for 4 and 5, twenty for 6 to 25 and five for 26 to
// 30, together kTypeCount.
Qvx_StringArray typeNames() {
    Qvx_StringArray names;
    for (int n = 799; n <= 802; ++n)
        names.append(dialString(n));
    names.append(dialString(803) + L" 1: " + string(2220));
    names.append(dialString(803) + L" 2: " + string(2220));
    for (int n = 804; n <= 823; ++n)
        names.append(dialString(n));
    for (int n : {1315, 1341, 1404, 1405, 1428})
        names.append(dialString(n));
    return names;
}

Qvx_String contentsHint(int type) {
    // The range test comes first because a type such as -1 would otherwise index far past the
    // table.
    if (type < 0 || type >= kTypeCount || kContentsHints[static_cast<std::size_t>(type)] == 0)
        return {};
    return dialString(kContentsHints[static_cast<std::size_t>(type)]);
}

bool listHint(int type, Qvx_String& hint) {
    const std::vector<int>& parts = listHintParts(type);
    hint = Qvx_String();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            hint.append(L";");
        if (parts[i] != 0)
            hint.append(dialString(parts[i]));
    }
    // Decided by the parts, not by whether the joined text is empty.
    return !parts.empty();
}

} // namespace designer
