// The 2D views on paper: the Print command of the stereonet, the
// orientation contours and chart, the section editor and the support
// designers makes one landscape page with the drawing beside the view's
// wedge information, through the application's print manager; pages drawn
// by the same path into pictures show what the views show, with lines as
// wide on paper as on the screen.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "document/optimization_settings.h"
#include "document/quantity_names.h"
#include "model/view_kinds.h"
#include "platform/print_prompts.h"
#include "platform/recording_surface.h"
#include "platform_qt/qt_colour.h"
#include "platform_qt/qt_printer_surface.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/pdf_file.h"
#include "tests/qt_support/recording_main_frame.h"
#include "tests/widgets/widget_pictures.h"
#include "views/olectra_view.h"
#include "views/support_dialogs.h"
#include "views/views_registration.h"
#include "widgets/app_print_manager.h"
#include "widgets/app_registry.h"
#include "widgets/application_printer.h"
#include "widgets/cmd_ui.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/master_view.h"
#include "widgets/orientation_plot_view.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_services.h"
#include "widgets/view_kind_registry.h"

namespace {

using teskra::platform::PrintChoice;

// Letter in landscape (11 x 8.5 in) without an unprintable strip.
CPageMetrics LandscapeLetter(int dpi)
{
    return {0, 0, dpi, dpi, 11 * dpi, dpi * 17 / 2, 11 * dpi, dpi * 17 / 2};
}

bool IsPureRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsPureBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

class ViewPrinting : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        RegisterSectionView(registry);
        RegisterSupportViews(registry, CSupportDialogs{});
        RegisterPlanesView(registry);
        RegisterSphereDataView(registry);
        RegisterOlectraView(registry);
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
        // The orientation views scan when they open: 8 x 3 intervals keep
        // the scan quick and the plots full.
        COptimizationSettings study;
        study.SetRangeType(kRangeOfTrendAndPlunge);
        ASSERT_TRUE(study.SetNumTrend(9));
        ASSERT_TRUE(study.SetNumPlunge(4));
        document->GetContent().optimization = study;
        manager.CreateWedgeInfoControl(nullptr);
        manager.SetDefaultPrinter(&printer);
        manager.ResetLayouts();
    }
    void TearDown() override
    {
        view.reset();
        delete manager.GetWedgeInfoControl();
        document.reset();
        DocumentTest::TearDown();
    }
    void ShowView(int kind)
    {
        view.reset();
        const CViewContext context{*document, &frame, nullptr};
        view.reset((*registry.ViewKinds().FindView(kind))(context));
        QWidget& widget = *view->GetWidget();
        widget.resize(800, 600);
        widget.show();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    // The page as the printer gets it, drawn by the print manager's passes
    // into a white letter picture at `dpi`, written as a PNG beside the
    // tests.
    QImage PrintedPage(int dpi, const std::string& png)
    {
        const CPageMetrics letter = LandscapeLetter(dpi);
        QImage page(letter.physical_width, letter.physical_height, QImage::Format_RGB32);
        page.fill(Qt::white);
        const int dots_per_metre = static_cast<int>(std::lround(dpi / 0.0254));
        page.setDotsPerMeterX(dots_per_metre);
        page.setDotsPerMeterY(dots_per_metre);
        CPrintItem* item = view->GetPrintItem();
        manager.PreparePrintJob(item);
        CPrintInfo info;
        EXPECT_TRUE(manager.OnPreparePrinting(view.get(), item, info, [](CPrintInfo&) { return true; }));
        {
            QPainter painter(&page);
            CQtPrinterSurface surface(painter, {page.width(), page.height()}, dpi, dpi);
            CPrintContext dc{surface, &painter, letter};
            manager.OnBeginPrinting(dc, info, item);
            manager.PreparePage(dc, info);
            manager.PrintPage(dc, info);
        }
        manager.OnEndPrinting(item);
        page.save(QString::fromStdString((std::filesystem::path(TESKRA_BINARY_DIR) / png).string()));
        return page;
    }

    CAppRegistry registry;
    CRecordingMainFrame frame;
    std::unique_ptr<CTeskraDoc> document;
    std::unique_ptr<CMasterView> view;
    CApplicationPrinter printer{600};
    CAppPrintManager manager{true};
    teskra::platform::RecordingPrintPrompts prompts;
    CPrintServices services{manager, printer, prompts};
    CScopedPrintServices installed{&services};
};

// Every 2D view that draws binds the three print commands and prints one
// page: a view without them left Print greyed in its File menu.
TEST_F(ViewPrinting, PrintMakesOneLandscapePageBesideTheWedgeInformation)
{
    for (const int kind : {kViewStereonet, kViewOptimizationContours, kViewOptimizationChart, kViewOpeningSection,
                           kViewPerimeterDesigner, kViewEndSupportDesigner}) {
        SCOPED_TRACE(kind);
        ShowView(kind);
        for (const int id : {kIdFilePrint, kIdFilePrintDirect, kIdFilePrintPreview}) {
            CCmdUi ui(id);
            ASSERT_TRUE(view->OnUpdateCommand(ui)) << id << " is the view's own";
            EXPECT_EQ(ui.IsEnabled(), id != kIdFilePrintPreview) << id << ": this job has no preview host";
        }
        manager.GetWedgeInfoControl()->clear();
        const std::string pdf = (folder / ("view_" + std::to_string(kind) + ".pdf")).string();
        prompts.AnswerPrint(PrintChoice{0, 0, pdf});
        ASSERT_TRUE(view->OnCommand(kIdFilePrint));

        ASSERT_FALSE(prompts.PrintRequests().empty());
        EXPECT_EQ(prompts.PrintRequests().back().max_page, 1) << "a drawing is one page";
        EXPECT_TRUE(prompts.PrintRequests().back().to_file_only);
        EXPECT_EQ(PdfPageCount(FileText(pdf)), 1);
        EXPECT_TRUE(manager.GetLayout(kLayoutAllViews).IsPortrait() == false);
        EXPECT_TRUE(manager.GetWedgeInfoControl()->toPlainText().contains("Wedge"))
            << "the panel holds the view's wedge information: "
            << manager.GetWedgeInfoControl()->toPlainText().toStdString();
        EXPECT_EQ(manager.FindItem(kPrintItemView), nullptr) << "the job forgets its items";
    }
    EXPECT_EQ(prompts.UnscriptedCount(), 0);
}

TEST_F(ViewPrinting, ACancelledDialogPrintsNothing)
{
    ShowView(kViewOpeningSection);
    prompts.AnswerPrint(std::nullopt);
    manager.GetWedgeInfoControl()->clear();
    ASSERT_TRUE(view->OnCommand(kIdFilePrint));
    EXPECT_TRUE(manager.GetWedgeInfoControl()->toPlainText().isEmpty()) << "no wedge information without a job";
    EXPECT_EQ(manager.FindItem(kPrintItemView), nullptr);
    CScopedPrintServices none(nullptr);
    CCmdUi ui(kIdFilePrint);
    ASSERT_TRUE(view->OnUpdateCommand(ui));
    EXPECT_FALSE(ui.IsEnabled()) << "no printing without the application's printer";
}

// The page at 150 dpi (11 x 8.5 in = 1650 x 1275 px): margins 0, the panel
// 3 in = 450 px on the right (columns 1199-1648) with its text 0.2 in =
// 30 px in; the drawing in columns 0-1198.
TEST_F(ViewPrinting, ThePageShowsTheSectionAndThePanelText)
{
    ShowView(kViewOpeningSection);
    const QImage page = PrintedPage(150, "view_printing_section.png");

    const QRgb outline = ToQColor(document->GetDisplayOptions().m_colour_db_tunnel).rgb();
    int outline_pixels = 0;
    int panel_dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (x < 1199 && pixel == outline)
                ++outline_pixels;
            if (x > 1199 + 30 && x < 1648 - 30 && qGray(pixel) < 100)
                ++panel_dark;
        }
    }
    EXPECT_GT(outline_pixels, 500) << "the section's outline is drawn in the view's box";
    EXPECT_GT(panel_dark, 200) << "the wedge information's text is in the panel";
    EXPECT_EQ(page.pixel(1199, 600), qRgb(0, 0, 0)) << "the panel's border";
    EXPECT_EQ(page.pixel(1199 + 10, 600), qRgb(255, 255, 255)) << "the panel's inset stays empty";
}

// The chart view prints the chart it shows into the drawing's box (columns
// 0-1198 at 150 dpi), laid out at the box's size in screen pixels and
// scaled to the printer, so its text is as large on paper as on screen: the
// light blue walls behind the surface of a trend-and-plunge study, or the
// plot area of a single-angle study's XY chart, fill a good part of the box
// and stay out of the panel.
TEST_F(ViewPrinting, TheChartPageShowsTheChartInTheDrawingsBox)
{
    COptimizationSettings along_plunge;
    along_plunge.SetRangeType(kRangeOfPlunge);
    ASSERT_TRUE(along_plunge.SetNumPlungeOnly(10));
    const struct {
        const char* name;
        std::optional<COptimizationSettings> study;
    } rows[] = {{"surface over trend and plunge", std::nullopt}, {"XY chart along the plunge", along_plunge}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.study) {
            // A new study: the view opens on results of its own.
            view.reset();
            document->DiscardOrientationScan();
            document->GetContent().optimization = *row.study;
        }
        ShowView(kViewOptimizationChart);
        ASSERT_NE(document->GetOptimizationData(), nullptr);
        const COptimizationChart2D* single_axis = static_cast<COlectraView*>(view.get())->GetChart2D();
        EXPECT_EQ(single_axis != nullptr, row.study.has_value());
        const QImage page = PrintedPage(150, std::string("view_printing_chart") + (row.study ? "_2d" : "") + ".png");
        const QColor wall(0xA6, 0xCA, 0xF0);
        QRect walls;
        int in_box = 0;
        int in_panel = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (!NearColour(page.pixelColor(x, y), wall))
                    continue;
                (x < 1199 ? in_box : in_panel) += 1;
                walls |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_GT(in_box, 1199 * 1275 / 20) << "the chart fills a part of the box";
        EXPECT_EQ(in_panel, 0);
        EXPECT_GT(walls.width(), 1199 / 2) << "the chart is scaled to the box";
        EXPECT_GT(walls.height(), 1275 / 3);
    }
}

// The widths below rest on the test screen's 96 pixels per inch: a line one
// screen pixel wide is 1/96 in, 600 / 96 = 6.25, six pixels at 600 dpi.
constexpr int kPrinterDpi = 600;
constexpr int kPrintedLine = 6;

// The page at 600 dpi is 6600 x 5100 px. The page rectangle with margins 0
// is (0, 0, 6599, 5099); the panel takes 3 in = 1800 px at its right, so
// the drawing's box spans 6599 - 1800 = 4799 columns: (0, 0, 4798, 5099),
// 4798 x 5099.
//
// The net fills 80 per cent of the box's shorter side: radius
// 4798 / 2.5 = 1919.2 px about the box's centre (4798 / 2, 5099 / 2) =
// (2399, 2549). A plane's dip vector (trend = dip direction, plunge = dip)
// lies on its great circle; the example projects with equal angles, which
// puts plunge p at r = R tan((90 - p) / 2) from the centre, x = r sin(trend)
// to the east, r cos(trend) up:
//   joint 1, 65/180: r = 1919.2 tan 12.5 = 425.5  -> (2399.0, 2974.5)
//   joint 2, 55/060: r = 1919.2 tan 17.5 = 605.1  -> (2923.1, 2246.4)
//   joint 3, 40/296: r = 1919.2 tan 25.0 = 894.9  -> (1594.6, 2156.7)
TEST_F(ViewPrinting, TheStereonetPageShowsTheNetAndTheJointsWhereTheProjectionPutsThem)
{
    ShowView(kViewStereonet);
    ASSERT_EQ(view->GetWidget()->logicalDpiX(), 96) << "the line widths below assume a 96-dpi screen";
    const CDisplayOptions& display = document->GetDisplayOptions();
    ASSERT_EQ(display.GetStereonetProjection(), kStereonetEqualAngle);
    const QImage page = PrintedPage(kPrinterDpi, "view_printing_stereonet.png");

    const struct {
        const char* joint;
        QPointF dip_vector;
        int colour_index;
    } joints[] = {
        {"joint 1", {2399.0, 2974.5}, 0},
        {"joint 2", {2923.1, 2246.4}, 1},
        {"joint 3", {1594.6, 2156.7}, 2},
    };
    for (const auto& joint : joints) {
        SCOPED_TRACE(joint.joint);
        const QColor colour = ToQColor(display.GetJointColour(joint.colour_index));
        int near = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                near += page.pixelColor(qRound(joint.dip_vector.x()) + dx, qRound(joint.dip_vector.y()) + dy) == colour;
        EXPECT_GE(near, 20) << "the joint's colour covers its great circle's dip vector";
    }

    // Across the net's circle along the ray at 45 degrees (between the ticks
    // at 40 and 50): as many dark pixels as the printed line is wide.
    int ring = 0;
    for (double d = 1919.2 - 30; d <= 1919.2 + 30; d += 1.0) {
        const QPoint at(qRound(2399 + d * std::sqrt(0.5)), qRound(2549 - d * std::sqrt(0.5)));
        ring += qGray(page.pixel(at)) < 80 ? 1 : 0;
    }
    EXPECT_GE(ring, kPrintedLine - 1) << "not a hairline";
    EXPECT_LE(ring, kPrintedLine + 2);
    EXPECT_EQ(page.pixel(2399 - 1919 - 40, 600), qRgb(255, 255, 255)) << "nothing beyond the net on the left";
    int panel_dark = 0;
    for (int y = 480; y < 5099 - 120; y += 4)
        for (int x = 4799 + 120; x < 6598 - 120; x += 4)
            panel_dark += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(panel_dark, 200) << "the wedge information beside the net";
}

// The contour page in the same 4798 x 5099 box: with the ruler on, its
// strips take 0.19 in = 114 px off the left and the bottom, and the legend
// is the strip 4 x 0.19 in = 456 px high above the bottom ruler: rows
// 5099 - 114 - 456 = 4529 to 4985. The red-to-blue scale puts blue at its
// low end (left) and red at its high end (right).
TEST_F(ViewPrinting, TheContourPageShowsTheLegendEndsAndLinesAsWideAsOnScreen)
{
    ShowView(kViewOptimizationContours);
    ASSERT_NE(document->GetOptimizationData(), nullptr);
    ASSERT_EQ(view->GetWidget()->logicalDpiX(), 96);
    // The bolts hold every wedge (no pressure needed anywhere): the wedges'
    // weight varies over the orientations and gives the plot its bands.
    auto* plot = dynamic_cast<IOrientationPlotView*>(view.get());
    ASSERT_NE(plot, nullptr);
    plot->SetDataToPlot(kQuantityCodeWedgeWeight);
    const QImage page = PrintedPage(kPrinterDpi, "view_printing_contours.png");

    int blue_left = 0, red_left = 0, blue_right = 0, red_right = 0;
    for (int y = 4529; y <= 4985; y += 2) {
        for (int x = 114; x < 4798; x += 2) {
            const QColor c = page.pixelColor(x, y);
            const bool left = x < (114 + 4798) / 2;
            (left ? blue_left : blue_right) += IsPureBlue(c) ? 1 : 0;
            (left ? red_left : red_right) += IsPureRed(c) ? 1 : 0;
        }
    }
    EXPECT_GT(blue_left, 1000) << "the legend's low end";
    EXPECT_GT(red_right, 1000) << "the legend's high end";
    EXPECT_EQ(blue_right, 0);
    EXPECT_EQ(red_left, 0);

    // The black band boundaries across the plot, read down columns: most
    // runs of black are as long as the line is wide (steeper lines give
    // longer runs, never shorter).
    std::map<int, int> runs;
    for (int x = 300; x < 4700; x += 40) {
        int run = 0;
        for (int y = 0; y < 4529; ++y) {
            if (page.pixel(x, y) == qRgb(0, 0, 0)) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
    }
    ASSERT_FALSE(runs.empty()) << "the plot has contour lines";
    const auto most = std::max_element(runs.begin(), runs.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_GE(most->first, kPrintedLine - 1) << "printed contour lines are no hairlines";
    EXPECT_LE(most->first, kPrintedLine + 1);
}

}  // namespace
