/*
 * Decides which library macros the selection dialog offers and keeps the on and off choices behind
 * that. initialize sets the modules and their states, and setModuleStatus and setModulePropStatus
 * change them afterwards. getFilteredMacros and getMergedProperties fetch each file's modules from
 * the drawing link on every call and judge them by the current choices, so nothing read from the
 * library is kept. Modules and properties are identified by their untranslated names throughout.
 */
#include "core/Qvx_MacroPropsFilter.h"

#include "core/DrawingLink.h"
#include "core/Qvx_MacroLangs.h"
#include "core/RecordJson.h"

void Qvx_MacroPropsFilter::initialize(const Qvx_StringArray& moduleNames, const AcArray<bool>& states, int width,
                                      int height) {
    modules = moduleNames;
    moduleStates.removeAll();
    // The states are made exactly as long as the modules: missing ones become true and surplus
    // ones are dropped. Earlier property choices are cleared below as well.
    for (int i = 0; i < modules.length(); ++i)
        moduleStates.append(i < states.length() ? states[i] : true);
    thumbWidth = width;
    thumbHeight = height;
    propertiesOff.removeAll();
}

int Qvx_MacroPropsFilter::moduleIndex(const Qvx_String& module) const {
    int index = -1;
    modules.find(module, index);
    return index;
}

bool Qvx_MacroPropsFilter::moduleOn(const Qvx_String& module) const {
    const int index = moduleIndex(module);
    // A module that is not offered is off, while an offered one without a state is on, which
    // matters when the public lists differ in length.
    return index >= 0 && (index >= moduleStates.length() || moduleStates[index]);
}

namespace {

// Position of the property in a row of propertiesOff (after the module's name), -1 when absent.
int propertyAt(const Qvx_StringArray& row, const Qvx_String& property) {
    // Entry 0 is the module's name, so a property is found at 1 or higher and callers can test for
    // > 0.
    for (int i = 1; i < row.length(); ++i)
        if (row[i] == property)
            return i;
    return -1;
}

} // namespace

bool Qvx_MacroPropsFilter::propertyOff(const Qvx_String& module, const Qvx_String& property) const {
    for (int i = 0; i < propertiesOff.length(); ++i)
        if (!propertiesOff[i].isEmpty() && propertiesOff[i][0] == module)
            return propertyAt(propertiesOff[i], property) > 0;
    return false;
}

// One fully enabled module is enough. With plate and cleat on and plate's "bolted" off, a macro
// holding plate (bolted) and cleat (welded) passes through cleat. A module row without properties
// passes as soon as its module is on, and a macro without modules fails once the filter names
// some.
bool Qvx_MacroPropsFilter::passes(const Qvx_Array<Qvx_StringArray>& macroModules) const {
    if (modules.isEmpty())
        return true;
    for (int m = 0; m < macroModules.length(); ++m) {
        const Qvx_StringArray& row = macroModules[m];
        if (row.isEmpty() || !moduleOn(row[0]))
            continue;
        bool allOn = true;
        for (int p = 1; p < row.length() && allOn; ++p)
            allOn = !propertyOff(row[0], row[p]);
        if (allOn)
            return true;
    }
    return false;
}

bool Qvx_MacroPropsFilter::getAllDwgFiles(Qvx_StringArray& files) const {
    core::DrawingLink* drawing = core::drawingLink();
    return drawing && drawing->libraryMacros(files);
}

bool Qvx_MacroPropsFilter::getFilteredMacros(Qvx_StringArray& files) const {
    Qvx_StringArray all;
    // This must come first: its success shows that a drawing link exists, and the loop below uses
    // the link without a null check. On failure the caller's list stays as it was.
    if (!getAllDwgFiles(all))
        return false;
    core::DrawingLink* drawing = core::drawingLink();
    files.removeAll();
    for (const Qvx_String& file : all) {
        Qvx_Array<Qvx_StringArray> macroModules;
        // A file whose modules cannot be read is left out, even when the filter names no modules.
        if (drawing->macroFileModules(file, macroModules) && passes(macroModules))
            files.append(file);
    }
    return true;
}

bool Qvx_MacroPropsFilter::getMergedProperties(Qvx_Array<Qvx_StringArray>& rows, Qvx_Array<Qvx_StringArray>& texts,
                                               Qvx_Array<AcArray<bool>>& states) const {
    if (modules.isEmpty())
        return false;
    Qvx_Array<Qvx_StringArray> merged;
    // The rows follow the order of modules, so the result of moduleIndex can be used directly as
    // an index into merged.
    for (const Qvx_String& module : modules)
        merged.append({module});
    Qvx_StringArray all;
    core::DrawingLink* drawing = core::drawingLink();
    // When the files cannot be listed the result is still true, with rows that hold just the
    // module names.
    if (getAllDwgFiles(all)) {
        for (const Qvx_String& file : all) {
            Qvx_Array<Qvx_StringArray> macroModules;
            if (!drawing->macroFileModules(file, macroModules))
                continue;
            for (int m = 0; m < macroModules.length(); ++m) {
                // An empty row or a module that is not offered gets -1, which keeps the property
                // loop from running.
                const int index = macroModules[m].isEmpty() ? -1 : moduleIndex(macroModules[m][0]);
                for (int p = 1; index >= 0 && p < macroModules[m].length(); ++p)
                    if (!merged[index].contains(macroModules[m][p]))
                        merged[index].append(macroModules[m][p]);
            }
        }
    }
    texts.removeAll();
    states.removeAll();
    for (int r = 0; r < merged.length(); ++r) {
        Qvx_StringArray shown;
        AcArray<bool> on;
        for (int e = 0; e < merged[r].length(); ++e) {
            // Only the shown text is translated. The states use the raw names, and rows returns
            // those names at the same positions, ready to be passed to setModulePropStatus.
            shown.append(gMacroLangs.GetString(L"", merged[r][e]));
            on.append(e == 0 ? moduleOn(merged[r][0]) : !propertyOff(merged[r][0], merged[r][e]));
        }
        texts.append(shown);
        states.append(on);
    }
    rows = std::move(merged);
    return true;
}

bool Qvx_MacroPropsFilter::setModuleStatus(const Qvx_String& module, bool on) {
    const int index = moduleIndex(module);
    if (index < 0)
        return false;
    // Pads missing states with true so that the index exists. With three modules and one state,
    // switching the third off gives on, on, off.
    while (moduleStates.length() < modules.length())
        moduleStates.append(true);
    moduleStates[index] = on;
    return true;
}

bool Qvx_MacroPropsFilter::setModulePropStatus(const Qvx_String& module, const Qvx_String& property, bool on) {
    if (moduleIndex(module) < 0 || property.isEmpty())
        return false;
    for (int i = 0; i < propertiesOff.length(); ++i) {
        Qvx_StringArray& row = propertiesOff[i];
        if (row.isEmpty() || row[0] != module)
            continue;
        const int at = propertyAt(row, property);
        // Switching on removes the entry. The row may then hold just the module's name, which
        // propertyOff reads as nothing switched off.
        if (on && at > 0)
            row.removeAt(at);
        else if (!on && at < 0)
            row.append(property);
        return true;
    }
    // Without a row for the module all its properties are on already, so a new row is needed only
    // for switching one off.
    if (!on)
        propertiesOff.append({module, property});
    return true;
}

// The one field list behind both toJson and fromJson. The quoted names identify the stored values,
// so renaming one affects data saved earlier.
void Qvx_MacroPropsFilter::fields(core::RecordFields& f) {
    f.field("modules", modules);
    f.field("moduleStates", moduleStates);
    f.field("thumbWidth", thumbWidth);
    f.field("thumbHeight", thumbHeight);
    f.field("propertiesOff", propertiesOff);
}

nlohmann::json Qvx_MacroPropsFilter::toJson() const { return core::recordToJson(*this); }

void Qvx_MacroPropsFilter::fromJson(const nlohmann::json& json) {
    core::recordFromJson(*this, json, "Qvx_MacroPropsFilter");
}
