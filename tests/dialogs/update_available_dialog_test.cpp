/*
 * Opens the update dialog once and checks its controls, its first state and how it answers the
 * history link and the days spin. The callback handed to the dialog writes addresses into a local
 * list, so no browser is started. The order matters: the picture and the first state are taken
 * before the link and the spin button are used.
 */
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "dialogs/update_available_dialog.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/control_id.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// What the user sees when an update is offered: the three choices with the
// days between 1 and 60, the history link, and no installer note.
TEST(UpdateAvailableDialog, ShowsTheChoicesAndOpensTheHistoryPage) {
  // Declared before the dialog because the callback holds a reference to it.
  std::vector<std::string> opened;
  CUpdateAvailableDialog dialog("https://updates.example/teskra/history.html",
                                [&](const std::string& address) { opened.push_back(address); });
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QImage picture = GrabPicture(dialog, "update_available_dialog.png");

  EXPECT_EQ(dialog.GetTemplateId(), 10007);
  EXPECT_EQ(dialog.windowTitle(), "Free Update Available !");
  EXPECT_EQ(FindControl(&dialog, 16202), dialog.InstallButton());
  EXPECT_EQ(FindControl(&dialog, 16233), dialog.NotifyButton());
  EXPECT_EQ(FindControl(&dialog, 16200), dialog.NeverButton());
  EXPECT_EQ(FindControl(&dialog, 16285), dialog.DaysEdit());
  EXPECT_TRUE(dialog.InstallButton()->isChecked());
  EXPECT_EQ(dialog.DaysEdit()->text(), "1");
  EXPECT_EQ(dialog.DaysSpin()->GetMinimum(), 1);
  EXPECT_EQ(dialog.DaysSpin()->GetMaximum(), 60);
  EXPECT_FALSE(dialog.ImportantNote()->isVisible());
  EXPECT_TRUE(dialog.HistoryLink()->isVisible());

  // The link shows as link text: some pixel in its box is blue-ish.
  const QRect link(dialog.HistoryLink()->mapTo(&dialog, QPoint(0, 0)), dialog.HistoryLink()->size());
  bool blue = false;
  // QRect's bottom and right are the last row and column inside the box, hence "<=". Both loops
  // end at the first hit.
  for (int y = link.top(); y <= link.bottom() && !blue; ++y) {
    for (int x = link.left(); x <= link.right() && !blue; ++x) {
      const QColor colour = picture.pixel(x, y);
      // White fails on its red of 255 and black on its blue of 0, so neither background nor plain
      // text counts.
      blue = colour.blue() > 150 && colour.red() < 100;
    }
  }
  EXPECT_TRUE(blue);

  // The signal's own text is "history", yet the address opened must be the one given to the
  // constructor.
  emit dialog.HistoryLink()->linkActivated("history");
  EXPECT_EQ(opened, std::vector<std::string>{"https://updates.example/teskra/history.html"});

  // One step up from 1 gives 2, and changing the days also moves the choice from installing to
  // being notified.
  QTest::mouseClick(dialog.DaysSpin()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.DaysEdit()->text(), "2");
  EXPECT_TRUE(dialog.NotifyButton()->isChecked());
  EXPECT_FALSE(dialog.InstallButton()->isChecked());
}

}  // namespace
