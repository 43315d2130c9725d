// The 2D views on paper: the Print command of the section editor and the
// support designers makes one landscape page with the drawing beside the
// view's wedge information, through the application's print manager.

#include <regex>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "model/view_kinds.h"
#include "platform/print_prompts.h"
#include "platform/recording_surface.h"
#include "platform_qt/qt_colour.h"
#include "platform_qt/qt_printer_surface.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/support_dialogs.h"
#include "views/teskra_view.h"
#include "views/views_registration.h"
#include "widgets/app_print_manager.h"
#include "widgets/app_registry.h"
#include "widgets/application_printer.h"
#include "widgets/cmd_ui.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_services.h"

namespace {

using teskra::platform::PrintChoice;

// The pages of a PDF file: its page objects ("/Type /Page", not the
// "/Pages" tree above them).
int PdfPageCount(const std::string& pdf)
{
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

class ViewPrinting : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        RegisterSectionView(registry);
        RegisterSupportViews(registry, CSupportDialogs{});
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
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
        const CViewContext context{*document, &frame, nullptr};
        view.reset(static_cast<CTeskraView*>((*registry.ViewKinds().FindView(kind))(context)));
        view->resize(800, 600);
        view->show();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }

    CAppRegistry registry;
    CRecordingMainFrame frame;
    std::unique_ptr<CTeskraDoc> document;
    std::unique_ptr<CTeskraView> view;
    CApplicationPrinter printer{600};
    CAppPrintManager manager{true};
    teskra::platform::RecordingPrintPrompts prompts;
    CPrintServices services{manager, printer, prompts};
    CScopedPrintServices installed{&services};
};

TEST_F(ViewPrinting, PrintMakesOneLandscapePageBesideTheWedgeInformation)
{
    for (const int kind : {kViewOpeningSection, kViewPerimeterDesigner, kViewEndSupportDesigner}) {
        SCOPED_TRACE(kind);
        ShowView(kind);
        CCmdUi ui(kIdFilePrint);
        ASSERT_TRUE(view->OnUpdateCommand(ui));
        EXPECT_TRUE(ui.IsEnabled());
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

// The page as the printer gets it, drawn by the same path into a 150-dpi
// letter picture (11 x 8.5 in = 1650 x 1275 px, no unprintable strip):
// margins 0, the panel 3 in = 450 px on the right (columns 1199-1648) with
// its text 0.2 in = 30 px in; the drawing in columns 0-1198.
TEST_F(ViewPrinting, ThePageShowsTheSectionAndThePanelText)
{
    ShowView(kViewOpeningSection);
    const CPageMetrics letter{0, 0, 150, 150, 1650, 1275, 1650, 1275};
    QImage page(1650, 1275, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(5906);  // 150 dpi
    page.setDotsPerMeterY(5906);
    CPrintItem* item = view->GetPrintItem();
    manager.PreparePrintJob(item);
    CPrintInfo info;
    ASSERT_TRUE(manager.OnPreparePrinting(view.get(), item, info, [](CPrintInfo&) { return true; }));
    {
        QPainter painter(&page);
        CQtPrinterSurface surface(painter, {1650, 1275}, 150, 150);
        CPrintContext dc{surface, &painter, letter};
        manager.OnBeginPrinting(dc, info, item);
        manager.PreparePage(dc, info);
        manager.PrintPage(dc, info);
    }
    manager.OnEndPrinting(item);
    page.save(QString::fromStdString((std::filesystem::path(TESKRA_BINARY_DIR) / "view_printing_section.png").string()));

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

}  // namespace
