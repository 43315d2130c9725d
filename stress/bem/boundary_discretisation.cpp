/*
 * Turns the input polylines into straight lines with a definite element count, then cuts those
 * lines into equal elements. Compute calls BuildBoundaryLines first, which also records the
 * shortest element length, and MakeElements afterwards, since it reads the finished lines. Running
 * out of memory while either list grows goes through RaiseError, which throws, so the run does not
 * go on with a partial list.
 */
#include "stress/bem/boundary_element_engine.h"

#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"

#include <cmath>
#include <cstddef>
#include <new>

namespace
{
double SegmentLength(const CPoint2DArray& points, std::size_t k)
{
    return Distance2D(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y);
}

double TotalLength(const std::vector<CBoundaryPolyline>& polylines)
{
    double total = 0.0;
    // Segments with a count of 0 are measured too, so they lengthen the target element although
    // they receive none.
    for (const CBoundaryPolyline& polyline : polylines)
        for (std::size_t k = 0; k < polyline.elementCounts.size(); ++k)
            total += SegmentLength(polyline.points, k);
    return total;
}

// Elements of an automatically divided segment: its length in units of the
// target element length, rounded just short of half up, at least one.
int AutomaticCount(double segmentLength, double targetLength)
{
    // With a target of 2, a segment of 5 gives 2.99999999 and is cut to 2, while one of 5.2 gives
    // 3.09999999 and is cut to 3.
    const int m = static_cast<int>(segmentLength / targetLength + 0.49999999);
    return m < 1 ? 1 : m;
}
}

void CBoundaryElementEngine::BuildBoundaryLines()
{
    const double total = TotalLength(m_polylines);
    // This test comes first because a NaN total would pass the next one: any less-than comparison
    // with NaN is false.
    if (!std::isfinite(total))
        RaiseError("The boundary has a coordinate that is not a number - can not compute stresses");
    if (total < kZeroLength)
        RaiseError("The boundary has zero length - can not compute stresses");
    if (m_targetElementCount < 1)
        RaiseError("The number of boundary elements must be at least 1");

    const double targetLength = total / m_targetElementCount;
    for (CBoundaryPolyline& polyline : m_polylines)
    {
        for (std::size_t k = 0; k < polyline.elementCounts.size(); ++k)
        {
            int& count = polyline.elementCounts[k];
            const double length = SegmentLength(polyline.points, k);
            // A segment between two equal points has no direction: it carries nothing.
            if (count == 0 || length < kZeroLength)
                continue;
            // The count is a reference into the polyline, so GetBoundaryPolylines returns the
            // number in use and a later Compute keeps it.
            if (count < 0)
                count = AutomaticCount(length, targetLength);
            AddBoundaryLine(polyline.points[k], polyline.points[k + 1], count, polyline.shearTractions[k],
                            polyline.normalPressures[k]);
        }
    }
}

void CBoundaryElementEngine::AddBoundaryLine(const CPoint2D& start, const CPoint2D& end, int count, double shear,
                                             double pressure)
{
    try
    {
        m_lines.push_back({count, start, end, pressure, shear});
    }
    catch (const std::bad_alloc&)
    {
        RaiseError("mem alloc error -> READFILE - BOUNDARY LINES");
    }
    // The elements of a line are equal, so one division per line is enough to find the shortest.
    const double elementLength = Distance2D(start.x, start.y, end.x, end.y) / count;
    if (elementLength < m_minimumElementLength)
        m_minimumElementLength = elementLength;
}

void CBoundaryElementEngine::MakeElements()
{
    try
    {
        m_elements.clear();
        for (const CBoundaryLine& line : m_lines)
        {
            const double dx = (line.end.x - line.start.x) / line.elementCount;
            const double dy = (line.end.y - line.start.y) / line.elementCount;
            // Neither the count nor the line's length is zero here, because BuildBoundaryLines
            // skipped such segments; the direction cosines below depend on that.
            const double length = std::sqrt(dx * dx + dy * dy);
            for (int j = 0; j < line.elementCount; ++j)
            {
                // Each start from the line's start, so rounding does not accumulate along it.
                CBoundaryElement element;
                element.start = {line.start.x + j * dx, line.start.y + j * dy};
                element.mid = {element.start.x + 0.5 * dx, element.start.y + 0.5 * dy};
                element.end = {element.start.x + dx, element.start.y + dy};
                element.length = length;
                element.cosb = dx / length;
                element.sinb = dy / length;
                element.normalPressure = line.normalPressure;
                element.shearTraction = line.shearTraction;
                m_elements.push_back(element);
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        RaiseError("mem alloc error -> MAKE_ELEM - STRAIGHT SEGMENTS");
    }
}
