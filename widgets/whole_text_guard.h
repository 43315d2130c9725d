#pragma once

#include <QObject>

class QAbstractItemView;
class QComboBox;
class QHelpEvent;
class QModelIndex;

// No choice and no list row hides part of its text from the user: a combo box
// in a dialog is as wide as its longest item (where its layout has room), and
// a combo box or a list row that is still too narrow for its text shows the
// whole text as its tooltip, unless it has a tooltip of its own. Made once per
// main window; it watches the whole application, so every dialog, roll-up
// and side-bar panel gets it without a line of its own.
class CWholeTextGuard : public QObject {
 public:
  explicit CWholeTextGuard(QObject* parent);

  // Whether the text shown in the closed combo box or in the row's cell is cut.
  static bool IsCut(const QComboBox& combo);
  static bool IsCut(const QAbstractItemView& view, const QModelIndex& index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool ShowComboText(QComboBox& combo, const QHelpEvent& help);
  static bool ShowRowText(QAbstractItemView& view, const QHelpEvent& help);
};
