/*
 * Keeps the cut list of one profile in step with the drawing and with the temporary previews drawn
 * for the cuts. The drawing is changed first and the record only after that has succeeded, so a
 * refused operation leaves the lists unaltered. Entries of cutDescs and previewIds belong together
 * by index.
 */
#include "core/DlgProfCutsData.h"

#include "core/DrawingLink.h"
#include "core/RecordJson.h"

// Returns the preview slot of a cut, or null for an index outside the list. A shorter previewIds
// is lengthened first; the pointer leads into that array, so it must not be kept across a change
// of its length.
AcDbObjectId* DlgProfCutsData::preview(int index) {
    if (index < 0 || index >= cutDescs.length())
        return nullptr;
    if (previewIds.length() < cutDescs.length())
        previewIds.setLogicalLength(cutDescs.length());
    return &previewIds[index];
}

bool DlgProfCutsData::drawCutPreview(int index) {
    core::DrawingLink* drawing = core::drawingLink();
    AcDbObjectId* id = preview(index);
    if (!drawing || !id)
        return false;
    if (!id->isNull())
        return true;
    AcDbObjectId drawn;
    if (!drawing->drawCutPreview(profileId, index, drawn))
        return false;
    *id = drawn;
    return true;
}

bool DlgProfCutsData::removeCutPreview(int index) {
    AcDbObjectId* id = preview(index);
    if (!id)
        return false;
    // Tested before the drawing is asked for, so removing a preview that was not drawn succeeds
    // even without a drawing.
    if (id->isNull())
        return true;
    core::DrawingLink* drawing = core::drawingLink();
    if (!drawing || !drawing->eraseObject(*id))
        return false;
    *id = AcDbObjectId::kNull;
    return true;
}

void DlgProfCutsData::removeAllCutPreviews() {
    for (int i = 0; i < cutDescs.length(); ++i)
        removeCutPreview(i);
}

bool DlgProfCutsData::removeCut(int index) {
    core::DrawingLink* drawing = core::drawingLink();
    // The preview goes before the cut, and the first failure ends the chain. The call to preview()
    // also ensures that previewIds has an entry to remove below.
    if (!drawing || !preview(index) || !removeCutPreview(index) || !drawing->removeCut(profileId, index))
        return false;
    cutDescs.removeAt(index);
    previewIds.removeAt(index);
    return true;
}

bool DlgProfCutsData::selectOtherProf() {
    core::DrawingLink* drawing = core::drawingLink();
    AcDbObjectId picked;
    Qvx_StringArray descs;
    if (!drawing || !drawing->userSelectProfile(picked) || !drawing->profileCuts(picked, descs))
        return false;
    // The old previews are erased while their ids are still known, and only once the new profile's
    // cuts have been read.
    removeAllCutPreviews();
    profileId = picked;
    cutDescs = descs;
    previewIds.removeAll();
    return true;
}

void DlgProfCutsData::fields(core::RecordFields& f) {
    f.field("profileId", profileId);
    f.field("cutDescs", cutDescs);
    f.field("previewIds", previewIds);
}

nlohmann::json DlgProfCutsData::toJson() const { return core::recordToJson(*this); }

void DlgProfCutsData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "DlgProfCutsData"); }
