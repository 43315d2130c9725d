#pragma once

#include "foundation/geometry/point3d.h"
#include "render3d/wedge_face_base.h"

#include <vector>

// Owner codes of a face: 0-2 the joint whose plane carries it.
inline constexpr int kExcavationFacePolygon = -1;
inline constexpr int kExcavationSurfaceFace = -2;

// One planar face polygon of a wedge or of the opening's surface, in the
// section frame unless a list was mapped to global coordinates.
class CWedgeFace : public CWedgeFaceBase {
public:
    CWedgeFace() = default;
    explicit CWedgeFace(const CPoint3DArray& points) : m_vertices(points) {}

    void SetPoints(const CPoint3DArray& points) { m_vertices = points; }
    const CPoint3DArray& GetPoints() const { return m_vertices; }
    CPoint3DArray& GetPoints() { return m_vertices; }

    // Newell's normal at unit length; (0, 0, 0) when the face has none.
    void ComputeNormal();
    // The normal, then the area |N . sum(p_i x p_i+1)| / 2; a face without
    // vertices gets area 0 and normal (0, 0, 0).
    void ComputeAreaAndNormal();

    const CPoint3D& GetNormal() const { return m_normal; }
    double GetArea() const { return m_area; }

    void SetOwnerCode(int code) { m_owner_code = code; }
    int GetOwnerCode() const { return m_owner_code; }
    bool IsJointFace() const { return m_owner_code >= 0; }
    bool IsExcavationFacePolygon() const { return m_owner_code == kExcavationFacePolygon; }
    bool IsExcavationSurfaceFace() const { return m_owner_code == kExcavationSurfaceFace; }

    int GetExcavationSegment() const { return m_excavation_segment; }
    void SetExcavationSegment(int index) { m_excavation_segment = index; }
    int GetSectionSegment() const { return m_section_segment; }
    void SetSectionSegment(int index) { m_section_segment = index; }

    bool IsPassivePressure() const { return m_passive_pressure; }
    bool IsActivePressure() const { return m_active_pressure; }
    double GetPressure() const { return m_pressure; }
    // A passive pressure item sets the passive flag, any other the active one;
    // the pressure is the last one applied.
    void ApplyPressure(double pressure, bool passive);

    double GetContourValue() const { return m_contour_value; }
    void SetContourValue(double value) { m_contour_value = value; }

private:
    CPoint3DArray m_vertices;
    CPoint3D m_normal = CPoint3D::Unset();
    int m_excavation_segment = -1;
    double m_area = DBL_MAX;
    int m_section_segment = -1;
    bool m_passive_pressure = false;
    bool m_active_pressure = false;
    double m_pressure = 0.0;
    int m_owner_code = kExcavationFacePolygon;
    double m_contour_value = DBL_MAX;
};

using CWedgeFaceList = std::vector<CWedgeFace>;
