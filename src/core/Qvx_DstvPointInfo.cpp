/*
 * Sets a point's options in groups and lists its data for the JSON form. Each setter stores its
 * values as given, so callers must keep side indices within the four sides.
 */
#include "core/Qvx_DstvPointInfo.h"

#include "core/RecordJson.h"

void Qvx_DstvPointInfo::setSelectGeomExtent(bool on, MkDstvPointSideSelection side1, MkDstvPointSideSelection side2) {
    // The sides are stored even when on is false, and the intersection choice is left alone: the
    // two ways of finding a point are switched independently.
    m_selectGeomExtent = on;
    m_sideSelection1 = side1;
    m_sideSelection2 = side2;
}

void Qvx_DstvPointInfo::setSelectIntersGeom(bool on, bool middle, MkDstvPointSideSelection startDir) {
    m_selectIntersGeom = on;
    m_selectIntersMid = middle;
    m_intersStartDir = startDir;
}

void Qvx_DstvPointInfo::setPlateSelection(short choice, double minDist) {
    m_plateSelection = choice;
    m_minPlateSideDist = minDist;
}

void Qvx_DstvPointInfo::setDrillFullHole(bool full, bool byThickness, double size) {
    m_drillFullHole = full;
    m_radiusThicknessBased = byThickness;
    // The size goes into the same member whether or not byThickness is set.
    m_drillRadius = size;
}

void Qvx_DstvPointInfo::fields(core::RecordFields& f) {
    // The keys are part of the JSON format, so renaming one cuts it off from data written earlier.
    f.field("name", m_name);
    f.field("selectGeomExtent", m_selectGeomExtent);
    f.field("sideSelection1", m_sideSelection1);
    f.field("sideSelection2", m_sideSelection2);
    f.field("selectIntersGeom", m_selectIntersGeom);
    f.field("selectIntersMid", m_selectIntersMid);
    f.field("intersStartDir", m_intersStartDir);
    f.field("plateSelection", m_plateSelection);
    f.field("minPlateSideDist", m_minPlateSideDist);
    f.field("drillFullHole", m_drillFullHole);
    f.field("radiusThicknessBased", m_radiusThicknessBased);
    f.field("drillRadius", m_drillRadius);
}

nlohmann::json Qvx_DstvPointInfo::toJson() const { return core::recordToJson(*this); }

void Qvx_DstvPointInfo::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "Qvx_DstvPointInfo"); }
