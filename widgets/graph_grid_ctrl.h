#pragma once

#include "widgets/graph_ctrl.h"

class CEditableGridCtrl;

// A graph control tied to a point table: it shows the table's rows and
// writes a dragged point back into its row, so the table and the curve
// always say the same. The table is borrowed.
class CGridGraphCtrl : public CGraphCtrl {
  Q_OBJECT

 public:
  explicit CGridGraphCtrl(QWidget* parent = nullptr);

  // Takes the place of the dialog's control `placeholder_id`: its parent,
  // rectangle, id, place in a layout and in the stacking order; the
  // placeholder is then destroyed. False, keeping the placeholder, when the
  // dialog has no such control.
  bool CreateOverPlaceholder(QWidget* dialog, int placeholder_id);

  void SetGrid(CEditableGridCtrl* grid) { m_grid = grid; }
  CEditableGridCtrl* GetGrid() const { return m_grid; }
  // The table's rows down to the first empty one (rows read before a bad
  // cell still count; nothing is reported), then a repaint.
  void ReadPointsFromGrid();

 protected:
  void OnPointDragged(int index) override;

 private:
  CEditableGridCtrl* m_grid = nullptr;
};
