/*
 * Appends the requested lines in a fixed order, then an optional block for one location along the
 * bolt. The location block reads the force diagram but does not build it, so it appears only if
 * the diagram exists already or the failure mode line, which builds it on demand, was asked for
 * too.
 */
#include <cfloat>
#include <cmath>

#include "engine/bolts/bolt_model.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/text/printf_text.h"
#include "foundation/units/unit_system.h"

namespace {

void AppendSeparator(std::string& text)
{
    // The break goes before a new line, not after it, so the text never ends in an empty line.
    if (!text.empty())
        text += "\n";
}

int RoundedPercent(double fraction)
{
    // Halves round up: 0.125 gives floor(12.5 + 0.5) = 13.
    return static_cast<int>(std::floor(fraction * 100.0 + 0.5));
}

}  // namespace

void CBoltModel::GetInfoText(std::string& text, int flags, const CUnitSystem& units, const CDecimalPlaces& decimals,
                             double location)
{
    const std::string lengthUnit = " " + units.GetLengthLabel();
    const std::string forceUnit = " " + units.GetLongForceLabel();
    CPoint3D crossing;
    if (GetCrossingPoint(crossing)) {
        const double inWedge = Distance3D(m_collar, crossing);
        const double anchorage = Distance3D(crossing, m_toe);
        // A bolt of no length has no shares to show.
        const bool hasLength = inWedge + anchorage > 0.0;
        const int wedgePercent = hasLength ? RoundedPercent(inWedge / (inWedge + anchorage)) : 0;
        if (flags & kInfoWedgeLength) {
            AppendSeparator(text);
            text += decimals.FormatLabelledValue(kQuantityLength, "Wedge Length: ", inWedge, lengthUnit.c_str());
            if (hasLength)
                text += FormatText(" (%d%%)", wedgePercent);
        }
        if (flags & kInfoAnchorageLength) {
            AppendSeparator(text);
            text += decimals.FormatLabelledValue(kQuantityLength, "Anchorage Length: ", anchorage,
                                                 lengthUnit.c_str());
            // The complement is used so that the two shares add up to 100. For lengths 1 and 7
            // they show 13 and 87; rounding 87.5 on its own would give 88.
            if (hasLength)
                text += FormatText(" (%d%%)", 100 - wedgePercent);
        }
    }
    if (flags & kInfoFailureMode) {
        AppendSeparator(text);
        text += "Bolt Failure Mode: " + BoltFailureModeName(GetGoverningFailureMode());
    }
    if (flags & kInfoSupportForce) {
        AppendSeparator(text);
        // Fixes the force now if no earlier call, such as the diagram build, has done so.
        CaptureSupportForce();
        text += decimals.FormatLabelledValue(kQuantityForce, "Support Force: ", m_support_force, forceUnit.c_str());
    }
    if (flags & kInfoEfficiency) {
        AppendSeparator(text);
        text += decimals.FormatLabelledValue(kQuantityScaling, "Bolt Efficiency: ", m_efficiency, nullptr);
    }
    if (location == DBL_MAX || m_diagram_points.size() < 2)
        return;

    // The capacity at the location, interpolated in the diagram segment that holds it.
    if (!text.empty())
        text += "\n\n";
    const CPoint3D& first = m_diagram_points.front();
    const double total = Distance3D(first, m_diagram_points.back());
    text += decimals.FormatLabelledValue(kQuantityLength, "At Location: ", total * location, lengthUnit.c_str());
    text += FormatText(" (%d%%)", RoundedPercent(location));
    for (size_t i = 1; i < m_diagram_points.size(); ++i) {
        const double start = Distance3D(first, m_diagram_points[i - 1]) / total;
        const double end = Distance3D(first, m_diagram_points[i]) / total;
        // Segments of almost no length are passed over, as the interpolation divides by their
        // length. If the whole diagram has no length, the fractions are NaN, every segment is
        // skipped and the text ends after the location line.
        if (!(start <= location && location <= end && end - start > FLT_MIN))
            continue;
        // Between 10 at 0.2 and 20 at 0.4, a location of 0.25 is a quarter of the way and gives
        // 12.5.
        const double capacity = m_diagram_forces[i - 1] +
                                (location - start) / (end - start) * (m_diagram_forces[i] - m_diagram_forces[i - 1]);
        text += decimals.FormatLabelledValue(kQuantityForce, "\n  bolt capacity: ", capacity, forceUnit.c_str());
        // Modes cannot be interpolated, so the segment's far end supplies it, matching the colour
        // drawn there.
        text += "\n  failure mode: " + BoltFailureModeName(m_diagram_modes[i]);
        return;
    }
}
