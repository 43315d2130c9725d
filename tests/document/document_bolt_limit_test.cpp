#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "document/optimization_settings.h"
#include "document/scene/wedges_entity.h"
#include "document/wedge_selection.h"
#include "engine/wedge_analysis.h"
#include "foundation/report/report.h"
#include "model/bolt_patterns_entity.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr const char* kLeftOut =
    "Perimeter Bolt Pattern 1 was not analysed: over the length of the wedges it would hold more than 10000 bolts. "
    "Make sure that the in plane and out of plane spacings are large enough.";

// The square example's roof pyramid (derived in the document lifecycle
// test): joint faces dipping 45 with outward normals at azimuths 60, 180 and
// 296, inradius r = 1.917695 of its footprint on the roof y = 6, weight
// W = 0.3247581 MN. Across the section (x) is azimuth 120, along the axis (z)
// azimuth 210; the footprint's incentre lies at x = 3 - 2 r and the engine
// stands the apex on z = 0. The footprint vertex between the faces with
// normals a and b lies r (cos(a - t) + cos(b - t)) / (1 + cos(b - a)) from
// the incentre along azimuth t:
//   60/180:  x  3,       z  0;
//   180/296: x -2.53433, z  3.19525;
//   296/60:  x -3,       z -3.46410.
constexpr double kInradius = 1.917695;
constexpr double kRoofWeight = 0.3247581;

struct FootprintPoint {
    double x;
    double z;
};

FootprintPoint FootprintVertex(double a, double b)
{
    auto offset = [&](double t) {
        const double d = std::numbers::pi / 180.0;
        return kInradius * (std::cos((a - t) * d) + std::cos((b - t) * d)) / (1.0 + std::cos((b - a) * d));
    };
    return {3.0 - 2.0 * kInradius + offset(120.0), offset(210.0)};
}

// Signed distance of p from the line a-b, positive on its left.
double LeftOf(const FootprintPoint& a, const FootprintPoint& b, const FootprintPoint& p)
{
    return ((b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x)) / std::hypot(b.x - a.x, b.z - a.z);
}

// The collars of the pattern below that stand inside the footprint. None
// lies within 5 mm of an edge, so the count does not hang on a tolerance.
int CollarsInsideTheFootprint()
{
    const std::array<FootprintPoint, 3> v{FootprintVertex(60, 180), FootprintVertex(180, 296),
                                          FootprintVertex(296, 60)};
    const double turn = LeftOf(v[0], v[1], v[2]) > 0.0 ? 1.0 : -1.0;
    int inside = 0;
    for (int i = 0; i < 12; ++i) {
        for (int j = -20; j <= 20; ++j) {
            const FootprintPoint collar{2.75 - 0.5 * i, 0.25 + 0.5 * j};
            double nearest = HUGE_VAL;
            for (int k = 0; k < 3; ++k)
                nearest = std::min(nearest, turn * LeftOf(v[k], v[(k + 1) % 3], collar));
            EXPECT_GT(std::fabs(nearest), 0.005) << collar.x << ", " << collar.z;
            inside += nearest > 0.0 ? 1 : 0;
        }
    }
    return inside;
}

// The square example with one roof pattern: 3 m bolts normal to the roof
// from (2.75, 6) towards (-3, 6) every 0.5 m (x = 2.75, 2.25, ..., -2.75),
// rings at 0.25 + 0.5 k.
class BoltLimit : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        pattern.SetStartPoint({2.75, 6});
        pattern.SetEndPoint({-3, 6});
        pattern.SetInPlaneSpacing(0.5);
        pattern.SetOutOfPlaneSpacing(0.5);
        pattern.SetOutOfPlaneOffset(0.25);
        pattern.SetBoltLength(3.0);
        pattern.SetBoltPropertyIndex(0);
        ASSERT_EQ(document->GetBoltPatterns()->AddPattern(pattern), 0);
        document->RecordUndoableAction("Add bolt pattern");
    }
    CWedgeResult Roof() const
    {
        for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
            const CWedgeResult result = document->GetWedges()->GetWedgeResult(slot);
            if (result.formed && result.local_points.points[CWedgePointSet::kApex].y > 6.0)
                return result;
        }
        ADD_FAILURE() << "no roof wedge";
        return {};
    }
    std::string ReportText() const
    {
        CReport report(&document->GetContent().project_settings.GetUnitSystem(),
                       &document->GetDisplayOptions().m_decimal_places);
        document->WriteInfoReport(report);
        return document->FormatInfoReport(report);
    }
    void SetRingSpacing(double spacing)
    {
        document->GetBoltPatterns()->GetPattern(0)->SetOutOfPlaneSpacing(spacing);
        document->RecordUndoableAction("Edit bolt pattern");
    }

    std::unique_ptr<CTeskraDoc> document;
    CBoltPattern pattern;
};

// Every collar inside the footprint anchors beyond the joint face (3 m
// against an apex height of 1.92 m) and pulls straight against the fall
// with the property's full capacity, 0.1 MN (tensile, plate and anchor
// capacity all 0.1): FS = 0.1 n / W.
TEST_F(BoltLimit, RoofPatternHoldsTheFallingRoofWedge)
{
    const int n = CollarsInsideTheFootprint();
    ASSERT_GT(n, 0);
    const CWedgeResult roof = Roof();
    EXPECT_NEAR(roof.driving_force, kRoofWeight, 1e-5 * kRoofWeight);
    EXPECT_NEAR(roof.resisting_force, 0.1 * n, 1e-9);
    EXPECT_NEAR(roof.factor_of_safety, 0.1 * n / kRoofWeight, 1e-5 * 0.1 * n / kRoofWeight);
    EXPECT_TRUE(host.prompts.MessageTexts().empty());
    EXPECT_EQ(ReportText().find("Not analysed"), std::string::npos);
}

// Rings every 0.5 mm over the wedges' length of about 13.9 m are some 27700
// rings of 12 bolts: the pattern is left out, and the roof wedge falls as if
// unsupported (FS 0). The user hears it once per computation, and the report
// says so under the pattern.
TEST_F(BoltLimit, PatternOverTheLimitIsNamedOncePerComputationAndInTheReport)
{
    SetRingSpacing(0.0005);
    EXPECT_EQ(Roof().factor_of_safety, 0.0);
    EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{kLeftOut});

    const std::string report = ReportText();
    const size_t heading = report.find("Perimeter Bolt Pattern: 1");
    const size_t mark = report.find("Not analysed: more than 10000 bolts over the length of the wedges");
    ASSERT_NE(heading, std::string::npos) << report;
    ASSERT_NE(mark, std::string::npos) << report;
    EXPECT_LT(heading, mark);

    document->DataChanged();
    EXPECT_EQ(host.prompts.MessageTexts(), (std::vector<std::string>{kLeftOut, kLeftOut}));

    SetRingSpacing(0.5);
    EXPECT_GT(Roof().factor_of_safety, 1.0);
    EXPECT_EQ(host.prompts.MessageTexts().size(), 2u);
    EXPECT_EQ(ReportText().find("Not analysed"), std::string::npos);
}

// Once a computation has given the wedges' length, a new pattern that would
// exceed the limit over it is refused at once; before, the limit counted a
// single ring and never fired.
TEST_F(BoltLimit, NewPatternOverTheLimitIsRefusedAfterAComputation)
{
    CEnt_BoltPatterns& patterns = *document->GetBoltPatterns();
    CBoltPattern dense = pattern;
    dense.SetOutOfPlaneSpacing(0.0005);
    EXPECT_EQ(patterns.AddPattern(dense), -1);
    EXPECT_EQ(patterns.GetPatternCount(), 1);
    EXPECT_NE(patterns.GetMessage().find("Could not create new bolt pattern.\nIt would hold more than 10000 bolts"),
              std::string::npos);
}

// An orientation scan analyses the model many times and tells once.
TEST_F(BoltLimit, ScanTellsOnce)
{
    SetRingSpacing(0.0005);
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrend);
    ASSERT_TRUE(settings.SetNumTrendOnly(3));
    ASSERT_TRUE(settings.SetWedgeSelection(kWedgeSelectionAll));
    document->GetContent().optimization = settings;
    ASSERT_TRUE(document->RunOrientationScan());
    EXPECT_EQ(host.prompts.MessageTexts(), (std::vector<std::string>{kLeftOut, kLeftOut}));
}

} // namespace
