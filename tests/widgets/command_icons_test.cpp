/*
 * Checks how a button takes its icon and tool tip from a command table, and how icons are looked
 * up by command id. Solid-coloured icons let a single pixel of a grabbed picture prove that the
 * right icon was drawn.
 */
#include <QAction>

#include <gtest/gtest.h>

#include "tests/widgets/widget_pictures.h"
#include "widgets/command_icons.h"
#include "widgets/command_table.h"
#include "widgets/flat_button.h"

namespace {

constexpr int kAnimate = 44095;

TEST(CommandIcons, AButtonTakesItsCommandsIconAndText) {
  CCommandTable commands;
  commands.Add({kAnimate, "&Animate", QKeySequence(), "Animate the Tunnel and the Wedges", "Animate", ""});
  commands.GetAction(kAnimate)->setIcon(SolidIcon(Qt::darkGreen));

  CFlatButton button("Watch the Movie");
  button.resize(160, 30);
  SetButtonIconFromCommand(&button, commands, kAnimate, true);
  button.SetAlign(CFlatButton::kIconLeftTextLeft);
  EXPECT_EQ(button.toolTip(), "Animate the Tunnel and the Wedges");
  const QImage picture = GrabPicture(button, "command_icon_button.png");
  // The point lies 8 pixels inside the icon (x = 11) and halfway down the 30-pixel button, well
  // clear of the edges.
  EXPECT_EQ(QColor(picture.pixel(3 + 8, 15)), QColor(Qt::darkGreen)) << "the command's icon, 3 pixels in";

  // With false, the command's short text follows the long one on a second line.
  SetButtonIconFromCommand(&button, commands, kAnimate, false);
  EXPECT_EQ(button.toolTip(), "Animate the Tunnel and the Wedges\nAnimate");

  CFlatButton unknown("Other");
  SetButtonIconFromCommand(&unknown, commands, 12345, true);
  EXPECT_EQ(unknown.CurrentIcon(), nullptr);
  EXPECT_TRUE(unknown.toolTip().isEmpty());
}

TEST(CommandIcons, IconSourceGivesNothingForUnknownCommands) {
  CCommandTable commands;
  commands.Add({kAnimate, "&Animate", QKeySequence(), "", "", ""});
  const CToolbarIconSource icons(commands);
  EXPECT_TRUE(icons.GetIcon(kAnimate).isNull()) << "a command without an icon";
  // The icon is set after the source was built, so the source has to ask the table on each call
  // instead of keeping earlier answers.
  commands.GetAction(kAnimate)->setIcon(SolidIcon(Qt::red));
  EXPECT_FALSE(icons.GetIcon(kAnimate).isNull());
  EXPECT_TRUE(icons.GetIcon(999).isNull());
}

}  // namespace
