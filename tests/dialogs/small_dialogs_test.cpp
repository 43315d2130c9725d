/*
 * Drives the warning and welcome dialogs without a user. The modal tests queue steps on a scripted
 * runner and put it into a scoped dialog environment; when the code under test then runs a dialog
 * modally, the next step clicks or types in it, and the call returns what the user's choice would
 * give. A step therefore has to be queued before the call that opens its dialog. The last test
 * shows the welcome dialog without a modal run and examines a grabbed picture together with the
 * title's layout.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/document_progress.h"
#include "dialogs/warning_dialog.h"
#include "dialogs/welcome_dialog.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/help_requests.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/command_table.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/markup_static.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// Two steps serve two warnings in turn. Only the first ticks the box, so the first call returns
// true and the second false, which also shows that the tick does not carry over to the next
// warning.
TEST(WarningDialog, TheTickIsReadAfterOkAndF1OpensTheWarningsTopic) {
  CHelpRequests help;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  runner.Then([](QDialog& dialog) {
    auto& warning = static_cast<CWarningDialog&>(dialog);
    EXPECT_EQ(warning.windowTitle(), "Warning");
    EXPECT_EQ(warning.Message()->text(), "The tunnel is inclined.");
    // A failed ASSERT here leaves only this lambda, not the test; the clicks below are then
    // skipped.
    ASSERT_TRUE(MakeActive(warning));
    QTest::keyClick(&warning, Qt::Key_F1);
    QTest::mouseClick(warning.DoNotShowBox(), Qt::LeftButton);
    QTest::mouseClick(warning.OkButton(), Qt::LeftButton);
  });
  runner.Then([](QDialog& dialog) {
    QTest::mouseClick(static_cast<CWarningDialog&>(dialog).OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(ShowDocumentWarning("The tunnel is inclined.", 10062));
  EXPECT_FALSE(ShowDocumentWarning("Another warning", 0));
  // F1 is pressed in the first warning only, so exactly one request is expected, with the id given
  // to that call.
  EXPECT_EQ(help.help_ids, std::vector<int>{10062});
  EXPECT_TRUE(runner.AllStepsUsed());
}

// A warning written with its own line breaks keeps them and no others: the
// label is as wide as its widest line, so wrapping the text at the label's
// width gives as many lines as the text has.
TEST(WarningDialog, ALineBrokenMessageIsShownAsWritten) {
  const QString text =
      "Elevation option for water pressure, in Joint Properties\n"
      "should only be used for horizontal tunnels\n(ie. with plunge = zero)";
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  runner.Then([&](QDialog& dialog) {
    auto& warning = static_cast<CWarningDialog&>(dialog);
    ASSERT_TRUE(MakeActive(warning));
    const QLabel& label = *warning.Message();
    // The label's own font is needed, since heights and widths measured in another font would not
    // tell how the label breaks its lines.
    const QFontMetrics metrics(label.font());
    const int width = label.contentsRect().width();
    // The text has two breaks, so three lines. If the label were narrower than its widest line,
    // that line would wrap and this height would be at least four lines against three in the
    // unwrapped measure below.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
    const QRect as_written = metrics.boundingRect(QRect(0, 0, 100000, 10000), Qt::AlignLeft, text);
    EXPECT_EQ(wrapped.height(), as_written.height()) << "label " << width << " px wide";
    EXPECT_GE(width, as_written.width());
    GrabPicture(warning, "warning_dialog_line_breaks.png");
    QTest::mouseClick(warning.OkButton(), Qt::LeftButton);
  });
  ShowDocumentWarning(text.toStdString(), 0);
  EXPECT_TRUE(runner.AllStepsUsed());
}

TEST(WelcomeDialog, EachWayOutGivesItsChoiceAndKeepsTheTick) {
  const struct {
    const char* name;
    const char* press;  // a button's caption, or "Escape"
    bool tick;
    int result;
    bool movie, help_topic;
  } rows[] = {
      {"movie", "Watch the Movie", false, QDialog::Accepted, true, false},
      {"help topic, ticked", "Show the Help Topic", true, QDialog::Accepted, false, true},
      {"Escape, ticked", "Escape", true, QDialog::Rejected, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CScriptedModalRunner runner;
    CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
    // A new dialog for each row starts without the previous row's tick or choice.
    CWelcomeDialog welcome;
    runner.Then([&](QDialog&) {
      if (row.tick) QTest::mouseClick(welcome.DoNotShowBox(), Qt::LeftButton);
      // The QString makes this a comparison of text; two plain char pointers would be compared by
      // address.
      if (QString(row.press) == "Escape") {
        QTest::keyClick(&welcome, Qt::Key_Escape);
        return;
      }
      // Every other caption falls to the help topic button, so the caption check below is what
      // catches a misspelt row.
      CFlatButton* button = QString(row.press) == "Watch the Movie" ? welcome.MovieButton() : welcome.HelpTopicButton();
      EXPECT_EQ(button->text(), row.press);
      QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(RunModal(welcome), row.result);
    EXPECT_EQ(welcome.GetDoNotShow(), row.tick);
    EXPECT_EQ(welcome.GetWatchMovie(), row.movie);
    EXPECT_EQ(welcome.GetShowHelpTopic(), row.help_topic);
  }
}

TEST(WelcomeDialog, ShowsTheColouredTitleBesideThePicture) {
  CCommandTable commands;
  commands.Add({CWelcomeDialog::kHelpTopicsCommand, "&Help Topics", QKeySequence(), "List Help topics", "Help Topics", ""});
  // A solid blue icon makes the pixel read from the button at the end traceable to this command.
  commands.GetAction(CWelcomeDialog::kHelpTopicsCommand)->setIcon(SolidIcon(Qt::blue));
  CWelcomeDialog welcome(nullptr, &commands);
  welcome.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&welcome));
  EXPECT_EQ(welcome.windowTitle(), "Welcome to Teskra 3.0");
  EXPECT_TRUE(welcome.MovieButton()->isDefault());
  const QImage picture = GrabPicture(welcome, "welcome_dialog.png");
  // Somewhere in the title's box the purple of its markup shows.
  const QRect title(welcome.Title()->mapTo(&welcome, QPoint(0, 0)), welcome.Title()->size());
  // One matching pixel is enough, and the search stops there. Glyph edges blend into the
  // background, so the tolerance of 12 and the scan of the whole box avoid depending on an exact
  // glyph position.
  bool purple = false;
  for (int y = title.top(); y <= title.bottom() && !purple; ++y) {
    for (int x = title.left(); x <= title.right() && !purple; ++x) {
      purple = NearColour(picture.pixel(x, y), QColor(165, 123, 247), 12);
    }
  }
  EXPECT_TRUE(purple);
  // The title is one bold run of 32 points: the markup's tags are not shown.
  const auto title_runs = welcome.Title()->Layout(*welcome.Title(), 0);
  // Asserted rather than expected because the lines below index the first run.
  ASSERT_EQ(title_runs.size(), 1u);
  EXPECT_EQ(title_runs[0].text, "Teskra 3.0");
  EXPECT_TRUE(title_runs[0].font.bold());
  EXPECT_EQ(title_runs[0].colour, MakeColour(165, 123, 247));
  // "<size=32>" asks for a cell height of 32 points: 32 * dpi / 72 pixels.
  const int cell = QFontMetrics(title_runs[0].font, welcome.Title()).height();
  // At 96 dpi the target is 32 * 96 / 72 = 42.67 pixels. The height is a whole number, so the
  // tolerance of 1.5 accepts 42, 43 or 44.
  EXPECT_NEAR(cell, 32.0 * welcome.Title()->logicalDpiY() / 72.0, 1.5);
  EXPECT_TRUE(NearColour(picture.pixel(title.right() - 2, title.top() + 1), Qt::white, 0)) << "the white panel";
  EXPECT_LT(qGray(picture.pixel(5, 5)), 110) << "the dark picture down the left";
  const QPoint help = welcome.HelpTopicButton()->mapTo(&welcome, QPoint(3 + 8, welcome.HelpTopicButton()->height() / 2));
  EXPECT_EQ(QColor(picture.pixel(help)), QColor(Qt::blue)) << "the command's icon";
  EXPECT_EQ(welcome.HelpTopicButton()->toolTip(), "List Help topics");
  EXPECT_EQ(welcome.MovieButton()->toolTip(), "Animate the Tunnel and the Wedges") << "a command the table lacks";
}

}  // namespace
