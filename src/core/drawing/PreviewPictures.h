#pragma once
// Preview pictures of macro drawing files, as the macro selection dialog
// shows them: the plan of the file's own objects with the macro placed at
// the origin with its definition's values.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/paint/Bitmap.h"

// Writes, beside each macro drawing file, a picture of width by height
// pixels with the file's name and the extension given ("abm"); true when
// every picture was written. A file that defines no macro gets no picture.
bool CreatePreviewBMPs(int width, int height, const Qvx_StringArray& files, const Qvx_String& extension);

namespace core {
// The preview of one macro drawing file; a null bitmap when it defines no macro.
paint::Bitmap macroPreview(const Qvx_String& file, int width, int height);
// The plan of any drawing file's objects (a user section's picture); a null
// bitmap when the file cannot be read.
paint::Bitmap drawingPicture(const Qvx_String& file, int width, int height);
} // namespace core
