#include "document/opening_section_validation.h"

#include <cmath>

#include "document/model_value_ranges.h"
#include "drawing/polygon.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/text/printf_text.h"
#include "model/model_limits.h"

namespace {

// Below this the ring is taken as a line or a point.
constexpr double kMinimumSectionArea = 1e-9;

}  // namespace

bool ValidateOpeningSection(CPolygon& section, std::string& reason)
{
    section.SetCounterClockwise(true);
    bool refused = false;
    section.RemoveCoincidentVertices(&refused, -1.0);
    // The removal refuses to go below the ring's minimum, but it does not
    // compare the closing pair of a ring already at three vertices; a ring
    // that had fewer than three vertices to begin with is just as unusable.
    const int count = section.GetVertexCount();
    if (!refused && count == 3)
        refused = ArePointsEqual2D(section.GetVertexPoint(2), section.GetVertexPoint(0), -1.0);
    if (refused || count < 3) {
        reason = kSectionTooFewVertices;
        return false;
    }
    if (section.IsSelfIntersecting()) {
        reason = kSectionCrossesItself;
        return false;
    }
    // A coordinate so large that the area overflows is no section either.
    const double area = section.GetArea();
    if (!(std::isfinite(area) && area >= kMinimumSectionArea)) {
        reason = kSectionWithoutArea;
        return false;
    }
    section.SetVisible(section.GetVertexCount() >= 3);
    return true;
}

bool IsWithinSectionVertexLimit(int count, std::string& reason)
{
    if (count <= kSectionVertexLimit.most)
        return true;
    reason = FormatText("The new section has %d vertices; an opening section may have at most %d", count,
                        kSectionVertexLimit.most);
    return false;
}

bool IsSectionWithinModelExtent(const CPolygon& section, std::string& reason)
{
    for (int i = 0; i < section.GetVertexCount(); ++i) {
        const CPoint2D point = section.GetVertexPoint(i);
        if (model_range::kSignedLength.Contains(point.x) && model_range::kSignedLength.Contains(point.y))
            continue;
        reason = "Coordinates of the Opening Section must lie within " + model_range::kSignedLength.LabelText();
        return false;
    }
    return true;
}
