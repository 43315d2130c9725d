// The report on paper: it pages itself into the "Infoviewer View" layout,
// the print dialog is offered its page count, and every page prints from
// the first character of its page.


#include <optional>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "platform/print_prompts.h"
#include "tests/qt_support/pdf_file.h"
#include "platform_qt/qt_printer_surface.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/views/info_viewer_fixture.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_context.h"
#include "widgets/print_services.h"

namespace {

// US letter standing at 600 dpi: 8.5 x 11 in = 5100 x 6600 px, printable
// 4800 x 6300 px a quarter inch in. With 3 in top and bottom margins the
// page rectangle runs from row 1800 - 150 = 1650 to 6600 - 150 - 1800 - 1 =
// 4649 (2999 rows) and columns 0 to 4799; the report's one share box is
// 4799 - 0 long, columns 0 to 4798.
const CPageMetrics kLetter{150, 150, 600, 600, 5100, 6600, 4800, 6300};
const CPixelRect kReportBox{0, 1650, 4798, 4649};

QImage PaperAt600Dpi() {
  QImage page(4800, 6300, QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setDotsPerMeterX(23622);
  page.setDotsPerMeterY(23622);
  return page;
}

// Where the first page must break, found on a copy of the text laid out
// for the page: the first line with text from the first line whose bottom
// falls below the box's height on; the page is measured from its first
// line with text, as a blank line neither starts a page nor takes room at
// its top.
int FirstBreak(const QTextDocument& text, QPaintDevice& device, const CPixelRect& box) {
  std::unique_ptr<QTextDocument> copy(text.clone());
  copy->documentLayout()->setPaintDevice(&device);
  copy->setDocumentMargin(0);
  copy->setTextWidth(box.Width());
  std::optional<double> page_top;
  bool below = false;
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    const double top = copy->documentLayout()->blockBoundingRect(block).top();
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      const double line_top = top + line.y();
      below = below || (page_top && line_top + line.height() - *page_top > box.Height());
      if (block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty()) continue;
      if (below) return block.position() + line.textStart();
      if (!page_top) page_top = line_top;
    }
  }
  return -1;
}

class ReportPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixture.opened);
    manager.CreateWedgeInfoControl(nullptr);
    manager.SetDefaultPrinter(&printer);
    manager.ResetLayouts();
    manager.SetCurrentLayout(kLayoutInfoviewer, false);
    CPageSetupData data = manager.GetPageSetupData();
    data.margins.top = 3.0;
    data.margins.bottom = 3.0;
    manager.ApplyPageSetupData(data, false);
  }
  void TearDown() override { delete manager.GetWedgeInfoControl(); }

  InfoViewerFixture fixture;
  CApplicationPrinter printer{600};
  CAppPrintManager manager{true};
  teskra::platform::RecordingPrintPrompts prompts;
  CPrintServices services{manager, printer, prompts};
  CScopedPrintServices installed{&services};
  teskra::platform::TempFolder output;
};

TEST_F(ReportPrinting, PagesBreakWhereTheTextLeavesThePage) {
  CPrintItem* item = fixture.view->GetPrintItem();
  ASSERT_EQ(item, static_cast<CPrintItem*>(&fixture.Edit()));
  EXPECT_EQ(item->GetItemId(), kPrintItemReport);
  manager.PreparePrintJob(item);
  EXPECT_EQ(manager.GetCurrentLayoutIndex(), kLayoutInfoviewer);
  CPrintInfo info;
  ASSERT_TRUE(manager.OnPreparePrinting(fixture.view, item, info, [](CPrintInfo&) { return true; }));
  EXPECT_EQ(info.max_page, kUnknownPageCount);

  QImage page = PaperAt600Dpi();
  QPainter painter(&page);
  CQtPrinterSurface surface(painter, {4800, 6300}, 600, 600);
  CPrintContext dc{surface, &painter, kLetter};
  manager.OnBeginPrinting(dc, info, item);
  const std::vector<int> starts = fixture.Edit().GetPageStarts();
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(info.max_page, static_cast<int>(starts.size()));
  EXPECT_EQ(starts[0], 0);
  EXPECT_EQ(starts[1], FirstBreak(*fixture.Edit().document(), page, kReportBox));

  // Page 2: its first line stands at the top of the box, nothing above it.
  info.current_page = 2;
  manager.PreparePage(dc, info);
  manager.PrintPage(dc, info);
  painter.end();
  page.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/report_page_2.png"));
  int first_ink = -1;
  for (int y = 0; y < page.height() && first_ink < 0; ++y)
    for (int x = 0; x < page.width(); x += 2)
      if (qGray(page.pixel(x, y)) < 128) {
        first_ink = y;
        break;
      }
  EXPECT_GE(first_ink, kReportBox.top);
  // 10-point text at 600 dpi is 83 px high; its ink starts within a line.
  EXPECT_LT(first_ink, kReportBox.top + 2 * 83) << "page 2 starts with text, not a gap";
  manager.OnEndPrinting(item);
  EXPECT_TRUE(fixture.Edit().GetPageStarts().empty()) << "the table is freed at the end of the job";
}

TEST_F(ReportPrinting, ThePrintCommandOffersThePageCountAndPrintsEveryPage) {
  const std::string pdf = (output.path() / "report.pdf").string();
  prompts.AnswerPrint(teskra::platform::PrintChoice{0, 0, pdf});
  ASSERT_TRUE(fixture.view->OnCommand(kIdFilePrint));
  ASSERT_EQ(prompts.PrintRequests().size(), 1u);
  const int pages = prompts.PrintRequests()[0].max_page;
  EXPECT_GE(pages, 2) << "the report paged before the dialog offered its range";
  EXPECT_EQ(PdfPageCount(FileText(pdf)), pages);
  EXPECT_TRUE(printer.Printer().pageLayout().orientation() == QPageLayout::Portrait);

  // Pages 2 to 2 only.
  const std::string second = (output.path() / "second.pdf").string();
  prompts.AnswerPrint(teskra::platform::PrintChoice{2, 2, second});
  ASSERT_TRUE(fixture.view->OnCommand(kIdFilePrint));
  EXPECT_EQ(PdfPageCount(FileText(second)), 1);
}

}  // namespace
