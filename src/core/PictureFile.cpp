/*
 * Maps the path to the host, then reads it as BMP; an empty path skips both.
 */
#include "core/PictureFile.h"

#include "core/PathMapper.h"
#include "platform/paint/BmpReader.h"

paint::Bitmap readPictureFile(const Qvx_String& path) {
    if (path.isEmpty())
        return {};
    return paint::readBmpFile(core::hostPath(path).string());
}
