#pragma once
// The core module's open and save dialog: the platform's file dialog
// spoken to in Windows-style paths, mapped as the file services map them
// (PathMapper.h).
//
// `path` gives the start: a folder (ending in a separator, or naming an
// existing folder), a folder and a file name, or a folder and a pattern
// such as "*.shp" (the dialog then starts without a name); empty starts in
// the library folder. The list shows the files of the filter: `filter` is
// a display name ("Layouts (*.txt)") whose pattern is "*." + `extension`,
// or pairs "name|patterns|name|patterns" with patterns such as
// "*.bmp;*.abm". `extension` (without point) is added to a name typed
// without one. Names typed into the dialog are Windows-style too, relative
// to the folder shown. Opening requires an existing file; saving over a
// file asks first.
//
// On a choice `path` receives the file: below the start folder as that
// folder was written, followed by the rest of the path with the folder's
// separator; else below the start path's drive ("c:\...") or the library
// folder in the same way; else the host path. Cancelling returns false and
// leaves `path` as it was.

#include "core/Qvx_String.h"

namespace ui {
class Window;
}

enum class FileDlgMode { Open, Save };
// How the extension applies to a typed name: added to a name without one,
// or required, so that a name with another extension gets it too ("x.bmp"
// becomes "x.bmp.txt") before the dialog looks for the file.
enum class FileExtension { AddWhenMissing, Require };

bool DlgOpenSave(FileDlgMode mode, Qvx_String& path, const Qvx_String& extension, const Qvx_String& filter,
                 const Qvx_String& title, ui::Window* owner = nullptr,
                 FileExtension rule = FileExtension::AddWhenMissing);
