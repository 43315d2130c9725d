#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTest>

#include "app/app_printing.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "dialogs/page_setup_dialog.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/print_prompts.h"
#include "platform/recording_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/temp_folder.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/flat_button.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_preview.h"
#include "widgets/scripted_modal_runner.h"

namespace fs = std::filesystem;

namespace {

// A started program printing to PDF files at 600 dpi through scripted print
// dialogs.
class AppPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      CScriptedModalRunner welcome;
      CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
      ASSERT_TRUE(app.InitInstance({}));
    }
    ASSERT_NE(app.GetPrinting(), nullptr);
    app.GetPrinting()->SetPrinter(std::make_unique<CApplicationPrinter>(600));
    app.GetPrinting()->SetPrompts(&print_prompts);
  }
  bool Run(int id) { return app.GetMainFrame()->GetRouter().RouteCommand(id); }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder output;
  teskra::platform::RecordingPrompts prompts;
  teskra::platform::RecordingPrintPrompts print_prompts;
  CTeskraApp app{prompts};
};

TEST_F(AppPrintingTest, StartUpKeysTheManagerAndHidesItsPanelInTheMainWindow) {
  CAppPrintManager& manager = app.GetPrinting()->Manager();
  EXPECT_EQ(manager.GetPrintSettingsKey(), "Software\\Stravik\\Teskra 3.0\\Print Settings");
  ASSERT_EQ(manager.GetLayoutCount(), 2);
  EXPECT_EQ(manager.GetLayout(0).GetName(), "All Views");
  EXPECT_EQ(manager.GetLayout(1).GetName(), "Infoviewer View");
  ASSERT_NE(manager.GetWedgeInfoControl(), nullptr);
  EXPECT_EQ(manager.GetWedgeInfoControl()->parentWidget(), app.GetMainFrame());
  EXPECT_TRUE(manager.GetWedgeInfoControl()->isHidden());
  EXPECT_EQ(manager.GetWedgeInfoControl()->GetItemId(), kPrintItemWedgeInfo);
}

// The active view of an opened model prints through the main window's
// Print command: one page; Page Setup opens on the current layout.
TEST_F(AppPrintingTest, PrintAndPageSetupFromTheFileMenu) {
  ASSERT_NE(app.OpenDocumentFile(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(app.GetMainFrame()->GetRouter().IsCommandEnabled(kIdFilePrint));
  const std::string pdf = (output.path() / "active_view.pdf").string();
  print_prompts.AnswerPrint(teskra::platform::PrintChoice{0, 0, pdf});
  ASSERT_TRUE(Run(kIdFilePrint));
  static const std::regex page(R"(/Type\s*/Page[^s])");
  const std::string text = FileText(pdf);
  EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()), 1);

  CScriptedModalRunner runner;
  CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
  runner.Then([&](QDialog& shown) {
    auto& setup = dynamic_cast<CPageSetupDialog&>(shown);
    EXPECT_EQ(setup.LayoutCombo()->count(), 2);
    EXPECT_EQ(setup.LayoutCombo()->currentText(), "All Views");
    setup.OkButton()->click();
  });
  ASSERT_TRUE(Run(kIdFilePageSetup));
  EXPECT_EQ(runner.titles(), QStringList{"Page Setup"});
}

// Print Preview of the active view shows over the main window, which
// rests its prompt line and clears its coordinates until the preview closes.
TEST_F(AppPrintingTest, PreviewShowsTheActiveViewAndTheMainWindowRests) {
  ASSERT_NE(app.OpenDocumentFile(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")), nullptr);
  QCoreApplication::processEvents();
  CMainFrame& frame = *app.GetMainFrame();
  ASSERT_TRUE(frame.GetRouter().IsCommandEnabled(kIdFilePrintPreview));
  frame.SetStatusCoordinates(kViewOpeningSection, CPoint2D(1.5, 2.5));
  ASSERT_TRUE(Run(kIdFilePrintPreview));
  CPrintPreview* preview = app.GetPrinting()->GetPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(frame.IsInPrintPreview());
  EXPECT_FALSE(preview->HasPageButtons()) << "a drawing has one page";
  EXPECT_TRUE(app.GetPrinting()->Manager().GetPageSetupData().preview_shown);
  QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.GetPrinting()->GetPreview(), nullptr);
  EXPECT_FALSE(frame.IsInPrintPreview());
}

}  // namespace
