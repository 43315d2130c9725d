#include "scene_fixture.h"

#include "drawing/testing/fake_view_services.h"
#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "foundation/units/unit_system.h"

namespace {

// A document as the 3D view sees it: a link the view holds, and the
// scene's view of the document.
class LinkedHost : public CDocumentLink, public FakeSceneHost {};

class MeasureLine : public testing::Test {
protected:
    MeasureLine()
    {
        ClearOptionProviders(providers);
        RegisterOptionProvider(providers, &host.options, 0);
        host.options.m_decimal_places.GetDecimalsRef(kQuantityLength) = 2;
        host.options.m_decimal_places.GetDecimalsRef(kQuantityCoordinates) = 1;
        host.options.m_decimal_places.GetDecimalsRef(kQuantityAngle) = 1;
        viewport.SetViewSource(&view, &units, nullptr, &providers, "", 120);
        line.SetStart({1.0, 2.0, 3.0}, "Apex");
        line.SetEnd({4.0, 6.0, 3.0}, "");
    }

    LinkedHost host;
    COptionProviderTable providers{};
    CUnitSystem units{kUnitsMetricTonnes};
    CFakeViewServices view;
    CViewTransform viewport;
    CEnt_MeasureLine line;
};

// d = (3, 4, 0): |d| = 5; a_xy = atan2(4, 3) = 53.13 degrees, a_yz =
// atan2(4, 0) = 90, a_xz = atan2(0, 3) = 0. Without a document there is no
// trend and plunge: the angles line starts with the bare separator.
TEST_F(MeasureLine, LengthsAndAnglesFollowThePane)
{
    struct Row {
        int projection;
        const char* lengths;
        const char* angles;
    };
    const Row rows[] = {
        {kProjectionTop, "Length: 5.00m,  X length: 3.00m,  Z length: 0.00m", ",  ,  Angle: 0.0\u00B0"},
        {kProjectionFront, "Length: 5.00m,  X length: 3.00m,  Y length: 4.00m", ",  ,  Angle: 53.1\u00B0"},
        {kProjectionSide, "Length: 5.00m,  Z length: 0.00m,  Y length: 4.00m", ",  ,  Angle: 90.0\u00B0"},
        {kProjectionPerspective, "Length: 5.00m", ",  "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.projection);
        const CMeasureTexts texts = line.GetMeasureTexts(viewport, row.projection);
        EXPECT_EQ(row.lengths, texts.lengths);
        EXPECT_EQ(row.angles, texts.angles);
        EXPECT_EQ("Start: 1.0, 2.0, 3.0 (snapped to Apex)", texts.start);
        EXPECT_EQ("End: 4.0, 6.0, 3.0", texts.end);
    }
}

// With the document: trend = a_xz + 90 + tunnel trend = 0 + 90 + 30 = 120;
// plunge p = a_yz - 180 + tunnel plunge = 90 - 180 + 10 = -80, inside
// [-90, 90] already. A tunnel plunge of -20 gives -110, folded to
// -(-110 + 180) = -70.
TEST_F(MeasureLine, DocumentAddsTrendAndPlungeOfTheLine)
{
    view.SetDocument(&host);
    host.project.SetTrend(30.0);
    host.project.SetPlunge(10.0);
    EXPECT_EQ("Trend: 120.0\u00B0,  Plunge: -80.0\u00B0", line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
    host.project.SetPlunge(-20.0);
    EXPECT_EQ("Trend: 120.0\u00B0,  Plunge: -70.0\u00B0", line.GetMeasureTexts(viewport, kProjectionPerspective).angles);
}

TEST_F(MeasureLine, CoincidentEndsMeasureNothing)
{
    CEnt_MeasureLine unset;
    EXPECT_TRUE(unset.IsDegenerate());
    CViewTransform plain;
    const CMeasureTexts texts = unset.GetMeasureTexts(plain, kProjectionFront);
    EXPECT_EQ("Length: 0.000,  X length: 0.000,  Y length: 0.000", texts.lengths);
    EXPECT_FALSE(line.IsDegenerate());
}

}  // namespace
