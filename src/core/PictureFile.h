#pragma once
// Pictures the dialogs load from files: desktop bitmaps (".bmp", and the
// previews written with other extensions in the same format) named by
// Windows-style paths (PathMapper.h).

#include "core/Qvx_String.h"
#include "platform/paint/Bitmap.h"

// A null bitmap when the file is missing or not a readable bitmap.
paint::Bitmap readPictureFile(const Qvx_String& path);
