/*
 * Builds a dialog's closing buttons and wires them to its accept and reject slots.
 */
#include "dialogs/ok_cancel_buttons.h"

#include <QDialog>
#include <QHBoxLayout>

#include "widgets/control_id.h"
#include "widgets/flat_button.h"

COkCancelButtons MakeOkCancelButtons(QDialog& dialog) {
  auto* ok = new CFlatButton("OK", &dialog);
  auto* cancel = new CFlatButton("Cancel", &dialog);
  SetControlId(ok, 1);
  SetControlId(cancel, 2);
  ok->setDefault(true);
  // The dialog owns the buttons, but this row has no parent until the caller adds it to a layout.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return {ok, cancel, row};
}
