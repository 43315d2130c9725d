/*
 * Asks for a row count in a small dialog whose buttons end it through accept and reject, with the
 * range check made in the data exchange.
 */
#include "widgets/append_rows_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"

CAppendRowsDialog::CAppendRowsDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_edit(new QLineEdit(this)),
      m_ok(new CFlatButton("OK", this)),
      m_cancel(new CFlatButton("Cancel", this)) {
  setWindowTitle("Append Rows");
  auto* label = new QLabel("&Number of rows to append:", this);
  // The buddy gives the label's Alt+N shortcut its target, moving the focus into the edit field.
  label->setBuddy(m_edit);
  SetControlId(m_ok, 1);
  SetControlId(m_cancel, 2);
  m_ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(m_edit);
  layout->addLayout(field);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  layout->addLayout(buttons);
  connect(m_ok, &QPushButton::clicked, this, &CAppendRowsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CAppendRowsDialog::reject);
}

bool CAppendRowsDialog::DoDataExchange(CDataExchange& exchange) {
  // Both limits are valid, so 1 and 100000 pass while 0 and 100001 are refused.
  return DDX_IntInRange(exchange, m_edit, m_count, 1, kMaxRows);
}
