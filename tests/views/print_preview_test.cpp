// The print preview: the pages of a view's printable item as they will
// print, a bar of flat buttons with page buttons only for the report, and
// a redraw in the new orientation after Page Setup.

#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/print_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/views/info_viewer_fixture.h"
#include "views/teskra_view.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/flat_button.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_preview.h"
#include "widgets/print_services.h"

namespace {

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(report.opened);
    manager.CreateWedgeInfoControl(nullptr);
    manager.SetDefaultPrinter(&printer);
    manager.SetPreviewHooks([this] { return preview != nullptr; }, [this] {
      if (preview != nullptr) preview->Redraw();
    });
    manager.ResetLayouts();
  }
  void TearDown() override {
    delete preview;
    delete manager.GetWedgeInfoControl();
  }
  void Show(CMasterView& view) {
    preview = new CPrintPreview(services, view, view.GetPrintItem(), [this] { ++page_setups; });
    preview->setAttribute(Qt::WA_DeleteOnClose, false);
    preview->resize(900, 700);
    preview->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return preview->GetPageCount() > 0; }, 5000));
  }

  InfoViewerFixture report;
  CApplicationPrinter printer{150};
  CAppPrintManager manager{true};
  teskra::platform::RecordingPrintPrompts prompts;
  CPrintServices services{manager, printer, prompts};
  CScopedPrintServices installed{&services};
  CPrintPreview* preview = nullptr;
  int page_setups = 0;
};

TEST_F(PrintPreviewTest, TheReportPreviewsItsPagesWithPageButtons) {
  CPageSetupData data;
  manager.SetCurrentLayout(kLayoutInfoviewer, false);
  data = manager.GetPageSetupData();
  data.margins.top = data.margins.bottom = 3.0;
  manager.ApplyPageSetupData(data, false);
  Show(*report.view);
  EXPECT_TRUE(preview->HasPageButtons());
  ASSERT_NE(preview->Button(kIdPreviewNextPage), nullptr);
  ASSERT_NE(preview->Button(kIdPreviewPrevPage), nullptr);
  EXPECT_EQ(preview->Button(kIdPreviewNextPage)->text(), "&Next Page");
  EXPECT_EQ(preview->Button(kIdPreviewPrevPage)->text(), "Pre&v Page");
  EXPECT_GE(preview->GetPageCount(), 2) << "the report pages itself in the preview";
  EXPECT_EQ(preview->PreviewWidget()->pageCount(), preview->GetPageCount());
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Portrait);
  QTest::mouseClick(preview->Button(kIdPreviewNextPage), Qt::LeftButton);
  EXPECT_EQ(preview->PreviewWidget()->currentPage(), 2);
  QTest::mouseClick(preview->Button(kIdFilePageSetup), Qt::LeftButton);
  EXPECT_EQ(page_setups, 1);
}

TEST_F(PrintPreviewTest, ADrawingHasOnePageAndFollowsTheOrientationOfPageSetup) {
  CAppRegistry registry;
  RegisterViews(registry);
  CTeskraDoc& document = report.document;
  const CViewContext context{document, &report.main_frame, nullptr};
  std::unique_ptr<CTeskraView> section(static_cast<CTeskraView*>((*registry.ViewKinds().FindView(115))(context)));
  section->resize(800, 600);
  section->show();
  section->OnInitialUpdate();
  Show(*section);
  EXPECT_FALSE(preview->HasPageButtons());
  EXPECT_EQ(preview->Button(kIdPreviewNextPage), nullptr);
  EXPECT_NE(preview->Button(kIdPreviewPrint), nullptr);
  EXPECT_EQ(preview->GetPageCount(), 1);
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Landscape) << "All Views lies";

  // Page Setup applies portrait: the preview draws again, standing.
  CPageSetupData data = manager.GetPageSetupData();
  ASSERT_TRUE(data.preview_shown);
  data.portrait = true;
  const int pages_before = preview->GetPageCount();
  manager.ApplyPageSetupData(data, true);
  QCoreApplication::processEvents();
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Portrait);
  EXPECT_EQ(preview->GetPageCount(), pages_before);
  const QImage shown = preview->PreviewWidget()->grab().toImage();
  shown.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/print_preview_portrait.png"));

  QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
  EXPECT_FALSE(preview->isVisible());
  // The preview goes before the view whose item it holds.
  delete preview;
  preview = nullptr;
  EXPECT_EQ(manager.FindItem(kPrintItemView), nullptr) << "the items are forgotten when the preview ends";
}

}  // namespace
