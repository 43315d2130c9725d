// Texts as the user reads them on the screen, whole and true: a number field
// opened on a long value, the side bar's lists and the About box's contact
// lines. Each was once shown cut or misleading: the last digits of a number
// instead of its start, "Perimeter Wedge" for "Perimeter Wedges", a
// "Web site:" with nothing after it.

#include <functional>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/dock_form.h"
#include "dialogs/about_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "dialogs/technical_support_dialog.h"
#include "tests/app/input_data_rollup_opener.h"
#include "tests/app/started_program.h"
#include "widgets/control_id.h"
#include "widgets/whole_text.h"

namespace {

constexpr int kDesignFactorEdit = 16546;

// The part of the edit's text that shows between its left and right edges.
QString VisibleText(QLineEdit& edit) {
  const QRect inside = edit.contentsRect();
  const int middle = inside.center().y();
  const int first = edit.cursorPositionAt(QPoint(inside.left() + 2, middle));
  const int end = edit.cursorPositionAt(QPoint(inside.right() - 2, middle));
  return edit.text().mid(first, end - first);
}

// What the closed combo box shows: its text, or the text marked as cut.
QString ShownComboText(const QComboBox& combo) {
  return IsComboTextCut(combo) ? "cut: " + combo.currentText() : combo.currentText();
}

// The program started without a model, as from the desktop's menu, the
// welcome dialog closed; then the horseshoe example opened by File > Open.
class ShownTextsFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.InitInstance({}));
    main = app.GetMainFrame();
    main->resize(1200, 900);
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    Settle();
    document = OpenFromFileMenu(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString());
    ASSERT_NE(document, nullptr);
    Settle();
  }

  CTeskraDoc* document = nullptr;
};

TEST_F(ShownTextsFrameTest, TextsShowWholeAndTrue) {
  document->GetContent().project_settings.SetDesignFactorOfSafety(1.23456789012345);
  CDockForm* side_bar = main->GetDockForm();
  ASSERT_NE(side_bar, nullptr);
  const struct {
    const char* name;
    std::function<QString()> read;
    QString shown;
    bool whole;  // the text shown is all of `shown`; else it starts with it
  } rows[] = {
      {"Input Data's design factor of safety shows the start of its number",
       [this] {
         CInputDataRollup* rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kGeneralPage);
         if (rollup == nullptr) return QString("no roll-up");
         auto* edit = qobject_cast<QLineEdit*>(FindControl(rollup, kDesignFactorEdit));
         return edit == nullptr ? QString("no field") : VisibleText(*edit);
       },
       "1.2345",
       false},
      {"the side bar's Wedge Visibility list",
       [side_bar] {
         auto* list = qobject_cast<QComboBox*>(side_bar->GetControl(CDockForm::kWedgeVisibilityList));
         return list == nullptr ? QString("no list") : ShownComboText(*list);
       },
       "Perimeter Wedges",
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString shown = row.read();
    if (row.whole) {
      EXPECT_EQ(shown, row.shown);
    } else {
      EXPECT_TRUE(shown.startsWith(row.shown)) << shown.toStdString();
    }
  }
}

// Help > About: the support mailbox is the one the Technical Support dialog
// writes to, and without a home page the "Web site:" line is left out.
TEST_F(ShownTextsFrameTest, AboutShowsTheSupportMailboxAndNoEmptyWebSiteLine) {
  bool shown = false;
  dialogs.Then([&shown](QDialog& dialog) {
    auto* about = dynamic_cast<CAboutDialog*>(&dialog);
    ASSERT_NE(about, nullptr);
    shown = true;
    EXPECT_FALSE(about->WebLine()->isVisible());
    ASSERT_TRUE(about->MailLink()->isVisible());
    EXPECT_TRUE(about->MailLink()->text().contains(CTechnicalSupportDialog::kSupportAddress))
        << about->MailLink()->text().toStdString();
    dialog.reject();
  });
  ASSERT_TRUE(ChooseFromMenu("&Help", "&About Teskra..."));
  EXPECT_TRUE(shown);
}

}  // namespace
