#pragma once
// The designer's open and save questions for layout and picture files,
// through the platform's file dialog. A chosen file below the designer
// root folder comes back as a path under that folder as the settings spell
// it, so that its layout name can be taken from it.

#include "core/Qvx_String.h"

namespace ui {
class Window;
}

struct DesignerFileRequest {
    bool open = true;
    Qvx_String extension; // "txt" or "bmp"
    Qvx_String filter;    // the file kind's description
    Qvx_String title;
    Qvx_String folder;    // start folder (Windows-style path)
};

// False when the user cancels; path unchanged then.
bool askDesignerFile(ui::Window* owner, const DesignerFileRequest& request, Qvx_String& path);
