/*
 * Connects a designed control with its live window and with its stored properties. The pointer
 * getters find the child window by resourceId and check that it has the expected class.
 * setToPropList and getFromPropList write and read the fields under indexed keys, packing the
 * parts of flex and command buttons into the single comboList text through getMergedExtComboList
 * and setSplitExtComboList, which have to agree on the order of the parts.
 */
#include "designer/Qvx_DesignerControl.h"

#include "core/Files.h"
#include "core/Qvx_PropertiesList.h"
#include "core/StringHelpers.h"
#include "designer/DesignerControlTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

#include <array>

namespace {

Qvx_String key(const wchar_t* base, int index) { return Qvx_String(base).append(index); }

} // namespace

bool Qvx_DesignerControl::getCtrlPtr(const ui::Dialog* dialog, ui::Window*& window) const {
    if (!dialog)
        return false;
    ui::Window* found = dialog->child(resourceId);
    if (!found)
        return false;
    window = found;
    return true;
}

ui::ComboBox* Qvx_DesignerControl::getComboPtr(const ui::Dialog* dialog) const {
    // CtrlPatternCombo, CtrlListCombo and CtrlCutCombo are combo boxes by windowKind but get null
    // here.
    if (type != CtrlCellCombo && type != CtrlProfCombo && type != CtrlOffsetTypeCombo && type != CtrlProfListCombo)
        return nullptr;
    ui::Window* window = nullptr;
    return getCtrlPtr(dialog, window) ? dynamic_cast<ui::ComboBox*>(window) : nullptr;
}

ui::Button* Qvx_DesignerControl::getButtonPtr(const ui::Dialog* dialog) const {
    ui::Window* window = nullptr;
    // An id of 0 counts as having no window, so the dialog is not searched for it.
    if (designer::windowKind(type) != designer::WindowKind::Button || resourceId == 0 || !getCtrlPtr(dialog, window))
        return nullptr;
    return dynamic_cast<ui::Button*>(window);
}

ui::Edit* Qvx_DesignerControl::getEditPtr(const ui::Dialog* dialog) const {
    ui::Window* window = nullptr;
    if (designer::windowKind(type) != designer::WindowKind::Edit || resourceId == 0 || !getCtrlPtr(dialog, window))
        return nullptr;
    return dynamic_cast<ui::Edit*>(window);
}

void Qvx_DesignerControl::setToPropList(Qvx_PropertiesList& list, int index) const {
    list.setProperty(key(L"type", index), static_cast<int>(type));
    list.setProperty(key(L"topLeftX", index), topLeftX);
    list.setProperty(key(L"topLeftY", index), topLeftY);
    list.setProperty(key(L"bottomRightX", index), bottomRightX);
    list.setProperty(key(L"bottomRightY", index), bottomRightY);
    list.setProperty(key(L"contents", index), contents);
    list.setProperty(key(L"comboList", index), getMergedExtComboList());
}

void Qvx_DesignerControl::getFromPropList(const Qvx_PropertiesList& list, int index) {
    int storedType = type;
    if (list.getProperty(key(L"type", index), storedType))
        type = static_cast<Qvx_ControlType>(storedType);
    list.getProperty(key(L"topLeftX", index), topLeftX);
    list.getProperty(key(L"topLeftY", index), topLeftY);
    list.getProperty(key(L"bottomRightX", index), bottomRightX);
    list.getProperty(key(L"bottomRightY", index), bottomRightY);
    list.getProperty(key(L"contents", index), contents);
    // The type has to be read by now, because merging and splitting both depend on it. Starting
    // from the current parts lets them survive when the lookup leaves the text alone.
    Qvx_String listText = getMergedExtComboList();
    list.getProperty(key(L"comboList", index), listText);
    setSplitExtComboList(listText);
}

// The parts must not contain a semicolon, or splitting would shift the ones after it.
Qvx_String Qvx_DesignerControl::getMergedExtComboList() const {
    if (designer::isFlexButton(type))
        return flexPart1 + L";" + flexPart2 + L";" + flexPart3 + L";" + flexPart4;
    if (designer::isCellCommandButton(type))
        return commandPart1 + L";" + commandPart2 + L";" + commandPart3 + L";" + commandPart4 + L";" + comboList;
    return comboList;
}

bool Qvx_DesignerControl::setSplitExtComboList(const Qvx_String& text) {
    std::array<Qvx_String*, 5> parts{};
    // The fifth slot is null, so comboList keeps its value for a flex button.
    if (designer::isFlexButton(type))
        parts = {&flexPart1, &flexPart2, &flexPart3, &flexPart4, nullptr};
    else if (designer::isCellCommandButton(type))
        parts = {&commandPart1, &commandPart2, &commandPart3, &commandPart4, &comboList};
    else {
        comboList = text;
        return true;
    }
    Qvx_StringArray pieces = strToArr(text, L";");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i])
            continue;
        // Missing pieces clear their fields and surplus ones are dropped: a;b on a flex button
        // sets the first two parts and empties the other two.
        int piece = static_cast<int>(i);
        *parts[i] = piece < pieces.length() ? pieces[piece] : Qvx_String();
    }
    return true;
}

void Qvx_DesignerControl::getComboItemsFromFile(Qvx_StringArray& out) const {
    // comboList serves as a file path here; when it is empty or names nothing that exists, out is
    // left as it was.
    if (comboList.isEmpty() || !core::fileOrFolderExists(comboList))
        return;
    ObjectExportReadFile(comboList, out);
}
