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

paint::Bitmap macroPreview(const Qvx_String& file, int width, int height) {
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048 || !macroDefinition(file))
        return {};
    // A drawing of its own: the file's objects and the macro at the origin,
    // quietly (previews are made in passing).
    Drawing scratch;
    DrawingFileContents contents;
    if (readDrawingFile(libraryFile(file), contents))
        for (const DrawingObject& o : contents.objects)
            scratch.add(o);
    scratch.insertMacro(file, {0, 0}, 0, L"", /*quiet=*/true);
    for (const DrawingObject& o : std::vector<DrawingObject>(scratch.objects()))
        if (o.kind == ObjectKind::CoordSys)
            scratch.erase(o.id);
    paint::Canvas canvas(width, height);
    PlanPainter plan(scratch, base::Rect{0, 0, width, height}, scratch.extents());
    plan.setLabels(false);
    plan.paintBackgroundAndObjects(canvas);
    return canvas.snapshot();
}

} // namespace core
