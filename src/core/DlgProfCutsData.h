#pragma once
// The record of the profile cuts dialog: a profile of the drawing and the
// descriptions of its cuts, with the temporary preview object drawn for
// each cut (null while none is drawn). The operations act on the drawing
// at once.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

class DlgProfCutsData {
public:
    DlgProfCutsData() = default;
    DlgProfCutsData(const DlgProfCutsData&) = default;
    DlgProfCutsData& operator=(const DlgProfCutsData&) = default;
    virtual ~DlgProfCutsData() = default;

    AcDbObjectId profileId;
    Qvx_StringArray cutDescs;
    AcArray<AcDbObjectId> previewIds; // parallel to cutDescs

    void getCutDescs(Qvx_StringArray& descs) const { descs = cutDescs; }
    // Draws the preview of cut `index` (once); false outside the cuts.
    bool drawCutPreview(int index);
    // Erases the preview of cut `index`; true when there is none.
    bool removeCutPreview(int index);
    void removeAllCutPreviews();
    // Removes the cut from the profile (its preview first) and from the list.
    bool removeCut(int index);
    // Lets the user pick another profile; its cuts replace the list.
    bool selectOtherProf();

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgProfCutsData&, const DlgProfCutsData&) = default;

private:
    AcDbObjectId* preview(int index);
};
