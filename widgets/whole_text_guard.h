#pragma once

#include <QObject>

class QComboBox;
class QHelpEvent;

// No combo box and no list row of the program hides part of its text.
// A combo box is made as wide as its longest item where it has room: in a
// dialog's layout it asks the layout for that width (the dialog grows with
// it); placed at a fixed place, it grows to the right up to the next control
// or its parent's edge. Its drop-down list is as wide as its longest item,
// unless the box sizes its list itself. A box or a list row that still cuts its text shows the whole text as
// its tip, unless it has a tip of its own (or its dialog keeps one for it).
//
// One guard watches the whole application; every dialog and the main window
// install it, so that no dialog, roll-up or side-bar panel needs a line of
// its own. Texts are measured as the controls draw them (widgets/whole_text.h).
class CWholeTextGuard : public QObject {
 public:
  // Makes the application's guard; later calls find it in place.
  static void Install();

  // Widens the box and its drop-down list as far as it can for its longest
  // item; the guard does it when a box is shown and after its items change.
  static void FitCombo(QComboBox& combo);
  // The box sizes its drop-down list itself (a grid cell's list of thousands
  // of names, one of them longer than the screen is wide, keeps within the
  // screen); the guard neither measures nor widens that list.
  static void LeaveListWidthToCombo(QComboBox& combo);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CWholeTextGuard(QObject* parent);

  static void Watch(QComboBox& combo);
  static bool ShowComboText(QComboBox& combo, const QHelpEvent& help);
  static bool ShowRowText(QWidget& viewport, const QHelpEvent& help);
};
