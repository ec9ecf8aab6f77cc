/*
 * Turns a profile's section name, axis, rotation and offset type into a plan rectangle. The
 * section's size comes first, the rotation then reduces it to one visible width, and the offset
 * decides how far the band is shifted sideways from the axis.
 */
#include "core/drawing/ProfileShape.h"

#include "core/ProfOffsetTypes.h"
#include "core/Qvx_SectionTables.h"

#include <cmath>
#include <numbers>

namespace core {

SectionSize sectionSize(const std::wstring& profileName) {
    SectionSize size;
    Qvx_String table, sysName;
    const Qvx_SectionTable* t = gSectionTables.findTable(profileName);
    if (!t || !Qvx_SectionTables::splitProfileName(profileName, table, sysName))
        return size;
    double w = 0, d = 0;
    // Diameter is read only when Width is missing. A dimension that is not found keeps its
    // default, even if the other one is known.
    const bool hasWidth = t->value(sysName, L"Width", w) || t->value(sysName, L"Diameter", w);
    const bool hasDepth = t->value(sysName, L"Depth", d) || t->value(sysName, L"Height", d) ||
                          t->value(sysName, L"Diameter", d);
    if (hasWidth)
        size.width = w;
    if (hasDepth)
        size.depth = d;
    size.known = hasWidth || hasDepth;
    return size;
}

Shape profileShape(const DrawingObject& profile) {
    const SectionSize size = sectionSize(profile.section);
    // An automatic or unreadable rotation places the section upright.
    const double degrees = Qvx_String(profile.rotation).toDouble();
    const double a = degrees * std::numbers::pi / 180;
    // Absolute values keep the width positive at any angle: 100 by 200 at 30 degrees gives 86.6 +
    // 100 = 186.6.
    const double shown = std::abs(size.width * std::cos(a)) + std::abs(size.depth * std::sin(a));
    const OffsetPoint at = offsetPoint(profile.offsetType);
    const bool turned = std::abs(std::sin(a)) > std::abs(std::cos(a));
    const double fraction = turned ? at.up : at.across;
    const Vec2 along = profile.axisEnd - profile.axisStart;
    const Vec2 side = along.unit().normal();
    // Fraction 0 centres the band on the axis; 0.5 starts it a full width to the negative side, so
    // its far edge lies on the axis.
    const Vec2 corner = profile.axisStart + side * ((-0.5 - fraction) * shown);
    return Shape::rectangle(corner, along, along.length(), shown);
}

} // namespace core
