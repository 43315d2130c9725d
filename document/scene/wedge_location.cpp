/*
 * Turns the direction from the section centre to a wedge's centroid into a location name and three
 * view angles. The tilt is computed first for each wedge; the end wedges then take fixed names,
 * and perimeter wedges look theirs up in a sector table by angle. A steep perimeter wedge replaces
 * the tilt with angles of its own.
 */
#include "document/scene/wedge_location.h"

#include "foundation/geometry/angle.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int kNearEndNumber = 9;
constexpr int kFarEndNumber = 10;
constexpr double kViewTilt = 30.0;

struct Sector {
    double below;  // the sector holds angles under this bound
    const char* name;
};

// Sectors in ascending order; an angle at or above the last bound takes the
// name of the first sector, which wraps around the cut at -180.
constexpr Sector kSteepSectors[] = {
    {-157.5, "West"},       {-112.5, "South West"}, {-67.5, "South"}, {-22.5, "South East"},
    {22.5, "East"},         {67.5, "North East"},   {112.5, "North"}, {157.5, "North West"},
};
constexpr Sector kSectionSectors[] = {
    {-120.0, "Lower Left"}, {-60.0, "Floor"}, {0.0, "Lower Right"}, {60.0, "Upper Right"}, {120.0, "Roof"},
};

template <std::size_t N>
const char* SectorName(const Sector (&sectors)[N], double t, const char* last)
{
    // The first match wins, so the table must ascend. A bound belongs to the next sector: -60 in
    // the section table gives "Lower Right", not "Floor".
    for (const Sector& sector : sectors)
        if (t < sector.below)
            return sector.name;
    return last;
}

double HalfTurnDegrees(double degrees)
{
    return NormalizeAngle(degrees, 0, kAngleRangeHalfTurns);
}

}  // namespace

CWedgeLocation ComputeWedgeLocation(int number, const CPoint3D& centroid, const CPoint3D& centre, bool steep,
                                    double trend)
{
    const CPoint3D d = centroid - centre;
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    double nx = d.x, ny = d.y;
    // Guards the division when the centroid lies on the centre.
    if (length > FLT_MIN) {
        nx /= length;
        ny /= length;
    }

    CWedgeLocation location;
    const double sum = std::fabs(nx) + std::fabs(ny);
    if (sum > 0.0) {
        // The two tilts share 30 degrees in proportion to the components: nx to ny as 3 to 1 gives
        // 7.5 and -22.5.
        location.view_angles[0] = ny / sum * kViewTilt;
        location.view_angles[1] = -nx / sum * kViewTilt;
    }

    if (number == kFarEndNumber) {
        location.view_angles[1] += 180.0;
        location.name = steep ? "Floor" : "Far End";
        return location;
    }
    if (number == kNearEndNumber) {
        location.name = steep ? "Roof" : "Near End";
        return location;
    }

    const double direction = RadiansToDegrees(std::atan2(ny, nx));
    if (steep) {
        // The difference can leave the half-turn range: direction 100 and trend 300 give -200,
        // which wraps to 160 and falls past the last bound, to "West".
        const double t = HalfTurnDegrees(direction - trend);
        location.name = SectorName(kSteepSectors, t, "West");
        location.view_angles = {-90.0, 0.0, HalfTurnDegrees(-(t + trend + 90.0))};
        return location;
    }
    location.name = SectorName(kSectionSectors, HalfTurnDegrees(direction), "Upper Left");
    return location;
}
