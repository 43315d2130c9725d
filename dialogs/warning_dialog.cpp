#include "dialogs/warning_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"

namespace {

// The message area of the template, 216 x 48 dialog units.
constexpr QSize kMessageSize(324, 78);

}  // namespace

CWarningDialog::CWarningDialog(const QString& message, int help_context, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_message(new QLabel(message, this)),
      m_do_not_show_box(new QCheckBox("In the future, Do not show this warning", this)),
      m_ok(new CFlatButton("OK", this)) {
  setWindowTitle("Warning");
  SetContextHelp(true);
  if (help_context > 0) SetHelpId(help_context);
  // A message written with its own line breaks is shown as written; wrapping
  // it again at the dialog's width would break its lines a second time.
  m_message->setWordWrap(!message.contains('\n'));
  m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_message->setMinimumSize(kMessageSize);
  m_ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_message, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(m_do_not_show_box, 1);
  row->addWidget(m_ok);
  layout->addLayout(row);
  connect(m_ok, &QPushButton::clicked, this, &CWarningDialog::accept);
}

bool CWarningDialog::DoDataExchange(CDataExchange& exchange) {
  return DDX_Check(exchange, m_do_not_show_box, m_do_not_show);
}
