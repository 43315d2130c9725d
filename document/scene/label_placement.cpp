#include "document/scene/label_placement.h"

#include <cmath>

CPoint2D LabelBaselineOffset(double angle, double width, double height)
{
    return {width * (std::cos(angle) - 0.32), height * (std::sin(angle) - 0.24)};
}

CPoint2D LabelBaselineOffsetOnPage(double angle, double width, double height)
{
    // Turning y over turns the angle with it.
    const CPoint2D up = LabelBaselineOffset(-angle, width, height);
    return {up.x, -up.y};
}
