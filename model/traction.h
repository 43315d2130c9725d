#pragma once

#include <vector>

#include "foundation/geometry/point2d.h"
#include "model/perimeter_anchor.h"

class CPolyLine;

// One support pressure: a uniform pressure on the stretch of the perimeter
// from its start to its end, in the direction of increasing vertex index.
// The ends are kept as anchors on the section; the points follow them.
class CTraction
{
public:
    virtual ~CTraction() = default;

    bool IsPassive() const { return m_passive; }
    void SetPassive(bool passive) { m_passive = passive; }
    double GetPressure() const { return m_pressure; }
    void SetPressure(double pressure) { m_pressure = pressure; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsComplete() const { return m_complete; }
    void SetComplete(bool complete) { m_complete = complete; }
    const CPerimeterAnchor& GetStartAnchor() const { return m_start; }
    const CPerimeterAnchor& GetEndAnchor() const { return m_end; }
    void SetStartAnchor(const CPerimeterAnchor& anchor) { m_start = anchor; }
    void SetEndAnchor(const CPerimeterAnchor& anchor) { m_end = anchor; }
    const CPoint2D& GetStartPoint() const { return m_start_point; }
    const CPoint2D& GetEndPoint() const { return m_end_point; }
    void SetStartPoint(const CPoint2D& point) { m_start_point = point; }
    void SetEndPoint(const CPoint2D& point) { m_end_point = point; }

    // The anchors of the stored points; false when a point is off the section.
    bool AnchorStartPoint(const CPolyLine& section);
    bool AnchorEndPoint(const CPolyLine& section);
    void UpdatePointsFromAnchors(const CPolyLine& section);
    void OnVertexInserted(int index, int last, double split);
    // True when an end lost its segment.
    bool OnVertexDeleted(int index, int last);
    bool IsSameAs(const CTraction& other) const;

private:
    bool m_passive = true;
    double m_pressure = 0.0;
    bool m_selected = false;
    CPerimeterAnchor m_start;
    CPerimeterAnchor m_end;
    CPoint2D m_start_point = CPoint2D::Unset();
    CPoint2D m_end_point = CPoint2D::Unset();
    bool m_complete = false;
};

using CTractionArray = std::vector<CTraction>;
