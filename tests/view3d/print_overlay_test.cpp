#include "document/scene/wedges_entity.h"
#include "drawing/testing/fake_view_services.h"
#include "model/view_kinds.h"
#include "tests/document/document_fixture.h"
#include "view3d/pane_layouts.h"
#include "view3d/print_overlay.h"
#include "view3d/wedge_view_renderer.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <memory>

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

    QImage Print(int view_kind, std::size_t pane_index)
    {
        const CPaneSetup& setup = FindPaneLayout(view_kind)->panes.at(pane_index);
        CWedgeViewRenderer pane;
        pane.SetupPane(setup.row, setup.column, setup.projection, setup.wedge, setup.end_wedges, view_kind);
        pane.Attach(document.get(), &view, "3D Wedge View");
        QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        DrawPrintOverlay(painter, *document, pane.GetOverlayPane(), *pane.GetOverlayTransform(), page.rect(), image);
        painter.end();
        return page;
    }

    std::unique_ptr<CTeskraDoc> document;
    CFakeViewServices view{{0, 0, kPageWidth, kPageHeight}, kView3DWedges};
    // The rendered picture, centred on the page.
    const QRect image{0, 0, 400, 300};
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
// printed in its colour beside its anchor: at (0.5, 0.5) of the image
// centred on the page, pushed along its direction (here to the right) by
// its own width w: its cell starts at x = 200 + 0.5 x 400 + w (1.5 - 0.5)
// = 400 + w and is centred on y = 150 + 0.5 x 300 = 300.
TEST_F(PrintOverlay, CollectedNumbersArePrintedBesideTheirWedges)
{
    document->GetWedges()->AddLabel(CSceneLabel{0.0, 0.5, 0.5, {}, {}, 0x0000FF, "8"});
    const QImage page = Print(kView3DWedges, 1);
    const Ink number = InkIn(page, page.rect(), Red);
    ASSERT_GT(number.count, 0);
    const QFontMetrics metrics(QFont(), &page);
    EXPECT_GT(number.bounds.left(), kPageWidth / 2);
    EXPECT_LT(number.bounds.right(), kPageWidth / 2 + 3 * metrics.horizontalAdvance("8") + 2);
    EXPECT_GT(number.bounds.top(), kPageHeight / 2 - metrics.height());
    EXPECT_LT(number.bounds.bottom(), kPageHeight / 2 + metrics.height());
}

}  // namespace
