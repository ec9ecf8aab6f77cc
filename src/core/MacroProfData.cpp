/*
 * Lists the members of a profile placement for serialisation, matches an id against the
 * placement's control ids and clears them. hasCtrlId() and removeDlgReferences() name the same
 * five members, so a further control id has to be added to both as well as to fields().
 */
#include "core/MacroProfData.h"

#include "core/RecordJson.h"

bool MacroProfData::hasCtrlId(int id) const {
    // An unbound control has the id 0, so without the first test 0 would match a placement with
    // any control unset. After removeDlgReferences() no id matches.
    return id != 0 && (id == profListCtrlId || id == profButtonCtrlId || id == offsetTypeCtrlId ||
                       id == rotationCtrlId || id == advBtnCtrlId);
}

void MacroProfData::removeDlgReferences() {
    profListCtrlId = profButtonCtrlId = offsetTypeCtrlId = rotationCtrlId = advBtnCtrlId = 0;
}

void MacroProfData::fields(core::RecordFields& f) {
    f.field("profileId", profileId);
    f.field("groupName", groupName);
    f.field("profileName", profileName);
    f.field("offsetTypeAuto", offsetTypeAuto);
    f.field("offsetType", offsetType);
    f.field("offsetX", offsetX);
    f.field("offsetY", offsetY);
    f.field("onSegment", onSegment);
    f.field("segmentNo", segmentNo);
    f.field("pointChosen", pointChosen);
    f.field("sectionPoint", sectionPoint);
    f.field("rotation", rotation);
    f.field("sideFlag", sideFlag);
    f.field("coordRef", coordRef);
    f.field("coordId", coordId);
    f.field("morphed", morphed);
    f.field("profileName2", profileName2);
    f.field("morphText1", morphText1);
    f.field("morphText2", morphText2);
    f.field("morphIndex", morphIndex);
    f.field("profListCtrlId", profListCtrlId);
    f.field("profButtonCtrlId", profButtonCtrlId);
    f.field("offsetTypeCtrlId", offsetTypeCtrlId);
    f.field("rotationCtrlId", rotationCtrlId);
    f.field("advBtnCtrlId", advBtnCtrlId);
}
