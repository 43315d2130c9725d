#include "document/scene/wedges_entity.h"
#include "drawing/pick3d.h"
#include "render3d/gl_matrix.h"
#include "tests/view3d/shown_layout.h"

#include <QColor>
#include <QPalette>

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

int Brightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

// Hue distance in degrees on the colour circle.
int HueDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

using PanePictures = ShownLayoutTest;

// The front pane of the four views draws the roof wedge lit in its olive
// colour where the middle of its body falls; hidden by the selection "no
// wedges" the same pixel is the white background, as is the pane's corner.
TEST_F(PanePictures, FrontPaneShowsTheSelectedRoofWedgeInItsColour)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    ASSERT_EQ(wedges.GetWedgeNameLabel(kRoofWedge), "Roof wedge [8]");
    COpenGLView& front = *layout.GetPane(1, 0);
    ASSERT_EQ(front.GetRenderer().GetCamera().GetProjectionCode(), 102);

    wedges.SetWedgeSelection(kRoofWedge);
    const QImage shown = front.grabFramebuffer();
    Keep(shown, "front_pane_roof_wedge");
    const std::optional<QPoint> centre = PixelOf(front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    ASSERT_TRUE(centre.has_value());
    const QColor wedge = shown.pixelColor(*centre);
    EXPECT_LE(HueDistance(wedge.hsvHue(), QColor(128, 128, 0).hsvHue()), 10) << wedge.name().toStdString();
    EXPECT_LT(Brightness(wedge), 3 * 255);
    const QPoint corner(shown.width() - 1 - 10, 10);
    EXPECT_EQ(shown.pixelColor(corner), QColor(Qt::white));

    wedges.SetWedgeSelection(kSelectNoWedges);
    const QImage hidden = front.grabFramebuffer();
    Keep(hidden, "front_pane_no_wedges");
    EXPECT_EQ(hidden.pixelColor(*centre), QColor(Qt::white));
}

// The square tunnel forms four perimeter wedges: the eight-pane layout shows
// them in its first row, and its second row stands empty in the button face.
TEST_F(PanePictures, EightViewsLeaveThePanesOfUnformedWedgesEmpty)
{
    auto& layout = Show<COpenGLSplitterWndAll>();
    const QColor button_face = layout.GetPane(0, 0)->palette().color(QPalette::Button);
    ASSERT_NE(button_face, QColor(Qt::white));
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        COpenGLView& first = *layout.GetPane(0, 0 + column);
        COpenGLView& second = *layout.GetPane(1, column);
        const QImage formed = first.grabFramebuffer();
        const QImage empty = second.grabFramebuffer();
        Keep(formed, "eight_views_row0_col" + std::to_string(column));
        Keep(empty, "eight_views_row1_col" + std::to_string(column));
        // The top right corner: the wedge's title at the top left is as wide
        // as the installed font makes it.
        EXPECT_EQ(formed.pixelColor(formed.width() - 5, 5), QColor(Qt::white));
        for (const QPoint p : {QPoint(10, 10), empty.rect().center(), QPoint(empty.width() - 5, empty.height() - 5)})
            EXPECT_EQ(empty.pixelColor(p), button_face);
    }
}

// A point of a pane is picked along the pane's line of sight: looking down
// from the top pane, the roof wedge lies over the roof, the roof over the
// floor, and beside the tunnel there is nothing.
TEST_F(PanePictures, TopPanePicksTheWedgeTheOpeningOrNothingUnderAPoint)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    COpenGLView& top = *layout.GetPane(0, 0);
    Keep(top.grabFramebuffer(), "top_pane");
    const CPoint3D footprint = Centroid(wedges.GetWedge(kRoofWedge)->GetVertices(0));
    const CSceneExtents box = document->GetSceneExtents();
    // The wedge's vertices outline its footprint on the roof. A point of the
    // roof's centre line at the end of the tunnel farther from the wedge:
    const double far_end = std::fabs(box.maximum.z - footprint.z) > std::fabs(box.minimum.z - footprint.z)
                               ? box.maximum.z - 0.5
                               : box.minimum.z + 0.5;
    const std::optional<QPoint> on_wedge = PixelOf(top, footprint);
    const std::optional<QPoint> on_roof = PixelOf(top, {0.0, footprint.y, far_end});
    ASSERT_TRUE(on_wedge && on_roof);
    const qreal ratio = top.devicePixelRatioF();

    const CPick3D wedge_pick = top.Pick(*on_wedge / ratio);
    EXPECT_EQ(wedge_pick.GetHitEntity(), &wedges);
    EXPECT_EQ(wedges.GetPickedWedge(), kRoofWedge);
    std::string name = "Tunnel";
    wedges.GetPickName(name);
    EXPECT_EQ(name, "Wedge");

    const CPick3D roof_pick = top.Pick(*on_roof / ratio);
    EXPECT_EQ(roof_pick.GetHitEntity(), &wedges);
    EXPECT_EQ(wedges.GetPickedWedge(), -1);
    EXPECT_TRUE(wedges.IsOpeningFacePicked());
    // The ray meets the roof, where the wedge's footprint lies, before the floor.
    const CPoint3D hit = roof_pick.near_point + (roof_pick.far_point - roof_pick.near_point) * roof_pick.nearest_distance;
    EXPECT_NEAR(hit.y, footprint.y, 1e-6);
    name = "Tunnel";
    wedges.GetPickName(name);
    EXPECT_EQ(name, "Tunnel");

    const CPick3D beside = top.Pick(QPoint(3, 3));
    EXPECT_EQ(beside.GetHitEntity(), nullptr);
    EXPECT_EQ(beside.nearest_distance, DBL_MAX);
}

// A section vertex 372 km out (y = 372267, from a damaged file) makes a
// scene hundreds of kilometres wide, in which the panes were seen to lose
// their titles. Each pane of the four views writes its title in its bottom
// left corner: dark pixels of the text on the white background.
TEST_F(PanePictures, PaneTitlesStayWithAVertexFarOut)
{
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(
        WriteExampleWithLine("tunnel_square_three_joints.tkx", "    3, 6\r\n", "    3, 372267\r\n", "far.tkx")));
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
        const QImage shown = layout.GetPane(row, column)->grabFramebuffer();
        Keep(shown, "far_vertex_pane_" + std::to_string(row) + std::to_string(column));
        // The title's first letters: 40 x 14 pixels above the 5-pixel margin.
        int dark = 0;
        for (int x = 5; x < 45; ++x)
            for (int y = shown.height() - 19; y < shown.height() - 5; ++y)
                dark += Brightness(shown.pixelColor(x, y)) < 200 ? 1 : 0;
        EXPECT_GT(dark, 20);
        EXPECT_EQ(shown.pixelColor(shown.width() - 5, 5), QColor(Qt::white)) << "the corner beside it is background";
    }
}

}  // namespace
