#pragma once

#include <vector>

#include "foundation/geometry/point3d.h"

// One rock bolt placed by hand, on the perimeter (in the section plane,
// z = 0) or on an end face (z measured from that face). The collar is the
// excavation point and the tip the rock point; unset coordinates are
// DBL_MAX. The out-of-plane orientation is shown, never used in geometry.
class CSpotBolt
{
public:
    double GetNormalAngle() const { return m_normal_angle; }
    void SetNormalAngle(double degrees) { m_normal_angle = degrees; }
    double GetBoltLength() const { return m_bolt_length; }
    // With keep, the tip moves to the new length along the bolt's direction.
    void SetBoltLength(double length, bool keep_direction);
    int GetBoltPropertyIndex() const { return m_bolt_property; }
    void SetBoltPropertyIndex(int index) { m_bolt_property = index; }
    double GetLocalTrend() const { return m_local_trend; }
    void SetLocalTrend(double degrees) { m_local_trend = degrees; }
    double GetLocalPlunge() const { return m_local_plunge; }
    void SetLocalPlunge(double degrees) { m_local_plunge = degrees; }
    int GetInPlaneOrientation() const { return m_in_plane; }
    void SetInPlaneOrientation(int code) { m_in_plane = code; }
    int GetOutOfPlaneOrientation() const { return m_out_of_plane; }
    void SetOutOfPlaneOrientation(int code) { m_out_of_plane = code; }
    const CPoint3D& GetExcavationPoint() const { return m_excavation; }
    // With move, a set tip keeps its offset from the collar.
    void SetExcavationPoint(double x, double y, double z, bool move_rock_point);
    const CPoint3D& GetRockPoint() const { return m_rock; }
    void SetRockPoint(double x, double y, double z) { m_rock = CPoint3D{x, y, z}; }
    bool IsEndBolt() const { return m_end_bolt; }
    void SetEndBolt(bool end) { m_end_bolt = end; }
    bool IsNearEnd() const { return m_near_end; }
    void SetNearEnd(bool near_end) { m_near_end = near_end; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

    // The length becomes the collar-to-tip distance cut down to a whole
    // millimetre (a thousandth of the unit).
    void UpdateLength();
    // The tip from the collar, the length and the orientation.
    void ComputeRockPoint();
    bool IsShownInView(int view_id) const;
    bool HasBothPoints() const;
    // Both points unset; every other value stays.
    void ClearPoints();

private:
    double m_normal_angle = 0.0;
    double m_bolt_length = 2.0;
    int m_bolt_property = 0;
    double m_local_trend = 0.0;
    double m_local_plunge = 0.0;
    int m_in_plane = 8101;
    int m_out_of_plane = 8101;
    CPoint3D m_excavation = CPoint3D::Unset();
    CPoint3D m_rock = CPoint3D::Unset();
    bool m_end_bolt = false;
    bool m_near_end = false;
    bool m_selected = false;
};

using CSpotBoltArray = std::vector<CSpotBolt>;

// Whole thousandths of the length; the small allowance keeps a length that
// is a whole number of millimetres up to rounding (2.3 - 0.3) from dropping
// one.
double TruncateBoltLength(double length);
