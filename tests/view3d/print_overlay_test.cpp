#include "document/scene/wedges_entity.h"
#include "drawing/testing/fake_view_services.h"
#include "model/view_kinds.h"
#include "tests/document/document_fixture.h"
#include "view3d/pane_layouts.h"
#include "view3d/print_overlay.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/font_dialog.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;

// Where ink fell in a part of the page.
struct Ink {
    int count = 0;
    QRect bounds;
};

Ink InkIn(const QImage& page, const QRect& area, bool (*is_ink)(const QColor&))
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (is_ink(page.pixelColor(x, y))) {
                ++ink.count;
                ink.bounds |= QRect(x, y, 1, 1);
            }
    return ink;
}

bool Dark(const QColor& c)
{
    return c.red() + c.green() + c.blue() < 3 * 128;
}

bool Red(const QColor& c)
{
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

// A pane's texts printed with a painter on a white page of 800 x 600 pixels
// at 96 pixels an inch, so the margins of 0.06 inch are 5.76 pixels.
class PrintOverlay : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    }

    QImage Print(int view_kind, std::size_t pane_index, int dots_per_inch = 96)
    {
        const CPaneSetup& setup = FindPaneLayout(view_kind)->panes.at(pane_index);
        CWedgeViewRenderer pane;
        pane.SetupPane(setup.row, setup.column, setup.projection, setup.wedge, setup.end_wedges, view_kind);
        pane.Attach(document.get(), &view, "3D Wedge View");
        QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
        page.setDotsPerMeterX(static_cast<int>(std::lround(dots_per_inch / 0.0254)));
        page.setDotsPerMeterY(static_cast<int>(std::lround(dots_per_inch / 0.0254)));
        page.fill(Qt::white);
        QPainter painter(&page);
        DrawPrintOverlay(painter, *document, pane.GetOverlayPane(), *pane.GetOverlayTransform(), page.rect(), image,
                         strokes, picture);
        painter.end();
        return page;
    }

    std::unique_ptr<CTeskraDoc> document;
    CFakeViewServices view{{0, 0, kPageWidth, kPageHeight}, kView3DWedges};
    // The 3D font on the page.
    QFontMetricsF Metrics(const QImage& page) const
    {
        CLogFont face;
        int point_size = 10;
        document->GetDisplayOptions().GetOpenGLFont(face, point_size);
        return QFontMetricsF(ToQFont(face, point_size), &page);
    }

    // The rendered picture, centred on the page.
    const QRect image{0, 0, 400, 300};
    // What the pass left to the page, in the pixels of its 800 x 600 picture.
    std::vector<CPrintStroke> strokes;
    const QSize picture{800, 600};
};

// A pane of all wedges prints only its title, at the bottom left; a pane of
// one wedge prints the wedge's name and factor of safety at the top left
// as well, each 0.06 inch in from the page's edges.
TEST_F(PrintOverlay, TitleAtTheBottomAndTheWedgesNameAtTheTop)
{
    const QRect top_left(0, 0, kPageWidth / 2, kPageHeight / 3);
    const QRect bottom_left(0, 2 * kPageHeight / 3, kPageWidth / 2, kPageHeight / 3);

    const QImage all = Print(kView3DWedges, 1);
    all.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/view3d/printed_perspective_pane.png"));
    EXPECT_EQ(InkIn(all, top_left, Dark).count, 0);
    const Ink title = InkIn(all, bottom_left, Dark);
    ASSERT_GT(title.count, 0);
    EXPECT_GE(title.bounds.left(), 5);
    EXPECT_LE(title.bounds.left(), 8);
    EXPECT_LE(title.bounds.bottom(), kPageHeight - 6);
    EXPECT_GE(title.bounds.bottom(), kPageHeight - 12);

    const QImage one = Print(kViewMultiPerspective, 0);
    one.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/view3d/printed_wedge_pane.png"));
    const Ink name = InkIn(one, top_left, Dark);
    ASSERT_GT(name.count, 0);
    EXPECT_GE(name.bounds.top(), 5);
    EXPECT_LE(name.bounds.top(), 12);
    EXPECT_GE(name.bounds.left(), 5);
    // The name and the factor of safety take two lines.
    EXPECT_GT(name.bounds.height(), QFontMetrics(QFont()).height());
}

// A wedge number collected while the scene was rendered for the page is
// printed in its colour where the screen puts it relative to the pane: at
// its anchor (0.5, 0.5) of the image centred on the page, (400, 300), moved
// out along its direction by its own width w and height k and back by
// 0.32 w and 0.24 k, its baseline there with y counted down. Pointing right
// (angle 0) the text starts at x = 400 + 0.68 w on the baseline
// y = 300 + 0.24 k; pointing down the page (angle pi/2) at x = 400 - 0.32 w,
// y = 300 + 1.24 k; pointing up (-pi/2) at y = 300 - 0.76 k.
TEST_F(PrintOverlay, CollectedNumbersArePrintedWhereTheScreenPutsThem)
{
    const struct {
        const char* name;
        double angle;
        double x_widths;   // the start's x: 400 + this x w
        double y_heights;  // the baseline's y: 300 + this x k
    } rows[] = {
        {"right", 0.0, 0.68, 0.24},
        {"down", std::numbers::pi / 2, -0.32, 1.24},
        {"up", -std::numbers::pi / 2, -0.32, -0.76},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document->GetWedges()->ClearLabels();
        document->GetWedges()->AddLabel(CSceneLabel{row.angle, 0.5, 0.5, 0.5, {}, {}, 0x0000FF, "8"});
        const QImage page = Print(kView3DWedges, 1);
        const Ink number = InkIn(page, page.rect(), Red);
        ASSERT_GT(number.count, 0);
        const QFontMetricsF metrics = Metrics(page);
        const double w = metrics.horizontalAdvance("8");
        const double k = metrics.height();
        const double x = kPageWidth / 2 + row.x_widths * w;
        const double baseline = kPageHeight / 2 + row.y_heights * k;
        EXPECT_GE(number.bounds.left(), x - 1);
        EXPECT_LE(number.bounds.right(), x + w + 1);
        EXPECT_LE(number.bounds.bottom(), baseline + 1);
        EXPECT_GE(number.bounds.top(), baseline - metrics.ascent() - 1);
    }
}

// A stroke of the pass goes over the picture where the picture lies: the
// 800-pixel picture into the 400-pixel image, so (100, 100) to (300, 100)
// lands on (250, 200) to (350, 200). At 600 dpi its 0.3 mm are 7.1 pixels,
// at least the 5.9 pixels of 0.25 mm, and its round ends reach past the
// points by half that.
TEST_F(PrintOverlay, StrokesAreDrawnOverThePictureAtLeastAQuarterMillimetreWide)
{
    strokes = {{{{100, 100}, {300, 100}}, 0x000000}};
    const QImage page = Print(kView3DWedges, 1, 600);
    const Ink line = InkIn(page, QRect(200, 150, 400, 100), Dark);
    ASSERT_GT(line.count, 0);
    EXPECT_GE(line.bounds.height(), 6);
    EXPECT_LE(line.bounds.height(), 9);
    EXPECT_NEAR(line.bounds.center().y(), 200, 1);
    EXPECT_NEAR(line.bounds.left(), 250 - 3.5, 1.5);
    EXPECT_NEAR(line.bounds.right(), 350 + 3.5, 1.5);
}

}  // namespace
