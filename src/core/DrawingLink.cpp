/*
 * Holds the one process-wide pointer to the installed drawing, not owned and null at first.
 */
#include "core/DrawingLink.h"

namespace core {

namespace {
DrawingLink* gLink = nullptr;
}

DrawingLink* drawingLink() { return gLink; }

void setDrawingLink(DrawingLink* link) { gLink = link; }

} // namespace core
