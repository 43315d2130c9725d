#pragma once

#include "foundation/geometry/point2d.h"

// The user's input for the bolt lattice on both tunnel ends: a rectangular
// grid through the centre point, driven parallel to the tunnel axis. The
// far face lies at the smaller axial coordinate and its bolts run towards
// smaller coordinates; the near face's bolts run the other way. The tip
// positions follow from the faces and the length.
class CEndBoltPattern
{
public:
    struct CEndPositions
    {
        double face = 0.0;
        double tip = 0.0;
    };

    void SetBoltLength(double length);
    double GetBoltLength() const { return m_bolt_length; }
    void SetEndPositions(double far_face, double near_face);
    CEndPositions GetFarEnd() const { return {m_far_face, m_far_tip}; }
    CEndPositions GetNearEnd() const { return {m_near_face, m_near_tip}; }

    void SetCentre(const CPoint2D& centre) { m_centre = centre; }
    const CPoint2D& GetCentre() const { return m_centre; }
    void SetHorizontalSpacing(double spacing) { m_horizontal_spacing = spacing; }
    double GetHorizontalSpacing() const { return m_horizontal_spacing; }
    void SetVerticalSpacing(double spacing) { m_vertical_spacing = spacing; }
    double GetVerticalSpacing() const { return m_vertical_spacing; }
    void SetBoltProperty(int index) { m_bolt_property = index; }
    int GetBoltProperty() const { return m_bolt_property; }

    // Same length, spacings and property; centres equal within the geometric
    // tolerance. The face positions belong to the analysis and are ignored.
    bool IsEqual(const CEndBoltPattern& other) const;

private:
    void UpdateTips();

    double m_far_face = 0.0;
    double m_far_tip = 0.0;
    double m_near_face = 0.0;
    double m_near_tip = 0.0;
    double m_bolt_length = 1.0;
    CPoint2D m_centre{0.0, 0.0};
    double m_vertical_spacing = 1.0;
    double m_horizontal_spacing = 1.0;
    int m_bolt_property = -1;
};
