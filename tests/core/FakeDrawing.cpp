/*
 * Answers the drawing calls of the records from plain members that a test fills in beforehand.
 * Lookups go by the numeric id or the file name, and a missing entry makes the call fail before an
 * output is touched. Some calls also leave a trace, such as erased ids, requested lists and the
 * preview counter, from which a test can tell what the record asked for and in which order.
 */
#include "FakeDrawing.h"

#include "core/MacroData.h"

bool FakeDrawing::changeView(const MacroData&, const Qvx_String&, int direction) {
    views.push_back(direction);
    return true;
}

// Sets closedFlag in the caller's data, so a test can see the effect there as well as in the
// counter.
bool FakeDrawing::reApply(MacroData& data) {
    ++reApplied;
    data.closedFlag = true;
    return true;
}

// On a cancelled pick macroId is left alone, so the caller's earlier value remains.
bool FakeDrawing::userSelectMacro(AcDbObjectId& macroId) {
    if (pickedMacro.isNull())
        return false;
    macroId = pickedMacro;
    return true;
}

bool FakeDrawing::macroModules(const AcDbObjectId& macroId, Qvx_StringArray& names) {
    auto it = modules.find(macroId.asOldId());
    if (it == modules.end())
        return false;
    names = it->second;
    return true;
}

bool FakeDrawing::cutNameInUse(const AcDbObjectId& macroId, const Qvx_String&, const Qvx_String& cutName,
                               bool& inUse) {
    // An unknown macro is a failure, which differs from a known macro where the name is free: that
    // one succeeds with inUse set to false.
    if (!modules.count(macroId.asOldId()))
        return false;
    inUse = cutNames.contains(cutName);
    return true;
}

bool FakeDrawing::validDimNames(const AcArray<AcDbObjectId>&, const Qvx_String&, int, int list,
                                Qvx_StringArray& names) {
    // Records just the list number and gives the same names for each list, so a test has to check
    // dimLists to see which one was chosen.
    dimLists.push_back(list);
    names = dimNames;
    return true;
}

bool FakeDrawing::profileCuts(const AcDbObjectId& profileId, Qvx_StringArray& descriptions) {
    auto it = cuts.find(profileId.asOldId());
    if (it == cuts.end())
        return false;
    descriptions = it->second;
    return true;
}

bool FakeDrawing::drawCutPreview(const AcDbObjectId& profileId, int index, AcDbObjectId& previewId) {
    auto it = cuts.find(profileId.asOldId());
    // The index is checked before an id is taken, so a refused call does not advance the counter
    // and the ids stay predictable: 500, 501 and so on.
    if (it == cuts.end() || index < 0 || index >= it->second.length())
        return false;
    previewId = AcDbObjectId(nextPreview++);
    return true;
}

bool FakeDrawing::removeCut(const AcDbObjectId& profileId, int index) {
    auto it = cuts.find(profileId.asOldId());
    // Changes the fake's own list, so later indexes refer to the shortened one, as they do in the
    // record.
    return it != cuts.end() && it->second.removeAt(index);
}

bool FakeDrawing::userSelectProfile(AcDbObjectId& profileId) {
    if (pickedProfile.isNull())
        return false;
    profileId = pickedProfile;
    return true;
}

bool FakeDrawing::eraseObject(const AcDbObjectId& id) {
    // Accepts any id, known or not, and keeps the order of the calls. Erasing one object twice
    // would show up as two entries.
    erased.push_back(id.asOldId());
    return true;
}

bool FakeDrawing::libraryMacros(Qvx_StringArray& files) {
    files = macroFiles;
    return true;
}

bool FakeDrawing::macroFileModules(const Qvx_String& file, Qvx_Array<Qvx_StringArray>& rows) {
    auto it = fileModules.find(file.str());
    // A file listed in macroFiles but without rows here fails, which is not the same as a file
    // with no modules.
    if (it == fileModules.end())
        return false;
    rows = it->second;
    return true;
}
