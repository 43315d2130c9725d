// The 3D layouts on paper: each pane rendered off screen at its aspect and
// letterboxed into its cell of the page, beside the wedge information.

#include "platform/print_prompts.h"
#include "platform_qt/qt_printer_surface.h"
#include "tests/view3d/shown_layout.h"
#include "tests/qt_support/pdf_file.h"
#include "view3d/pane_print_geometry.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/cmd_ui.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_context.h"
#include "widgets/print_services.h"
#include "widgets/splitter_print_item.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

// Hue distance in degrees on the colour circle.
int HueDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

TEST(PanePrintGeometry, ThePictureKeepsThePanesAspectInsideTheTarget)
{
    const struct {
        const char* name;
        int pane_width, pane_height;
        CPixelRect target;
        int picture_width, picture_height;
        double scale;
        CPixelRect image;
    } rows[] = {
        // 800 / (1000 / 500) = 400 high; wider than the square target, so the
        // width sets the scale, 2000 / 800 = 2.5, and the image is
        // 2000 x 1000 with (2000 - 1000) / 2 = 500 free above and below.
        {"wide pane", 1000, 500, {0, 0, 2000, 2000}, 800, 400, 2.5, {0, 500, 2000, 1500}},
        // 800 / (500 / 1000) = 1600 high; the height sets the scale,
        // 2000 / 1600 = 1.25, the image 1000 x 2000, 500 free left and right.
        {"tall pane", 500, 1000, {0, 0, 2000, 2000}, 800, 1600, 1.25, {500, 0, 1500, 2000}},
        // An odd free length: 3 columns left over, 1 on the left, 2 on the right.
        {"odd", 400, 400, {10, 0, 113, 100}, 800, 800, 0.125, {11, 0, 111, 100}},
        // 5 x 1000 would ask for 800 x 160000: the height stops at 8192 and
        // the width follows, trunc(8192 x 5 / 1000) = 40; the scale is the
        // page's height over the picture's real height, 1000 / 8192; the
        // image trunc(1000 x 5 / 1000) = 5 wide leaves 995: 497 left, 498 right.
        {"very tall pane", 5, 1000, {0, 0, 1000, 1000}, 40, 8192, 1000.0 / 8192, {497, 0, 502, 1000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto geometry = ComputePanePrintGeometry(row.pane_width, row.pane_height, row.target);
        ASSERT_TRUE(geometry.has_value());
        EXPECT_EQ(geometry->picture_width, row.picture_width);
        EXPECT_EQ(geometry->picture_height, row.picture_height);
        EXPECT_DOUBLE_EQ(geometry->print_scale, row.scale);
        EXPECT_EQ(geometry->image, row.image);
    }
    EXPECT_FALSE(ComputePanePrintGeometry(0, 500, {0, 0, 100, 100}).has_value());
    EXPECT_FALSE(ComputePanePrintGeometry(500, 500, {0, 0, 0, 100}).has_value());
}

using PanePrinting = ShownLayoutTest;

// The "4 Views" page of the square example at 600 dpi, drawn by the print
// path into a picture of the letter page's printable area (6300 x 4800 px
// of 11 x 8.5 in less a quarter inch each side): the roof wedge, selected
// alone, shows in its olive where the letterbox puts the front pane's pixel
// of its body centre, and the 1800-px panel on the right holds the wedge
// information's text.
TEST_F(PanePrinting, FourViewsPageShowsTheSelectedWedgeAndThePanel)
{
    auto& layout = Show<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    wedges.SetWedgeSelection(kRoofWedge);
    COpenGLView& front = *layout.GetPane(1, 0);
    ASSERT_EQ(front.GetRenderer().GetCamera().GetProjectionCode(), 102);

    CAppPrintManager manager(true);
    manager.CreateWedgeInfoControl(nullptr);
    std::unique_ptr<CInfoRichEditCtrl> panel(manager.GetWedgeInfoControl());
    manager.ResetLayouts();
    CPrintItem* item = front.GetPrintItem();
    ASSERT_EQ(item, layout.GetPrintItem()) << "a pane prints its whole layout";
    manager.PreparePrintJob(item);
    CPrintInfo info;
    ASSERT_TRUE(manager.OnPreparePrinting(&front, item, info, [](CPrintInfo&) { return true; }));

    const CPageMetrics letter{150, 150, 600, 600, 6600, 5100, 6300, 4800};
    QImage page(6300, 4800, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(23622);  // 600 dpi
    page.setDotsPerMeterY(23622);
    {
        QPainter painter(&page);
        CQtPrinterSurface surface(painter, {6300, 4800}, 600, 600);
        CPrintContext dc{surface, &painter, letter};
        manager.OnBeginPrinting(dc, info, item);
        manager.PreparePage(dc, info);
        manager.PrintPage(dc, info);
    }
    manager.OnEndPrinting(item);
    Keep(page.scaled(1575, 1200, Qt::KeepAspectRatio, Qt::SmoothTransformation), "four_views_page");
    EXPECT_EQ(front.GetPrintScale(), 1.0) << "the scale is back once the pane has printed";

    // The page rectangle (0, 0, 6299, 4799) less the 3 in = 1800 px panel:
    // the drawing box spans columns 0 to 4498; the front pane's cell in it,
    // then the letterboxed image of its 800-pixel-wide picture.
    const CPixelRect drawing{0, 0, 4498, 4799};
    const auto cells = static_cast<CSplitterPrintItem*>(item)->GetPaneRects(drawing);
    const CPixelRect cell = cells.at(1).at(0);
    const CPixelRect client = front.GetDeviceClientRect();
    const auto geometry = ComputePanePrintGeometry(client.Width(), client.Height(), cell);
    ASSERT_TRUE(geometry.has_value());
    const std::optional<QPoint> centre = PixelOf(front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    ASSERT_TRUE(centre.has_value()) << "the pass of the print drew the wedge";
    const double sx = static_cast<double>(geometry->image.Width()) / geometry->picture_width;
    const double sy = static_cast<double>(geometry->image.Height()) / geometry->picture_height;
    const QPoint on_page(geometry->image.left + static_cast<int>((centre->x() + 0.5) * sx),
                         geometry->image.top + static_cast<int>((centre->y() + 0.5) * sy));
    const QColor wedge = page.pixelColor(on_page);
    EXPECT_LE(HueDistance(wedge.hsvHue(), QColor(128, 128, 0).hsvHue()), 10) << wedge.name().toStdString();

    int dark = 0;
    for (int y = 120; y < 4800 - 120; y += 2)
        for (int x = 4499 + 120; x < 6298 - 120; x += 2)
            dark += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 500) << "the wedge information's text";
    EXPECT_TRUE(panel->toPlainText().contains("Roof wedge")) << panel->toPlainText().toStdString();
}

// Every 3D layout prints through a pane's Print command: one landscape
// page, counted by the PDF's page objects.
TEST_F(PanePrinting, EveryLayoutPrintsOnePage)
{
    CApplicationPrinter printer(600);
    CAppPrintManager manager(true);
    manager.CreateWedgeInfoControl(nullptr);
    std::unique_ptr<CInfoRichEditCtrl> panel(manager.GetWedgeInfoControl());
    manager.SetDefaultPrinter(&printer);
    manager.ResetLayouts();
    teskra::platform::RecordingPrintPrompts prompts;
    CPrintServices services{manager, printer, prompts};
    const CScopedPrintServices installed(&services);
    const auto print = [&](CViewLayout& layout, const std::string& name) {
        SCOPED_TRACE(name);
        auto* pane = static_cast<COpenGLView*>(layout.GetPanes().front());
        CCmdUi ui(kIdFilePrint);
        ASSERT_TRUE(pane->OnUpdateCommand(ui));
        EXPECT_TRUE(ui.IsEnabled());
        const std::string pdf = (folder / (name + ".pdf")).string();
        prompts.AnswerPrint(teskra::platform::PrintChoice{0, 0, pdf});
        ASSERT_TRUE(pane->OnCommand(kIdFilePrint));
        EXPECT_EQ(PdfPageCount(FileText(pdf)), 1);
        EXPECT_FALSE(printer.Printer().pageLayout().orientation() == QPageLayout::Portrait);
    };
    print(Show<COpenGLSplitterWndPerimeter>(), "four_views");
    print(Show<COpenGLSplitterWndAll>(), "eight_views");
    print(Show<COpenGLSplitterWndEnd>(kViewFrontPerspective), "two_views");
    print(Show<COpenGLSplitterWndEnd>(kViewEndWedges), "two_views_end_wedges");
    EXPECT_EQ(prompts.UnscriptedCount(), 0);
}

}  // namespace
