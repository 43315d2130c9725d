#include "document/scene/wedges_entity.h"
#include "drawing/pick3d.h"
#include "foundation/geometry/vector_ops.h"
#include "render3d/gl_matrix.h"
#include "tests/view3d/shown_layout.h"
#include "view3d/pane_print_geometry.h"

#include <QColor>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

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

// The square example's wedge lowest in the section: the floor wedge.
int FloorWedge(const CEnt_Wedges& wedges)
{
    int lowest = -1;
    double lowest_y = DBL_MAX;
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay* wedge = wedges.GetWedge(slot);
        if (wedge == nullptr || wedge->GetFaces(0).empty())
            continue;
        const double y = BodyCentre(*wedge).y;
        if (y < lowest_y) {
            lowest_y = y;
            lowest = slot;
        }
    }
    return lowest;
}

// The pixels of a picture inside a triangle and at least `inset` pixels
// from each of its edges.
std::vector<QPoint> PixelsInside(const std::array<QPointF, 3>& corners, double inset, const QSize& size)
{
    std::vector<QPoint> inside;
    const double area = (corners[1].x() - corners[0].x()) * (corners[2].y() - corners[0].y()) -
                        (corners[2].x() - corners[0].x()) * (corners[1].y() - corners[0].y());
    if (std::fabs(area) < 1.0)
        return inside;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            bool in = true;
            for (int i = 0; i < 3 && in; ++i) {
                const QPointF& a = corners[static_cast<std::size_t>(i)];
                const QPointF& b = corners[static_cast<std::size_t>((i + 1) % 3)];
                const QPointF edge = b - a;
                const double length = std::hypot(edge.x(), edge.y());
                // Signed distance from the edge, positive on the triangle's side.
                const double d = (edge.x() * (p.y() - a.y()) - edge.y() * (p.x() - a.x())) / length;
                in = (area > 0 ? d : -d) >= inset;
            }
            if (in)
                inside.emplace_back(x, y);
        }
    return inside;
}

int ChannelDistance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Runs of one to three pixels of another colour between two pixels of one
// colour, along the face's rows and columns: the stripes that two faces
// fighting over each pixel's depth leave. Where the face is seen through
// different parts of the see-through opening it changes colour along a
// line, which is no such run.
int StripeRuns(const QImage& picture, const std::vector<QPoint>& face)
{
    std::set<std::pair<int, int>> inside;
    for (const QPoint& p : face)
        inside.emplace(p.x(), p.y());
    const auto in = [&](QPoint p) { return inside.count({p.x(), p.y()}) != 0; };
    const auto same = [&](QPoint a, QPoint b) { return ChannelDistance(picture.pixelColor(a), picture.pixelColor(b)) <= 8; };
    int runs = 0;
    for (const QPoint& before : face)
        for (const QPoint& step : {QPoint(1, 0), QPoint(0, 1)})
            for (int length = 1; length <= 3; ++length) {
                const QPoint after = before + step * (length + 1);
                if (!in(after) || !same(before, after))
                    continue;
                bool other = true;
                for (int k = 1; k <= length && other; ++k)
                    other = in(before + step * k) && !same(before, before + step * k);
                runs += other ? 1 : 0;
            }
    return runs;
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

// The floor wedge's face on the opening lies in the see-through opening
// surface drawn over it; at equal depth the two fought over each pixel and
// striped the face with the surface's colour. Inside the face's projected
// triangle, 2 px in from its edges, the face is now one colour within
// shading, in the perspective pane and in the picture the print path
// renders off screen (drawn 1:1 into an 800-pixel-wide target here).
TEST_F(PanePictures, AFloorFaceInTheOpeningSurfaceDrawsWithoutStripes)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    COpenGLView& perspective = *layout.GetPane(0, 1);
    ASSERT_EQ(perspective.GetRenderer().GetCamera().GetProjectionCode(), 104);
    const int floor = FloorWedge(wedges);
    ASSERT_GE(floor, 0);
    ASSERT_EQ(wedges.GetWedgeNameLabel(floor), "Floor wedge [1]");
    // The wedge's footprint on the floor comes in two triangles: the larger.
    const CWedgeFace* on_opening = nullptr;
    double largest = 0.0;
    for (const CWedgeFace& face : wedges.GetWedge(floor)->GetFaces(0)) {
        const CPoint3DArray& p = face.GetPoints();
        if (!face.IsExcavationFacePolygon() || p.size() != 3)
            continue;
        CPoint3D normal;
        CrossProduct3D(p[1] - p[0], p[2] - p[0], normal);
        const double area = std::sqrt(DotProduct3DVec(normal, normal)) / 2;
        if (area > largest) {
            largest = area;
            on_opening = &face;
        }
    }
    ASSERT_NE(on_opening, nullptr) << "the floor wedge meets the flat floor in triangles";

    // The corners of the face where the last pass drew them, in the picture's
    // rows, scaled by `scale` and moved by `origin`.
    const auto corners = [&](double scale, QPointF origin) {
        std::array<QPointF, 3> corner;
        for (std::size_t i = 0; i < 3; ++i) {
            const CGLMatrixSnapshot& pass = perspective.GetRenderer().GetPassSnapshot();
            const std::optional<CPoint3D> window =
                ProjectPoint(on_opening->GetPoints()[i], pass.modelview, pass.projection, pass.viewport);
            EXPECT_TRUE(window.has_value());
            if (window)
                corner[i] = origin + QPointF(window->x, pass.viewport.height - window->y) * scale;
        }
        return corner;
    };

    const QImage shown = perspective.grabFramebuffer();
    Keep(shown, "perspective_floor_face");
    const std::vector<QPoint> on_screen = PixelsInside(corners(1.0, {}), 2.0, shown.size());
    ASSERT_GT(on_screen.size(), 50u) << "the face shows in the pane";
    EXPECT_EQ(StripeRuns(shown, on_screen), 0);

    const CPixelRect client = perspective.GetDeviceClientRect();
    const std::optional<CPanePrintGeometry> geometry =
        ComputePanePrintGeometry(client.Width(), client.Height(), {0, 0, 800, 800 * client.Height() / client.Width()});
    ASSERT_TRUE(geometry.has_value());
    QImage page(geometry->image.right + 1, geometry->image.bottom + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        perspective.PrintToRect(painter, {0, 0, page.width(), page.height()});
    }
    Keep(page, "perspective_floor_face_print");
    const double scale = static_cast<double>(geometry->image.Width()) / geometry->picture_width;
    const std::vector<QPoint> printed =
        PixelsInside(corners(scale, QPointF(geometry->image.left, geometry->image.top)), 2.0, page.size());
    ASSERT_GT(printed.size(), 50u) << "the face shows in the printed picture";
    EXPECT_EQ(StripeRuns(page, printed), 0);
}

}  // namespace
