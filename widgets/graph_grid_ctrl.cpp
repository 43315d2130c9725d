/*
 * Puts the graph in a placeholder's position and keeps plotted points in step with a table: rows
 * come in through SetPoints, and a dragged point goes back to the row of the same index before the
 * base class handles it.
 */
#include "widgets/graph_grid_ctrl.h"

#include <QLayout>

#include "widgets/control_id.h"
#include "widgets/editable_grid_ctrl.h"

CGridGraphCtrl::CGridGraphCtrl(QWidget* parent) : CGraphCtrl(parent) {}

bool CGridGraphCtrl::CreateOverPlaceholder(QWidget* dialog, int placeholder_id) {
  QWidget* placeholder = FindControl(dialog, placeholder_id);
  if (placeholder == nullptr || placeholder == this) return false;
  QWidget* parent = placeholder->parentWidget();
  setParent(parent);
  SetControlId(this, placeholder_id);
  setGeometry(placeholder->geometry());
  // The replaced layout item is handed back to the caller to own, hence the delete.
  if (parent != nullptr && parent->layout() != nullptr) delete parent->layout()->replaceWidget(placeholder, this);
  // Stacking needs the placeholder still alive as a sibling.
  stackUnder(placeholder);
  show();
  delete placeholder;
  return true;
}

void CGridGraphCtrl::ReadPointsFromGrid() {
  if (m_grid == nullptr) return;
  CGraphPointArray points;
  m_grid->GetPoints(points, false);
  SetPoints(points);
}

void CGridGraphCtrl::OnPointDragged(int index) {
  if (m_grid != nullptr && index >= 0 && index < static_cast<int>(m_points.size())) {
    const CGraphPoint& point = m_points[static_cast<std::size_t>(index)];
    m_grid->SetPointRow(index, point.x, point.y);
    m_grid->viewport()->update();
  }
  CGraphCtrl::OnPointDragged(index);
}
