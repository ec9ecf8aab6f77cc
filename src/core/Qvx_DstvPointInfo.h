#pragma once
// A DSTV point definition: how a weld point on a plate is found (by the
// extent of a geometry between two sides, or by an intersecting geometry)
// and how it is drilled. A new point has the defaults below. Side
// selections are indices into the four side names (MkDstvPointSideSelection).

#include "core/Qvx_String.h"
#include "core/RecordFwd.h"

using MkDstvPointSideSelection = int;

class Qvx_DstvPointInfo {
public:
    Qvx_DstvPointInfo() = default;
    explicit Qvx_DstvPointInfo(const Qvx_String& name) : m_name(name) {}
    Qvx_DstvPointInfo(const Qvx_DstvPointInfo&) = default;
    Qvx_DstvPointInfo& operator=(const Qvx_DstvPointInfo&) = default;
    virtual ~Qvx_DstvPointInfo() = default;

    const Qvx_String& name() const { return m_name; }
    void setName(const Qvx_String& name) { m_name = name; }

    bool selectGeomExtent() const { return m_selectGeomExtent; }
    MkDstvPointSideSelection sideSelection1() const { return m_sideSelection1; }
    MkDstvPointSideSelection sideSelection2() const { return m_sideSelection2; }
    void setSelectGeomExtent(bool on, MkDstvPointSideSelection side1, MkDstvPointSideSelection side2);

    bool selectIntersGeom() const { return m_selectIntersGeom; }
    bool selectIntersMid() const { return m_selectIntersMid; }
    MkDstvPointSideSelection intersStartDir() const { return m_intersStartDir; }
    void setSelectIntersGeom(bool on, bool middle, MkDstvPointSideSelection startDir);

    short plateSelection() const { return m_plateSelection; }
    double minPlateSideDist() const { return m_minPlateSideDist; }
    void setPlateSelection(short choice, double minDist);

    bool drillFullHole() const { return m_drillFullHole; }
    bool radiusThicknessBased() const { return m_radiusThicknessBased; }
    double drillRadius() const { return m_drillRadius; }
    void setDrillFullHole(bool full, bool byThickness, double size);

    // The JSON form is keyed by the getters' names.
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const Qvx_DstvPointInfo&, const Qvx_DstvPointInfo&) = default;

private:
    Qvx_String m_name;
    bool m_selectGeomExtent = true;
    MkDstvPointSideSelection m_sideSelection1 = 0;
    MkDstvPointSideSelection m_sideSelection2 = 2;
    bool m_selectIntersGeom = false;
    bool m_selectIntersMid = true;
    MkDstvPointSideSelection m_intersStartDir = 0;
    short m_plateSelection = 0;
    double m_minPlateSideDist = 50;
    bool m_drillFullHole = false;
    bool m_radiusThicknessBased = false;
    double m_drillRadius = 16;
};
