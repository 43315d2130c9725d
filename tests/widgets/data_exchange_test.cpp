/*
 * Exercises the exchange between numeric edits and doubles in both directions: a value is loaded
 * into its edit as text, then the text is read, checked and stored. Two tests run a small dialog
 * modally, with a scripted runner playing the user's steps while it is open and recorded prompts
 * taking the place of message boxes. Two more call the exchange functions directly on a plain
 * form, and the last checks single values against a range written in a title. The scoped
 * environment is set up before a dialog runs, so that its messages and its modal loop reach those
 * recorders.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/recording_prompts.h"
#include "tests/widgets/active_window.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/tips_dialog.h"
#include "widgets/whole_text.h"

namespace {

using teskra::platform::MessageAnswer;
using teskra::platform::MessageIcon;
using teskra::platform::RecordingPrompts;

// A bolt dialog as the input dialogs are built: an edit per value, its range
// in its label, OK and Cancel.
class CBoltLengthDialog : public CTipsDialog {
 public:
  CBoltLengthDialog() : CTipsDialog(4711) {
    auto* layout = new QVBoxLayout(this);
    // The loop runs over the addresses of the edit pointers, so that it can both create each edit
    // and store it in its member.
    for (QLineEdit** edit : {&length_edit, &spacing_edit, &hidden_edit, &after_edit}) {
      *edit = new QLineEdit(this);
      layout->addWidget(*edit);
    }
    // Disabled from the start: this field shows what OK does with a bad text that the user has no
    // means of correcting.
    spacing_edit->setEnabled(false);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CBoltLengthDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBoltLengthDialog::reject);
  }

  QPushButton* Ok() const { return buttons->button(QDialogButtonBox::Ok); }

  double length = 2.5;
  double spacing = 4.0;
  double hidden = 1.0;
  double after = 1.0;
  QLineEdit* length_edit = nullptr;
  QLineEdit* spacing_edit = nullptr;
  QLineEdit* hidden_edit = nullptr;
  QLineEdit* after_edit = nullptr;
  QDialogButtonBox* buttons = nullptr;

 protected:
  // One function serves loading and saving; the exchange knows the direction. The && chain stops
  // at the first refused field, so the fields before it are already stored and those after it keep
  // their values. The order here must therefore match the order in which the user should be asked
  // to correct the fields.
  bool DoDataExchange(CDataExchange& exchange) override {
    return DDX_DoubleInRange(exchange, length_edit, length, "Bolt length (0,inf)") &&
           DDX_DoubleInRange(exchange, spacing_edit, spacing, "Spacing (0,inf)") &&
           DDX_DoubleInRange(exchange, hidden_edit, hidden, "Hidden (0,inf)") &&
           DDX_DoubleInRange(exchange, after_edit, after, nullptr);
  }
};

// Selects the old text first so that the typed keys replace it, and sends real key events instead
// of setting the text.
void TypeInto(QLineEdit* edit, const char* text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

TEST(DataExchange, RefusedValuesKeepTheDialogOpenWithTheFocusInTheField) {
  RecordingPrompts prompts;
  // One answer is queued for each of the two refusals below; a further message would show up in
  // unscripted_count() at the end.
  prompts.AnswerMessage(MessageAnswer::Ok);
  prompts.AnswerMessage(MessageAnswer::Ok);
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
  CBoltLengthDialog dialog;

  // The step is only stored here. It runs inside RunModal() below, and a failed ASSERT in it
  // leaves the step, not the whole test.
  runner.Then([&](QDialog&) {
    ASSERT_TRUE(MakeActive(dialog));
    // Loaded when shown, with 15 digits.
    EXPECT_EQ(dialog.length_edit->text(), "2.5");
    EXPECT_EQ(dialog.spacing_edit->text(), "4");
    dialog.spacing_edit->setText("abc");  // disabled: the user cannot mend it
    dialog.hidden_edit->hide();
    // -5 lies outside (0,inf), so it would be refused if the field were visible.
    dialog.hidden_edit->setText("-5");
    dialog.after_edit->setText("9");

    // Puts the focus in another field first; otherwise the later check could not show that the
    // refusal brought it back.
    dialog.after_edit->setFocus();
    // 0 is the excluded end of (0,inf), the nearest value that must be refused.
    TypeInto(dialog.length_edit, "0");
    QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), 1u);
    EXPECT_EQ(prompts.MessageTexts()[0], "Bolt length is out of range. The value should be greater than 0");
    EXPECT_EQ(prompts.records()[0].message.icon, MessageIcon::Warning);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.length_edit);
    EXPECT_EQ(dialog.length_edit->selectedText(), "0") << "ready to be typed over";
    EXPECT_EQ(dialog.length, 2.5);
    EXPECT_EQ(dialog.after, 1.0) << "fields after the refused one are not read";

    TypeInto(dialog.length_edit, "nan");
    QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), 2u);
    EXPECT_EQ(prompts.MessageTexts()[1], "Please enter a number.");
    EXPECT_EQ(prompts.records()[1].message.icon, MessageIcon::Warning);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.length, 2.5);

    // Blanks around the number are accepted, and 3.75 is in range, so this third OK closes the
    // dialog.
    TypeInto(dialog.length_edit, " 3.75 ");
    QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(prompts.MessageTexts().size(), 2u) << "the disabled and the hidden field pass silently";
  EXPECT_EQ(dialog.length, 3.75);
  EXPECT_EQ(dialog.spacing, 4.0) << "a disabled field that is no number keeps its value";
  EXPECT_EQ(dialog.hidden, -5.0) << "a hidden field's number is taken without its range";
  EXPECT_EQ(dialog.after, 9.0);
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

// A text left as it was loaded keeps the value to the last digit, though
// the edit shows 15: OK on 0.1 + 0.2 (shown "0.3") keeps 0.30000000000000004,
// as the model file writes and reads it. A different text ("0.30") is read as
// typed.
TEST(DataExchange, TextsLeftAsShownKeepTheirValuesExactly) {
  RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
  CBoltLengthDialog dialog;
  const double sum = 0.1 + 0.2;
  dialog.length = sum;
  dialog.after = sum;
  runner.Then([&](QDialog&) {
    ASSERT_TRUE(MakeActive(dialog));
    EXPECT_EQ(dialog.length_edit->text(), "0.3");
    TypeInto(dialog.after_edit, "0.30");
    QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_EQ(dialog.length, sum);
  // Makes sure that the two doubles differ; were they equal, the check on length would pass even
  // if the text had been read.
  EXPECT_NE(sum, 0.3);
  EXPECT_EQ(dialog.after, 0.3);
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

TEST(DataExchange, SideBarEditsAreReadWhileTyping) {
  // The side bar reads its edits on a timer while the user types: no message
  // ever, and nothing stored from a half-typed value.
  const struct {
    const char* typed;
    bool passes;
    // What the variable holds afterwards. The refused rows have 7.0, the value it is given before
    // each exchange, to show that nothing was stored.
    double value;
    // The edit's text after reading. An accepted ".5" is rewritten as "0.5", a lone "-" counts as
    // 0 but stays as typed, and refused texts are left for the user to finish.
    const char* shown;
  } rows[] = {
      {"45", true, 45.0, "45"},   {".5", true, 0.5, "0.5"}, {"-", true, 0.0, "-"},   {"-12.5", true, -12.5, "-12.5"},
      {"", false, 7.0, ""},       {"12.", false, 7.0, "12."}, {".", false, 7.0, "."}, {"12abc", false, 7.0, "12abc"},
      {"-0", false, 7.0, "-0"},   {"inf", false, 7.0, "inf"},
  };
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts);
  QWidget form;
  auto* edit = new QLineEdit(&form);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    edit->setText(row.typed);
    double value = 7.0;
    // The second argument chooses the direction: true reads the edit into the value, false writes
    // the value into the edit.
    CDataExchange exchange(&form, true);
    EXPECT_EQ(DDX_EditDouble(exchange, edit, value), row.passes);
    EXPECT_EQ(exchange.Failed(), !row.passes);
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(edit->text(), row.shown);
  }
  EXPECT_TRUE(prompts.records().empty());

  // With room for them, one third shows fifteen digits.
  double value = 1.0 / 3.0;
  edit->setFixedWidth(LineEditWidthForText(*edit, "0.333333333333333"));
  CDataExchange loading(&form, false);
  EXPECT_TRUE(DDX_EditDouble(loading, edit, value));
  EXPECT_EQ(edit->text(), "0.333333333333333");
  // The text "garbage" would be refused by an ordinary saving exchange, so passing here means that
  // the edit was not read at all.
  CDataExchange without_window(nullptr, true);
  edit->setText("garbage");
  EXPECT_TRUE(DDX_EditDouble(without_window, edit, value)) << "an exchange without a window does nothing";
}

// A third in a field too narrow for its fifteen digits shows fewer; saved
// untouched, it keeps the value to the last bit through either exchange of
// a numeric field, and once typed over the text is read. The side bar's
// exchange used to read back the rounded text.
TEST(DataExchange, AnUntouchedNarrowFieldKeepsTheExactValue) {
  using Exchange = bool (*)(CDataExchange&, QLineEdit*, double&);
  const struct {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing; it lets one
    // loop run both exchanges through the same steps.
    Exchange exchange;
  } rows[] = {
      {"a dialog's field",
       [](CDataExchange& exchange, QLineEdit* edit, double& value) {
         // The range is open at both ends, so that no value can be refused and only the rounding
         // is tested.
         return DDX_DoubleInRange(exchange, edit, value, "Offset (-inf,inf)");
       }},
      {"a side-bar field",
       [](CDataExchange& exchange, QLineEdit* edit, double& value) { return DDX_EditDouble(exchange, edit, value); }},
  };
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts);
  QWidget form;
  auto* edit = new QLineEdit(&form);
  edit->setFixedWidth(LineEditWidthForText(*edit, "0.33333"));
  const double third = 1.0 / 3.0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    double value = third;
    CDataExchange loading(&form, false);
    EXPECT_TRUE(row.exchange(loading, edit, value));
    // "0.333333333333333" has 17 characters, two for "0." and fifteen digits; anything shorter
    // proves that the field cut digits off.
    ASSERT_LT(edit->text().size(), 17) << edit->text().toStdString();
    ASSERT_NE(edit->text().toDouble(), third) << "the field shows the value rounded";
    // Clearing the variable, and saving through a new exchange object, leaves neither of them as a
    // source for the exact third: it has to be remembered with the field since loading.
    value = 0.0;
    CDataExchange saving(&form, true);
    EXPECT_TRUE(row.exchange(saving, edit, value));
    EXPECT_EQ(value, third) << "kept to the last bit";
    edit->setText("0.25");
    CDataExchange typed(&form, true);
    EXPECT_TRUE(row.exchange(typed, edit, value));
    EXPECT_EQ(value, 0.25);
  }
  EXPECT_TRUE(prompts.records().empty());
}

TEST(DataExchange, GridCellsAreCheckedAgainstTheirColumnTitle) {
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts);
  // Square brackets include the ends of the range. The last argument decides whether a refusal is
  // also shown to the user; the result is the same either way.
  EXPECT_TRUE(CheckDoubleRange(30.0, "Friction Angle [0,90]", true));
  EXPECT_FALSE(CheckDoubleRange(95.0, "Friction Angle [0,90]", false));
  EXPECT_TRUE(prompts.records().empty()) << "without show nothing is said";
  EXPECT_FALSE(CheckDoubleRange(95.0, "Friction Angle [0,90]", true));
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records()[0].message.text, "Friction Angle is out of range. The valid value range is [0,90].");
  EXPECT_EQ(prompts.records()[0].message.icon, MessageIcon::None);
}

}  // namespace
