// Drawing a new opening section without a window: points by clicks and by
// typed coordinates, arcs, the keywords of the prompt line and closing.

#include <cmath>

#include "document/opening_section_validation.h"
#include "drawing/typed_coordinates.h"
#include "tests/views/section_input_fixture.h"

namespace {

// Twice the signed area by the shoelace formula: positive when the points
// run counter-clockwise (y upwards).
double TwiceSignedArea(const std::vector<CPoint2D>& points)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CPoint2D& a = points[i];
        const CPoint2D& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

bool SameSet(std::vector<CPoint2D> a, std::vector<CPoint2D> b)
{
    const auto less = [](const CPoint2D& p, const CPoint2D& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

using SectionDrawing = SectionInputTest;

// Clicks in either turning direction give the same counter-clockwise
// section of the four points, one undo step, and the editor back at rest.
TEST_F(SectionDrawing, SquareByClicksIsCounterClockwise)
{
    const std::vector<CPoint2D> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct {
        const char* name;
        std::vector<CPoint2D> clicks;
    } rows[] = {{"counter-clockwise", square}, {"clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (document->HasOpeningSection())
            document->DeleteOpeningSection();
        DrawSection(row.clicks);
        const std::vector<CPoint2D> vertices = SectionVertices();
        ASSERT_EQ(vertices.size(), 4U);
        EXPECT_TRUE(SameSet(vertices, square));
        // The square's area is 100, so twice the signed area is +200.
        EXPECT_DOUBLE_EQ(TwiceSignedArea(vertices), 200.0);
        EXPECT_EQ(LastUndoText(), "Draw Opening Section");
        EXPECT_EQ(document->GetEditMode(), kEditModeNone);
        EXPECT_TRUE(Messages().empty());
    }
}

// Typed points are held to the coordinates a model file keeps (100 km
// either way): a section reaching the limit is taken, one a step beyond it,
// or 372 km away, is refused with a message that names the limit, and
// drawing goes on.
TEST_F(SectionDrawing, TypedPointsBeyondTheModelsLimitAreRefused)
{
    const char* kRefused =
        "Cannot add opening section:\n  - Coordinates of the Opening Section must lie within [-100000,100000]";
    const struct {
        const char* far_point;
        bool taken;
    } rows[] = {{"100000,-100000", true}, {"100000.00000000001,-100000", false}, {"0,372267", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.far_point);
        document->CancelAllModes();
        if (document->HasOpeningSection())
            document->DeleteOpeningSection();
        const std::size_t before = Messages().size();
        input->OnAddOpeningSection();
        EXPECT_TRUE(Type("0,0"));
        EXPECT_TRUE(Type("10,0"));
        EXPECT_TRUE(Type(row.far_point));
        Type("c");
        EXPECT_EQ(document->HasOpeningSection(), row.taken);
        if (row.taken) {
            EXPECT_EQ(Messages().size(), before);
            continue;
        }
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().back(), kRefused);
        EXPECT_EQ(document->GetEditMode(), kEditModeDrawSection) << "drawing goes on";
    }
}

// "a", an empty Enter (the default 20 chords) and "c" at the arc's second
// point: the begun arc is given up and the three fixed points close.
TEST_F(SectionDrawing, ArcBegunThenCloseKeepsTheFixedVertices)
{
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    Click(5, 8);
    EXPECT_TRUE(Type("a"));
    EXPECT_EQ(document->GetEditStep(), kDrawSectionArcSegments);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(document->GetEditStep(), kDrawSectionArcThrough);
    EXPECT_EQ(document->GetDrawPolyline()->GetArcSegmentCount(), kDefaultArcSegments);
    EXPECT_TRUE(Type("c"));
    EXPECT_TRUE(SameSet(SectionVertices(), {{0, 0}, {10, 0}, {5, 8}}));
    EXPECT_EQ(LastUndoText(), "Draw Opening Section");
    EXPECT_TRUE(Messages().empty());
}

// The count typed at the arc's segment prompt: a positive number is taken,
// anything else keeps the count, and more than 1000 is refused with the
// polyline's message while the count and the step stay.
TEST_F(SectionDrawing, ArcSegmentCountTyped)
{
    // A count of 0 here: the one before stays.
    const struct {
        const char* typed;
        int count;
        int step;
        bool message;
    } rows[] = {{"0", 20, kDrawSectionArcThrough, false},   {"12", 12, kDrawSectionArcThrough, false},
                {"-3", 0, kDrawSectionArcThrough, false},   {"x", 0, kDrawSectionArcThrough, false},
                {"1000", 1000, kDrawSectionArcThrough, false}, {"1001", 0, kDrawSectionArcSegments, true},
                {"99999999999999", 0, kDrawSectionArcSegments, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        document->CancelAllModes();
        input->OnAddOpeningSection();
        Click(0, 0);
        Click(10, 0);
        Type("a");
        const std::size_t before = Messages().size();
        const int count_before = document->GetDrawPolyline()->GetArcSegmentCount();
        Type(row.typed);
        EXPECT_EQ(document->GetDrawPolyline()->GetArcSegmentCount(), row.count == 0 ? count_before : row.count);
        EXPECT_EQ(document->GetEditStep(), row.step);
        ASSERT_EQ(Messages().size(), before + (row.message ? 1 : 0));
        if (row.message) {
            EXPECT_EQ(Messages().back(), ArcSegmentLimitMessage());
        }
    }
}

// A half circle of four chords from (10, 0) through (5, 5) to the first
// vertex (0, 0) closes the section. The circle through the three points has
// its centre at (5, 0) and radius 5; the chords end at 45, 90, 135 and 180
// degrees, so every vertex lies 5 from the centre and the section's area is
// the four triangles of the fan, 4 * (1/2) * 5^2 * sin(45 deg) = 35.355...
TEST_F(SectionDrawing, ArcEndingOnTheFirstVertexClosesTheSection)
{
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    Type("a");
    Type("4");
    Click(5, 5);
    EXPECT_EQ(document->GetEditStep(), kDrawSectionArcEnd);
    Click(0, 0);
    const std::vector<CPoint2D> vertices = SectionVertices();
    ASSERT_EQ(vertices.size(), 5U);
    for (const CPoint2D& v : vertices)
        EXPECT_NEAR(std::hypot(v.x - 5, v.y), 5.0, 1e-9);
    EXPECT_NEAR(TwiceSignedArea(vertices) / 2, 2 * 25 * std::sin(M_PI / 4), 1e-9);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
}

// Undo steps back through what was drawn: a point, then a begun arc.
TEST_F(SectionDrawing, UndoReturnsToTheStepOfTheRemovedSegment)
{
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    Click(10, 10);
    EXPECT_TRUE(Type("u"));
    // Two fixed points and the moving one.
    EXPECT_EQ(document->GetDrawPolyline()->GetVertexCount(), 3);
    EXPECT_EQ(document->GetEditStep(), kDrawSectionPlacePoint);
    Type("a");
    Type("8");
    EXPECT_EQ(document->GetEditStep(), kDrawSectionArcThrough);
    Type("U");
    EXPECT_EQ(document->GetEditStep(), kDrawSectionArcSegments);
}

// Typed points are absolute only; what cannot be read shows the short
// message and leaves the polyline as it was.
TEST_F(SectionDrawing, TypedPointsAndRefusedText)
{
    input->OnAddOpeningSection();
    EXPECT_TRUE(Type("2.5, 10.4"));
    EXPECT_TRUE(Type("x=3 y=1e1"));
    const CEnt_DrawPolyline& polyline = *document->GetDrawPolyline();
    ASSERT_EQ(polyline.GetVertexCount(), 3);
    EXPECT_EQ(polyline.GetVertexPoint(0), (CPoint2D{2.5, 10.4}));
    EXPECT_EQ(polyline.GetVertexPoint(1), (CPoint2D{3, 10}));
    for (const char* text : {"abc", "@1,2", "12,3,4"}) {
        SCOPED_TRACE(text);
        Type(text);
        EXPECT_EQ(Messages().back(), std::string(kAbsoluteCoordinatesMessage));
        EXPECT_EQ(polyline.GetVertexCount(), 3);
    }
    // An empty Enter is no point and no message.
    const std::size_t before = Messages().size();
    EXPECT_FALSE(Type(""));
    EXPECT_EQ(Messages().size(), before);
}

// A boundary that crosses itself is refused with the document's reason;
// drawing goes on with every point and the moving vertex back.
TEST_F(SectionDrawing, SelfCrossingBoundaryIsRefusedAndDrawingGoesOn)
{
    DrawSection({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    EXPECT_FALSE(document->HasOpeningSection());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), std::string("Cannot add opening section:\n  - ") + kSectionCrossesItself);
    EXPECT_EQ(document->GetEditMode(), kEditModeDrawSection);
    EXPECT_EQ(document->GetDrawPolyline()->GetVertexCount(), 5);
}

// Close Boundary from the Draw popup types "c" for the user; the prompt
// line is left empty. The status bar follows the snapped point.
TEST_F(SectionDrawing, CloseBoundaryCommandAndStatusCoordinates)
{
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    MoveTo(4, 7);
    ASSERT_FALSE(frame.coordinates.empty());
    EXPECT_EQ(frame.coordinates.back().first, 115);
    EXPECT_EQ(frame.coordinates.back().second, (CPoint2D{4, 7}));
    Click(4, 7);
    input->OnCloseBoundary();
    EXPECT_TRUE(SameSet(SectionVertices(), {{0, 0}, {10, 0}, {4, 7}}));
    EXPECT_TRUE(frame.typed.empty());
}

// With only two points fixed, a click on the first adds a third on top of
// it instead of closing.
TEST_F(SectionDrawing, FirstVertexClosesOnlyAfterThreePoints)
{
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    Click(0, 0);
    EXPECT_FALSE(document->HasOpeningSection());
    EXPECT_EQ(document->GetDrawPolyline()->GetVertexCount(), 4);
    EXPECT_EQ(document->GetEditMode(), kEditModeDrawSection);
}

// The coordinate table's rows replace what was drawn; a last row equal to
// the first closes the section.
TEST_F(SectionDrawing, CoordinateTableRowsAndClosing)
{
    std::vector<CPoint2D> shown;
    input->SetCoordinateTable([&shown](const std::vector<CPoint2D>& points) {
        shown = points;
        return std::optional<std::vector<CPoint2D>>({{1, 1}, {9, 1}, {9, 8}, {1, 1}});
    });
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    EXPECT_TRUE(Type("T"));
    EXPECT_EQ(shown, (std::vector<CPoint2D>{{0, 0}, {10, 0}}));
    EXPECT_TRUE(SameSet(SectionVertices(), {{1, 1}, {9, 1}, {9, 8}}));
}

}  // namespace
