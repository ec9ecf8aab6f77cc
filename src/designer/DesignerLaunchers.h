#pragma once
// The designer's exported launchers.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "module/Export.h"

// Opens the dialog designer on a layout file (a full path; a missing file
// opens an empty designer). True when it was closed with its OK button.
QVX_EXPORT bool StartDlgDesigner(const Qvx_String& file);
// The contents of the cell edits of a layout file, read without its
// picture; an empty list when the file cannot be read.
QVX_EXPORT void GetImageDlgCtrlNames(const Qvx_String& file, Qvx_StringArray& names);
