#include "document/scene/wedge_location.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Just off a sector boundary, far above the rounding of atan2 in degrees.
constexpr double kJust = 1e-7;

CPoint3D Direction(double degrees)
{
    const double a = degrees * kPi / 180.0;
    return {std::cos(a), std::sin(a), 0.0};
}

struct NameRow {
    const char* what;
    int number;
    double direction;  // degrees from the section's x axis
    bool steep;
    double trend;
    const char* name;
};

// Sector boundaries belong to the sector above them; the cut at +-180 wraps.
TEST(WedgeLocation, NamesFollowTheSectorsAndTheirBoundaries)
{
    const NameRow rows[] = {
        {"straight above the centre", 1, 90.0, false, 0.0, "Roof"},
        {"on 60", 1, 60.0 + kJust, false, 0.0, "Roof"},
        {"just under 60", 1, 60.0 - kJust, false, 0.0, "Upper Right"},
        {"on 0", 1, 0.0, false, 0.0, "Upper Right"},
        {"just under 0", 1, -kJust, false, 0.0, "Lower Right"},
        {"on -60", 1, -60.0 + kJust, false, 0.0, "Lower Right"},
        {"just under -60", 1, -60.0 - kJust, false, 0.0, "Floor"},
        {"straight below", 1, -90.0, false, 0.0, "Floor"},
        {"just under -120", 1, -120.0 - kJust, false, 0.0, "Lower Left"},
        {"on -180", 1, 180.0, false, 0.0, "Lower Left"},
        {"on 120", 1, 120.0 + kJust, false, 0.0, "Upper Left"},
        {"just under 120", 1, 120.0 - kJust, false, 0.0, "Roof"},
        {"steep, east", 1, 0.0, true, 0.0, "East"},
        {"steep, on 22.5", 1, 22.5 + kJust, true, 0.0, "North East"},
        {"steep, just under 22.5", 1, 22.5 - kJust, true, 0.0, "East"},
        {"steep, north", 1, 90.0, true, 0.0, "North"},
        {"steep, on 157.5", 1, 157.5 + kJust, true, 0.0, "West"},
        {"steep, just under 157.5", 1, 157.5 - kJust, true, 0.0, "North West"},
        {"steep, just under -157.5", 1, -157.5 - kJust, true, 0.0, "West"},
        {"steep, on -157.5", 1, -157.5 + kJust, true, 0.0, "South West"},
        {"steep, south", 1, -90.0, true, 0.0, "South"},
        {"steep, south east", 1, -45.0, true, 0.0, "South East"},
        // The trend turns the compass: 100 degrees in the section minus a
        // trend of 60 is 40, inside North East.
        {"steep, trend 60", 1, 100.0, true, 60.0, "North East"},
        // 10 - 200 = -190, which wraps to 170: West.
        {"steep, trend 200 wraps", 1, 10.0, true, 200.0, "West"},
        {"near end", 9, 90.0, false, 0.0, "Near End"},
        {"far end", 10, 90.0, false, 0.0, "Far End"},
        {"steep near end", 9, 0.0, true, 0.0, "Roof"},
        {"steep far end", 10, 0.0, true, 0.0, "Floor"},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.what);
        const CPoint3D centre(2.0, -3.0, 7.0);
        const CWedgeLocation location =
            ComputeWedgeLocation(row.number, centre + Direction(row.direction) * 4.0, centre, row.steep, row.trend);
        EXPECT_EQ(row.name, location.name);
    }
}

struct AngleRow {
    const char* what;
    int number;
    CPoint3D d;  // centroid minus section centre
    bool steep;
    double trend;
    double first, second, third;
};

// The view tilts 30 degrees towards the wedge, shared between the two axes in
// proportion to |nx| and |ny| (first = 30 ny / (|nx| + |ny|), second =
// -30 nx / (|nx| + |ny|)); a steep tunnel looks down its axis and turns by the
// compass direction: third = -(t + trend + 90) in [-180, 180).
TEST(WedgeLocation, ViewAnglesTurnTheViewTowardsTheWedge)
{
    const AngleRow rows[] = {
        {"roof", 1, {0.0, 5.0, 0.0}, false, 0.0, 30.0, 0.0, 0.0},
        {"floor", 1, {0.0, -5.0, 0.0}, false, 0.0, -30.0, 0.0, 0.0},
        // nx = ny: 15 each; the axial offset only scales both.
        {"upper right, off the middle", 1, {2.0, 2.0, 9.0}, false, 0.0, 15.0, -15.0, 0.0},
        // nx = 3/5, ny = -4/5 before the sum: first = -4/7 * 30, second = -3/7 * 30.
        {"lower right", 1, {3.0, -4.0, 0.0}, false, 0.0, -120.0 / 7.0, -90.0 / 7.0, 0.0},
        {"far end turns round", 10, {0.0, 5.0, 1.0}, false, 0.0, 30.0, 180.0, 0.0},
        {"near end", 9, {-5.0, 0.0, 1.0}, false, 0.0, 0.0, 30.0, 0.0},
        // t = 90, trend 0: -(90 + 0 + 90) = -180, already inside the range.
        {"steep north", 1, {0.0, 5.0, 0.0}, true, 0.0, -90.0, 0.0, -180.0},
        // t = 0 - 30 = -30, trend 30: -(-30 + 30 + 90) = -90.
        {"steep, trend 30", 1, {5.0, 0.0, 0.0}, true, 30.0, -90.0, 0.0, -90.0},
        // A centroid on the tunnel axis has no direction: angles 0, not NaN.
        {"centroid on the axis", 1, {0.0, 0.0, 4.0}, false, 0.0, 0.0, 0.0, 0.0},
        {"centroid at the centre", 10, {0.0, 0.0, 0.0}, false, 0.0, 0.0, 180.0, 0.0},
    };
    for (const AngleRow& row : rows) {
        SCOPED_TRACE(row.what);
        const CWedgeLocation location = ComputeWedgeLocation(row.number, row.d, CPoint3D(), row.steep, row.trend);
        EXPECT_NEAR(row.first, location.view_angles[0], 1e-12);
        EXPECT_NEAR(row.second, location.view_angles[1], 1e-12);
        EXPECT_NEAR(row.third, location.view_angles[2], 1e-12);
    }
}

}  // namespace
