#pragma once
// The DSTV point-definition groups: one file per group in the library's
// "DSTV Points\" folder, named after the group with the extension ".dat",
// and the standard group, remembered in the folder's "Standard.txt". A
// group file is a table file (docs/table-file.md): a row of member names
// (those of Qvx_DstvPointInfo's JSON form), then one row per point; an
// empty file is an empty group. Group names that would leave the folder
// (separators, "..", device names) are refused: false, nothing read or
// written.

#include "core/Qvx_Array.h"
#include "core/Qvx_DstvPointInfo.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

class DlgDstvPoints {
public:
    // The folder, ending in a separator.
    Qvx_String getDstvPointsFolder() const;
    // The group names (without extension), in name order.
    bool getAllDstvPointsFiles(Qvx_StringArray& names) const;
    // The standard group's name; empty when none was chosen.
    Qvx_String getStandardDstvPointsFile() const;
    bool setStandardDstvPointsFile(const Qvx_String& name);
    // A cell that cannot be read keeps the point's default for that value;
    // a column of another name is ignored.
    bool readFromFile(const Qvx_String& name, Qvx_Array<Qvx_DstvPointInfo>& points) const;
    bool writeToFile(const Qvx_String& name, const Qvx_Array<Qvx_DstvPointInfo>& points) const;

private:
    bool groupPath(const Qvx_String& name, Qvx_String& path) const;
};
