#pragma once
// The record of the section library editor: the section groups and types,
// and the files they may refer to: user-section drawings (section
// templates), profile values tables and pictures.

#include "core/Qvx_Array.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "core/SectionGroupArray.h"
#include "core/SectionType.h"

class DlgEditLibData {
public:
    DlgEditLibData() = default;
    DlgEditLibData(const DlgEditLibData&) = default;
    DlgEditLibData& operator=(const DlgEditLibData&) = default;
    virtual ~DlgEditLibData() = default;

    Qvx_StringArray userSectionFiles; // names ending in ".dwg"
    Qvx_StringArray tableNames;       // without extension
    Qvx_StringArray imageFiles;
    SectionGroupArray groups;
    Qvx_Array<SectionType> types;

    // Fills the three file lists from the library folder, in name order:
    // the drawings of "User Sections\", the ".pr" tables of "prof\" and the
    // pictures ("*.bmp") of "Section Images\". A folder that does not exist
    // gives an empty list.
    void GetAvailableFiles();

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const DlgEditLibData&, const DlgEditLibData&) = default;
};
