/*
 * Makes pictures of drawing files without touching the open drawing. Each picture is built in a
 * scratch Drawing that is filled from the file, given the macro if one is wanted, cleared of
 * coordinate systems and painted without labels or strips. CreatePreviewBMPs runs this over a list
 * of files, writes the results and logs each outcome in the open drawing.
 */
#include "core/drawing/PreviewPictures.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingFile.h"
#include "core/drawing/MacroDefinition.h"
#include "core/drawing/PlanPainter.h"
#include "platform/paint/BmpWriter.h"
#include "platform/paint/Canvas.h"

bool CreatePreviewBMPs(int width, int height, const Qvx_StringArray& files, const Qvx_String& extension) {
    core::Drawing& d = core::drawing();
    d.noteUse();
    bool all = true;
    for (const Qvx_String& file : files) {
        const paint::Bitmap picture = core::macroPreview(file, width, height);
        const Qvx_String target = changeExtension(file, extension);
        std::string error;
        // The null test comes first so that only a real picture reaches the writer. A failure
        // makes the result false but does not stop the remaining files.
        if (picture.isNull() || !paint::writeBmpFile(core::hostPath(target).string(), picture, &error)) {
            d.log(L"No preview for " + file.str() + L".\n");
            all = false;
            continue;
        }
        d.log(L"Preview " + target.str() + L" written.\n");
    }
    return all;
}

namespace core {

namespace {

bool sizeAllowed(int width, int height) { return width > 0 && height > 0 && width <= 2048 && height <= 2048; }

// The file's own objects in a drawing of its own, and, for a macro file, the
// macro at the origin, quietly (pictures are made in passing).
paint::Bitmap picture(const Qvx_String& file, int width, int height, bool withMacro) {
    Drawing scratch;
    DrawingFileContents contents;
    const bool read = readDrawingFile(libraryFile(file), contents);
    // An unreadable file ends a plain drawing picture here. With a macro the work goes on, and the
    // picture shows only what insertMacro adds.
    if (!read && !withMacro)
        return {};
    for (const DrawingObject& o : contents.objects)
        scratch.add(o);
    if (withMacro)
        scratch.insertMacro(file, {0, 0}, 0, L"", /*quiet=*/true);
    // Loops over a copy, because erase changes the list being walked.
    for (const DrawingObject& o : std::vector<DrawingObject>(scratch.objects()))
        if (o.kind == ObjectKind::CoordSys)
            scratch.erase(o.id);
    paint::Canvas canvas(width, height);
    // The extents are taken after the erasing, so the picture is fitted to what is left.
    PlanPainter plan(scratch, base::Rect{0, 0, width, height}, scratch.extents());
    plan.setLabels(false);
    plan.paintBackgroundAndObjects(canvas);
    return canvas.snapshot();
}

} // namespace

paint::Bitmap macroPreview(const Qvx_String& file, int width, int height) {
    // A bad size or a file without a macro definition ends here, before any scratch drawing is
    // built.
    if (!sizeAllowed(width, height) || !macroDefinition(file))
        return {};
    return picture(file, width, height, true);
}

paint::Bitmap drawingPicture(const Qvx_String& file, int width, int height) {
    return sizeAllowed(width, height) ? picture(file, width, height, false) : paint::Bitmap();
}

} // namespace core
