#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "app/dock_form.h"
#include "document/scene/wedges_entity.h"
#include "tests/app/main_frame_fixture.h"
#include "platform/recording_prompts.h"
#include "tests/document/edited_square_example.h"
#include "tests/platform/temp_folder.h"
#include "views/info_viewer.h"
#include "views/text_edit_lines.h"
#include "views/views_registration.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/printable_rich_edit.h"

namespace {

// A factor of safety as the report prints it, with the number of decimals
// it was printed with (a wedge that cannot slide prints a word instead).
struct PrintedFactor {
  double value;
  int decimals;
};

std::vector<PrintedFactor> FactorsInReport(const QString& report) {
  // A wedge's line, not the project's "Design Factor of Safety".
  static const std::regex line("(?:^|\\n)[ \\t]*Factor of Safety: ([0-9]+)\\.?([0-9]*)");
  std::vector<PrintedFactor> factors;
  const std::string text = report.toStdString();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
    const std::string whole = (*it)[1].str();
    const std::string fraction = (*it)[2].str();
    factors.push_back({std::stod(whole + "." + (fraction.empty() ? "0" : fraction)),
                       static_cast<int>(fraction.size())});
  }
  return factors;
}

// The factors of safety of every formed wedge, slot by slot, of the square
// example read from a copy of its file whose joint 2 has the dip: the
// document computes them on its own, without a window or the side bar.
std::vector<double> FormedFactorsWithJoint2Dip(const std::string& dip) {
  return ReadSquareExampleWithJoint2Dip(dip, [](const CTeskraDoc& document) {
    std::vector<double> factors;
    const CEnt_Wedges* wedges = document.GetWedges();
    for (int slot = 0; slot <= wedges->GetLastWedgeIndex(); ++slot) {
      const double fs = wedges->GetWedgeResult(slot).factor_of_safety;
      if (wedges->GetWedge(slot)->IsFormed() && fs != DBL_MAX) factors.push_back(fs);
    }
    return factors;
  });
}

// The real report view in a window of the main frame, beside the side bar.
class ReportViewTest : public testing::Test, public MainFrameFixture {
 protected:
  ReportViewTest() : MainFrameFixture({}, [](CAppRegistry& r) { RegisterViews(r); }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    frame = OpenFrame(kViewInfoViewer);
    ASSERT_NE(frame, nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    view = dynamic_cast<CInfoViewer*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr) << "the report placeholder was replaced";
  }

  QString ReportText() const { return view->GetRichEdit()->toPlainText(); }

  CUniversalFrame* frame = nullptr;
  CInfoViewer* view = nullptr;
};

}  // namespace

// The side bar's dip reaches the report: a second after "60" is typed into
// joint 2's dip, every factor of safety the report prints is the one the
// document computes for a model file with that dip (to the printed
// decimals), they are not those of before, and the line at the top stays.
TEST_F(ReportViewTest, ATypedDipReachesTheReportsFactorsOfSafety) {
  EXPECT_EQ(frame->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - " + view->GetTitle());
  const std::vector<PrintedFactor> before = FactorsInReport(ReportText());
  ASSERT_FALSE(before.empty()) << ReportText().toStdString();
  // A new report window opens at the report's title.
  EXPECT_EQ(view->GetRichEdit()->verticalScrollBar()->value(), 0);
  EXPECT_EQ(FirstVisibleLine(*view->GetRichEdit()), 0);
  ScrollToLine(*view->GetRichEdit(), 12);

  QLineEdit* dip = main->GetDockForm()->GetInputEdit(CDockForm::kDip2);
  dip->setFocus();
  dip->selectAll();
  QTest::keyClicks(dip, "60");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !main->GetDockForm()->GetApplyTimer().isActive(); }, 3000));

  const std::vector<PrintedFactor> after = FactorsInReport(ReportText());
  const std::vector<double> expected = FormedFactorsWithJoint2Dip("60");
  ASSERT_EQ(after.size(), expected.size()) << ReportText().toStdString();
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(after[i].decimals, 2);
    // Rounded to the printed decimals: within half a unit of the last one.
    EXPECT_LE(std::abs(after[i].value - expected[i]), 0.5 * std::pow(10.0, -after[i].decimals) + 1e-12);
  }
  bool any_changed = after.size() != before.size();
  for (std::size_t i = 0; i < std::min(after.size(), before.size()); ++i)
    any_changed = any_changed || after[i].value != before[i].value;
  EXPECT_TRUE(any_changed);
  EXPECT_EQ(FirstVisibleLine(*view->GetRichEdit()), 12);
}

// The side bar's report buttons reach the report view: Copy puts the whole
// report on the clipboard, Save Text writes it under the chosen name; the
// filter buttons stay greyed while no one handles their commands.
TEST_F(ReportViewTest, SideBarButtonsReachTheReport) {
  main->GetRouter().RunUpdatePass();
  CDockForm* form = main->GetDockForm();
  CFlatButton* copy = form->GetPanelButton(16240);
  CFlatButton* save_text = form->GetPanelButton(16238);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(save_text, nullptr);
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_TRUE(save_text->isEnabled());
  EXPECT_TRUE(form->GetPanelButton(16556)->isEnabled());
  EXPECT_FALSE(form->GetPanelButton(16044)->isEnabled());

  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ReportText());
  EXPECT_FALSE(view->GetRichEdit()->textCursor().hasSelection());

  teskra::platform::TempFolder folder;
  const std::filesystem::path target = folder.path() / "square report.txt";
  teskra::platform::RecordingPrompts dialog_prompts;
  CScopedDialogEnvironment environment(&dialog_prompts);
  dialog_prompts.AnswerFile(target.string());
  QTest::mouseClick(save_text, Qt::LeftButton);
  std::ifstream written(target, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text, ReportText().toStdString());
  ASSERT_EQ(dialog_prompts.records().size(), 1u);
  EXPECT_EQ(std::filesystem::path(dialog_prompts.records()[0].file.file_name).filename(),
            "tunnel_square_three_joints.txt");
}

// A right click in the report opens its menu at the cursor with the report's
// commands; choosing Copy there copies the whole report as the command does.
TEST_F(ReportViewTest, ContextMenuRunsTheReportsCommands) {
  main->GetRouter().RunUpdatePass();
  QStringList texts;
  bool copied = false;
  QTimer::singleShot(0, [&] {
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) texts << action->text();
    QGuiApplication::clipboard()->clear();
    for (QAction* action : menu->actions())
      if (action->text() == "&Copy") action->trigger();
    copied = QGuiApplication::clipboard()->text() == ReportText();
    menu->close();
  });
  QWidget* text_area = view->GetRichEdit()->viewport();
  const QPoint at(40, 40);
  QContextMenuEvent right(QContextMenuEvent::Mouse, at, text_area->mapToGlobal(at));
  QCoreApplication::sendEvent(text_area, &right);
  EXPECT_EQ(texts, QStringList({"&Copy", "&Save as .rtf file...", "Save as .txt file...",
                                "Filter Infoviewer Information...", "Filter Wedge Information...", "&Close Menu"}));
  EXPECT_TRUE(copied);
}

// Ctrl+C in the report copies as the Copy command does: the whole report when
// nothing is selected, else the selection.
TEST_F(ReportViewTest, CtrlCCopiesLikeTheCopyCommand) {
  main->activateWindow();
  QWidget* text_area = view->GetRichEdit();
  text_area->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return text_area->hasFocus(); }, 2000));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(text_area, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ReportText());

  QTextCursor cursor(view->GetRichEdit()->document());
  const int start = static_cast<int>(ReportText().indexOf("Teskra Analysis"));
  cursor.setPosition(start);
  cursor.setPosition(start + 6, QTextCursor::KeepAnchor);
  view->GetRichEdit()->setTextCursor(cursor);
  QTest::keyClick(text_area, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Teskra");
}
