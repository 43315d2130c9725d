/*
 * Asks for the two corners of a view as four coordinates, grouped into minimum and maximum.
 * DoDataExchange links each edit to its member and applies one common range to all of them, while
 * CutToThreeDecimals shortens a value without rounding it.
 */
#include "dialogs/view_limits_dialog.h"

#include <cmath>

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"

namespace {

// The range the check reads from the label; the label is not shown.
constexpr const char* kCoordinateRange = "Coordinate [-300000,300000]";

// Adding the edits to the form makes the group their parent, in place of the dialog that created
// them.
QGroupBox* CornerGroup(const char* title, QLineEdit* x, QLineEdit* y, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* form = new QFormLayout(group);
  form->addRow("X Coordinate:", x);
  form->addRow("Y Coordinate:", y);
  return group;
}

}  // namespace

CViewLimitsDialog::CViewLimitsDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_min_x_edit(new QLineEdit(this)),
      m_min_y_edit(new QLineEdit(this)),
      m_max_x_edit(new QLineEdit(this)),
      m_max_y_edit(new QLineEdit(this)) {
  SetContextHelp(true);
  setWindowTitle("View Limits");
  SetControlId(m_min_x_edit, 16074);
  SetControlId(m_min_y_edit, 16078);
  SetControlId(m_max_x_edit, 16257);
  SetControlId(m_max_y_edit, 16259);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CornerGroup("&Minimum X,Y Coordinates", m_min_x_edit, m_min_y_edit, this));
  layout->addWidget(CornerGroup("Ma&ximum X,Y Coordinates", m_max_x_edit, m_max_y_edit, this));
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  layout->addLayout(buttons.row);
}

// Cuts toward zero: 1.2349 becomes 1234.9, then 1234, then 1.234, and -1.2349 gives -1.234. A
// value of -0.0004 is cut to zero.
double CViewLimitsDialog::CutToThreeDecimals(double value) {
  // Adding zero turns the -0 of a small negative value into 0, never shown as "-0".
  return std::trunc(value * 1000.0) / 1000.0 + 0.0;
}

// The chain stops at the first field that fails, so the later ones are not exchanged in that pass.
// Both maximum and minimum x come before the y values.
bool CViewLimitsDialog::DoDataExchange(CDataExchange& exchange) {
  return DDX_DoubleInRange(exchange, m_max_x_edit, m_maxX, kCoordinateRange) &&
         DDX_DoubleInRange(exchange, m_min_x_edit, m_minX, kCoordinateRange) &&
         DDX_DoubleInRange(exchange, m_max_y_edit, m_maxY, kCoordinateRange) &&
         DDX_DoubleInRange(exchange, m_min_y_edit, m_minY, kCoordinateRange);
}
