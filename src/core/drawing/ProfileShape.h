#pragma once
// The plan outline of a profile: a band along its axis as wide as the
// section shows from above. The section table gives the width ("Width") and
// depth ("Depth", else "Height", else "Diameter"); a rotation of 90 or 270
// degrees shows the depth, other angles a mix of both. The offset type puts
// the axis at a point of the section, so the band lies beside the axis for
// a side point. A section without a table (a user section, an unknown
// name) is drawn 100 wide.

#include "core/drawing/DrawingObject.h"

namespace core {

struct SectionSize {
    double width = 100;
    double depth = 100;
    bool known = false;
};

SectionSize sectionSize(const std::wstring& profileName);
// The outline for the profile's section, axis, rotation and offset type.
Shape profileShape(const DrawingObject& profile);

} // namespace core
