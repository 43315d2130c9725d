/*
 * Asks whether to store the current settings as defaults or restore the program's own.
 * DoDataExchange carries the choice between m_choice and the radio buttons, and accept() turns it
 * into m_restore_defaults. AskDefaultsChoice wraps the whole exchange for a settings dialog and
 * returns the choice, or nothing.
 */
#include "dialogs/set_defaults_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"

CSetDefaultsDialog::CSetDefaultsDialog(QWidget* parent, const QWidget* source)
    : CTipsDialog(kTemplateId, parent),
      m_source(source),
      m_label(new QLabel(this)),
      m_make_default(new QRadioButton("Make current settings the default", this)),
      m_restore(new QRadioButton("Restore original program defaults", this)),
      m_ok(new CFlatButton("OK", this)),
      m_cancel(new CFlatButton("Cancel", this)) {
  SetContextHelp(true);
  m_ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  layout->addWidget(m_make_default);
  layout->addWidget(m_restore);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  connect(m_ok, &QPushButton::clicked, this, &CSetDefaultsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CSetDefaultsDialog::reject);
}

// The caller's text shows in the dialog too; the text made from the source
// dialog's title only in the caption.
bool CSetDefaultsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // Runs after the base class has set up the controls, when the label has already been filled from
  // the empty m_text. Made any earlier, this text would show in the label too.
  if (m_source != nullptr && m_text.isEmpty()) m_text = "Set Defaults for " + m_source->windowTitle();
  setWindowTitle(m_text);
  return true;
}

bool CSetDefaultsDialog::DoDataExchange(CDataExchange& exchange) {
  if (!exchange.m_bSaveAndValidate) {
    m_label->setText(m_text);
    (m_choice == kRestoreOriginal ? m_restore : m_make_default)->setChecked(true);
    return true;
  }
  // The buttons share a parent and so exclude each other, which makes reading one of them enough.
  m_choice = m_restore->isChecked() ? kRestoreOriginal : kMakeCurrentDefault;
  return true;
}

void CSetDefaultsDialog::accept() {
  if (!UpdateData(true)) return;
  // Set only on OK. After Cancel the flag is still false, just as for "make default", so a caller
  // must check the dialog's result first.
  m_restore_defaults = m_choice == kRestoreOriginal;
  QDialog::accept();
}

std::optional<CSetDefaultsDialog::Choice> AskDefaultsChoice(CTipsDialog& dialog) {
  if (!dialog.UpdateData(true)) return std::nullopt;
  // The settings dialog is both the parent window and the source of the caption.
  CSetDefaultsDialog defaults(&dialog, &dialog);
  if (RunModal(defaults) != QDialog::Accepted) return std::nullopt;
  return defaults.GetRestoreDefaults() ? CSetDefaultsDialog::kRestoreOriginal : CSetDefaultsDialog::kMakeCurrentDefault;
}
