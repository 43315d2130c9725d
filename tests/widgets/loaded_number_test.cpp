// A number loaded into a field too narrow for its 15 digits once showed the
// first characters of its text: 1.2345678901234e-05 read "1.2345678901",
// which an engineer takes for 1.23. The field now shows "%.*g" with as many
// digits as fit, so that the text read is the value rounded, with its
// exponent where %g writes one; the whole value is in its tip, and a field
// the user leaves alone keeps the value to the last bit.

#include <cstdlib>
#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/recording_prompts.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/hover_tip.h"
#include "tests/widgets/printf_numbers.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/tips_dialog.h"
#include "widgets/whole_text.h"

namespace {

// The whole text shows between the edit's left and right edges.
bool ShowsWhole(QLineEdit& edit) {
  const QRect inside = edit.contentsRect();
  const int middle = inside.center().y();
  return edit.cursorPositionAt(QPoint(inside.left() + 1, middle)) == 0 &&
         edit.cursorPositionAt(QPoint(inside.right() - 1, middle)) == edit.text().size();
}

// One number field of a given width, its label without a range, OK.
class CNumberFieldDialog : public CTipsDialog {
 public:
  explicit CNumberFieldDialog(int width) : CTipsDialog(4712) {
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    edit->setFixedWidth(width);
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNumberFieldDialog::accept);
  }

  double value = 0.0;
  QLineEdit* edit = nullptr;
  QPushButton* ok = nullptr;

 protected:
  bool DoDataExchange(CDataExchange& exchange) override {
    return DDX_DoubleInRange(exchange, edit, value, "Offset (-inf,inf)");
  }
};

// Each value in a field of each width: the text shown is "%.*g" of the
// value with the most digits that show whole, 15 at most (one digit when
// even that does not fit), it reads as the value rounded to those digits,
// the tip holds the whole 15-digit value where the field shows fewer, and OK
// without an edit keeps the value exactly.
TEST(LoadedNumber, ShowsTheMostDigitsThatFitAndKeepsTheValue) {
  const double values[] = {1.2345678901234e-05, 1.23456789012345, -1e-300, 123456789012345.0, 0.1 + 0.2, 1.0 / 3.0};
  const int widths[] = {40, 70, 90, 400};
  for (const int width : widths) {
    for (const double value : values) {
      const std::string whole = PrintfG(value, 15);
      SCOPED_TRACE(whole + " in " + std::to_string(width) + " px");
      teskra::platform::RecordingPrompts prompts;
      CScriptedModalRunner runner;
      CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
      CNumberFieldDialog dialog(width);
      dialog.value = value;
      runner.Then([&](QDialog&) {
        ASSERT_TRUE(MakeActive(dialog));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit& edit = *dialog.edit;
        const std::string shown = edit.text().toStdString();
        const int digits = DigitsOf(shown, value);
        ASSERT_GT(digits, 0) << shown << " is no %g text of the value";
        EXPECT_EQ(std::strtod(shown.c_str(), nullptr), Rounded(value, digits)) << shown;
        if (digits > 1) {
          EXPECT_TRUE(ShowsWhole(edit)) << shown;
        }
        // Every longer text would not show whole.
        for (int more = digits + 1; more <= 15; ++more) {
          const QString longer = QString::fromStdString(PrintfG(value, more));
          if (longer.toStdString() != shown) {
            EXPECT_GT(LineEditWidthForText(edit, longer), edit.width()) << more;
          }
        }
        const QString tip = HoverTip(edit, edit.rect().center());
        EXPECT_EQ(tip.toStdString(), shown == whole ? "" : whole);
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
      });
      EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
      EXPECT_EQ(dialog.value, value) << "kept to the last bit";
      EXPECT_TRUE(prompts.MessageTexts().empty());
    }
  }
}

// The narrow field is widened while its number is untouched: it shows more
// digits. Once the user typed there, a resize leaves the typing alone, the
// tip gives way, and OK reads what was typed. A tip of the field's own
// stays its tip.
TEST(LoadedNumber, AnUntouchedFieldFitsAgainWhenResized) {
  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
  const double plunge = 1.2345678901234e-05;
  CNumberFieldDialog dialog(60);
  dialog.value = plunge;
  double typed_value = 0.0;
  runner.Then([&](QDialog&) {
    ASSERT_TRUE(MakeActive(dialog));
    QLineEdit& edit = *dialog.edit;
    const QString narrow = edit.text();
    EXPECT_TRUE(narrow.contains("e-05")) << narrow.toStdString();
    GrabPicture(dialog, "loaded_number_narrow.png");
    edit.setFixedWidth(LineEditWidthForText(edit, "1.2345678901234e-05"));
    QApplication::processEvents();
    EXPECT_EQ(edit.text(), "1.2345678901234e-05");
    EXPECT_EQ(HoverTip(edit, edit.rect().center()), "") << "the whole number shows";
    GrabPicture(dialog, "loaded_number_wide.png");
    edit.setFixedWidth(60);
    QApplication::processEvents();
    EXPECT_EQ(edit.text(), narrow);
    edit.setToolTip("Plunge of the tunnel axis");
    EXPECT_EQ(HoverTip(edit, edit.rect().center()), "Plunge of the tunnel axis");
    edit.setToolTip(QString());

    edit.setFocus();
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "4");
    const QString typed = edit.text();
    edit.setFixedWidth(400);
    QApplication::processEvents();
    EXPECT_EQ(edit.text(), typed) << "typing is the user's";
    EXPECT_EQ(HoverTip(edit, edit.rect().center()), "");
    typed_value = std::strtod(typed.toStdString().c_str(), nullptr);
    QTest::mouseClick(dialog.ok, Qt::LeftButton);
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_NE(typed_value, plunge);
  EXPECT_EQ(dialog.value, typed_value);
}

}  // namespace
