// Texts as the user reads them on the screen, whole and true: number fields
// opened on long values, the side bar's lists and the About box's contact
// lines. Each was once shown cut or misleading: the last digits of a number
// instead of its start, the start of a number in exponent form without its
// exponent, "Perimeter Wedge" for "Perimeter Wedges", a "Web site:" with
// nothing after it.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "app/dock_form.h"
#include "dialogs/about_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "dialogs/technical_support_dialog.h"
#include "document/model_content.h"
#include "document/model_file.h"
#include "tests/app/input_data_rollup_opener.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/printf_numbers.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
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

// Input Data opened on numbers longer than its fields: each field shows the
// value rounded to the digits that fit ("%.*g", with an exponent only where
// %g writes one; the plunge 1.2345678901234e-05 once read "1.2345678901", as
// if it were 1.23 degrees), the whole value in its tip where it shows fewer
// digits, and OK without an edit keeps each value to the last bit, as the
// saved model shows. (123456789012345 is above every field's range here; the
// rock's unit weight takes a 15-digit number of its range in its place.)
TEST_F(ShownTextsFrameTest, InputDataFieldsShowTheirNumbersRoundedAndKeepThemExactly) {
  const struct {
    const char* name;
    int id;
    double value;
    double (*saved)(const CModelContent&);
  } fields[] = {
      {"Plunge", 16457, 1.2345678901234e-05,
       [](const CModelContent& model) { return model.project_settings.GetPlunge(); }},
      {"Design Factor of Safety", kDesignFactorEdit, 1.23456789012345,
       [](const CModelContent& model) { return model.project_settings.GetDesignFactorOfSafety(); }},
      {"Seismic coefficient", 16278, -1e-300,
       [](const CModelContent& model) { return model.seismic.GetCoefficient(); }},
      {"Rock", 16460, 123456789.012345,
       [](const CModelContent& model) { return model.project_settings.GetRockUnitWeight(); }},
  };
  CModelContent& content = document->GetContent();
  content.project_settings.SetPlunge(fields[0].value);
  content.project_settings.SetDesignFactorOfSafety(fields[1].value);
  content.seismic.SetEnabled(true);
  content.seismic.SetCoefficient(fields[2].value);
  content.project_settings.SetRockUnitWeight(fields[3].value);

  ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Input Data..."));
  auto* rollup = dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
  ASSERT_NE(rollup, nullptr);
  QTabBar* tabs = rollup->GetTabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(CInputDataRollup::kGeneralPage).center());
  Settle();
  for (const auto& field : fields) {
    SCOPED_TRACE(field.name);
    auto* edit = qobject_cast<QLineEdit*>(FindControl(rollup, field.id));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    const std::string shown = edit->text().toStdString();
    const int digits = DigitsOf(shown, field.value);
    ASSERT_GT(digits, 0) << shown << " is no %g text of the value";
    EXPECT_EQ(std::strtod(shown.c_str(), nullptr), Rounded(field.value, digits)) << shown;
    EXPECT_EQ(VisibleText(*edit).toStdString(), shown) << "the whole text shows";
    const std::string whole = PrintfG(field.value, 15);
    EXPECT_EQ(HoverTip(*edit, edit->rect().center()).toStdString(), shown == whole ? "" : whole);
  }
  GrabPicture(*rollup, "input_data_long_numbers.png");
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  Settle();
  EXPECT_TRUE(prompts.MessageTexts().empty());

  const teskra::platform::TempFolder folder;
  const std::filesystem::path saved = folder.path() / "long numbers.tkx";
  prompts.AnswerFile(saved.string(), 0);
  ASSERT_TRUE(ChooseFromMenu("&File", "Save &As..."));
  CModelFile file;
  ASSERT_TRUE(file.Read(saved));
  for (const auto& field : fields) {
    SCOPED_TRACE(field.name);
    EXPECT_EQ(field.saved(file.m_content), field.value);
  }
}

}  // namespace
