#include "document/opening_above_ground.h"

#include <algorithm>

#include "drawing/polyline.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/text/edit_number.h"

std::optional<double> OpeningTopAboveGround(const CFieldStressSettings& settings, const CPolyLine& section)
{
    if (settings.GetStressType() != kStressTypeGravitational || section.GetVertexCount() == 0)
        return std::nullopt;
    double top = section.GetVertexPoint(0).y;
    for (int i = 1; i < section.GetVertexCount(); ++i)
        top = std::max(top, section.GetVertexPoint(i).y);
    if (!(top > settings.GetGroundElevation()))
        return std::nullopt;
    return top;
}

// The numbers as the dialog's edits show them, so that the elevation reads
// as typed and a top just above it never rounds to the same text.
std::string DescribeOpeningAboveGround(double ground, double top, const std::string& length_unit)
{
    return "The ground surface elevation (" + FormatEditDouble(ground) + " " + length_unit +
           ") lies below the highest point of the opening (" + FormatEditDouble(top) + " " + length_unit +
           "):\nthe gravitational field stress is tensile above the ground surface.\n\n"
           "The values are used as entered.";
}
