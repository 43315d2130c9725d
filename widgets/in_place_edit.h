#pragma once

#include <QLineEdit>

#include "widgets/grid_in_place_editor.h"

// The edit box a text cell opens in place, holding the cell's text with all
// of it selected, so typing replaces it. It ends its edit once.
class CInPlaceEdit : public QLineEdit, public CInPlaceEditor {
  Q_OBJECT

 public:
  CInPlaceEdit(QWidget* parent, CGridCtrl* grid, int row, int col, const QString& text);

  QString EditText() const override { return text(); }
  void PlaceOver(const QRect& cell) override { setGeometry(cell); }
  void EndEdit() override;

 protected:
  QWidget* Widget() override { return this; }
  void RestoreInitialText() override { setText(InitialText()); }

 private:
  bool m_ending = false;
};
