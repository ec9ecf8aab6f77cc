#pragma once
// The placement of a profile of a macro: its group, its section, the
// insertion point on the section (offset type, shift), the rotation, the
// reference coordinate system, placement on a segment and, for morphed
// profiles, a second section. A tab holds one per profile object; the same
// record holds the merged properties of a group (MacroTabData.h). Control
// ids as for every macro item (MacroCell.h).

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"
#include "platform/host/AcGe.h"

struct MacroProfData {
    AcDbObjectId profileId; // the profile object; null for merged properties
    Qvx_String groupName;
    Qvx_String profileName; // a section: a table name, "-" and a size, or a user section
    bool offsetTypeAuto = false;
    int offsetType = 0; // Qvx_ProfOffsetType
    double offsetX = 0;
    double offsetY = 0;
    bool onSegment = false;
    int segmentNo = 0;
    bool pointChosen = false;
    AcGeVector2d sectionPoint;
    Qvx_String rotation;
    int sideFlag = 0; // three-state: 0, 1, 2 indeterminate
    Qvx_String coordRef; // empty: world; the automatic word; an axis "xp", "yp", "zp"; a plane
    AcDbObjectId coordId;
    int morphed = 0; // not 0 for a morphed profile
    Qvx_String profileName2;
    Qvx_String morphText1;
    Qvx_String morphText2;
    int morphIndex = 0;
    int profListCtrlId = 0;
    int profButtonCtrlId = 0;
    int offsetTypeCtrlId = 0;
    int rotationCtrlId = 0;
    int advBtnCtrlId = 0;

    // Whether one of its control ids is id (never for 0).
    bool hasCtrlId(int id) const;
    void removeDlgReferences();
    void fields(core::RecordFields& f);
    friend bool operator==(const MacroProfData&, const MacroProfData&) = default;
};
