/*
 * Runs the life of a dialog: the first show loads the controls and starts the tips, and OK reads
 * the controls back, asks the caller's check and only then closes. Help requests from F1 and from
 * the title bar meet in OnHelpInfo, which passes the help id to one router shared by all dialogs.
 */
#include "widgets/tips_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

#include "widgets/data_exchange.h"
#include "widgets/wait_cursor.h"
#include "widgets/whole_text_guard.h"

namespace {

HelpRouter g_help_router;

}  // namespace

void EnableAppHelpRouting(HelpRouter router) { g_help_router = std::move(router); }

CTipsDialog::CTipsDialog(int template_id, QWidget* parent)
    : QDialog(parent), m_template_id(template_id), m_help_id(template_id), m_tips(this) {
  // No "?" unless the dialog asks for context help.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  CWholeTextGuard::Install();
}

void CTipsDialog::SetContextHelp(bool on) {
  m_context_help = on;
  setWindowFlag(Qt::WindowContextHelpButtonHint, on);
}

bool CTipsDialog::UpdateData(bool save_and_validate) {
  CDataExchange exchange(this, save_and_validate);
  // The exchange can record a refusal even though DoDataExchange returns true, so both are tested.
  return DoDataExchange(exchange) && !exchange.Failed();
}

bool CTipsDialog::OnHelpInfo() {
  if (!m_context_help || !g_help_router) return true;
  const CWaitCursor wait;
  g_help_router(m_help_id);
  return true;
}

void CTipsDialog::accept() {
  // A refused value ends here, so the caller's check sees only data that passed the exchange.
  if (UpdateData(true)) AcceptChecked();
}

void CTipsDialog::AcceptChecked() {
  if (!m_accept_check || m_accept_check()) QDialog::accept();
}

bool CTipsDialog::OnInitDialog() {
  UpdateData(false);
  m_tips.Create();
  return true;
}

bool CTipsDialog::DoDataExchange(CDataExchange&) { return true; }

bool CTipsDialog::event(QEvent* event) {
  // The "?" of the title bar and Shift+F1 would start Qt's click-for-help
  // mode; the program opens the dialog's topic at once instead.
  if (event->type() == QEvent::EnterWhatsThisMode || event->type() == QEvent::WhatsThis) {
    OnHelpInfo();
    return true;
  }
  return QDialog::event(event);
}

void CTipsDialog::showEvent(QShowEvent* event) {
  if (!m_initialised) {
    // Set before the call, so a show event arriving during initialisation, or after a later hide,
    // does not load the controls again.
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}

void CTipsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    OnHelpInfo();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
