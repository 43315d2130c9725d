#pragma once

#include "widgets/flat_combo_box_ex.h"
#include "widgets/grid_in_place_editor.h"

// The drop-down list a drop-down cell opens in place for one edit. It opens
// at once, as wide as its longest option (wider than a narrow cell) but no
// wider than the screen, an option it cuts showing whole in its tip, and as
// far down or up as the screen allows, with the option that begins with the
// cell's text selected. Picking an option or clicking elsewhere closes it
// and ends the edit; Tab and Enter end it with their key; Escape puts the
// initial text back and ends the edit twice, first with the previous last
// key and then with Escape, as the grid's parent has always been told.
// Other keys, arrows included, move in the list.
class CInPlaceComboList : public CFlatComboBoxEx, public CInPlaceEditor {
  Q_OBJECT

 public:
  // `widest_option`: the width of the widest option in the grid's font, as
  // the grid measured it.
  CInPlaceComboList(QWidget* parent, CGridCtrl* grid, int row, int col, const QStringList& options,
                    const QString& text, int widest_option);

  QString EditText() const override { return currentText(); }
  void PlaceOver(const QRect& cell) override;
  bool IsEndKey(int key) const override;
  void OnEndKey(int key) override;

  // The widest option with room for the list's scroll bar, at most the
  // width of the screen.
  int GetDroppedWidth() const { return m_dropped_width; }

  void showPopup() override;
  void hidePopup() override;

 protected:
  QWidget* Widget() override { return this; }
  void RestoreInitialText() override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void KeepListWithinScreen();

  int m_dropped_width = 0;
  bool m_opened = false;
};
