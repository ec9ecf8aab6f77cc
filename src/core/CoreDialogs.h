#pragma once
// The core module's own dialogs: the report window and the profile
// selection. Their templates are the core's (resources/core/templates),
// their texts are set from the core's text tables.

#include "core/DlgInfoData.h"
#include "core/DlgSelectProfData.h"

// Shows the report: caption, lines and one button with the record's text;
// returns when the user closes it. False when the window cannot be made.
bool ExportStartDlgInfo(DlgInfoData& data);
// The user chooses a profile: a size of a section table, or, with
// userSections, a user section drawing. On OK profName is the library
// folder followed by the profile name ("HEA-200", "User Sections\Plate.dwg")
// and the result is true; the record's initialUnknownName is the profile
// the dialog starts from.
bool DlgSelectProf(DlgSelectProfData& data, bool userSections);
