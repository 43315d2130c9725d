/*
 * Shows the progress of a computation that runs in the same thread and pumps events between its
 * steps. Two event filters hold back a close of the main window or a quit of the program while the
 * window is open, and Close makes the held request again. Cancel, Escape and the title bar's close
 * button all end in OnCancel, which sets the caller's flag before it closes the window.
 */
#include "dialogs/progress_dialog.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QVBoxLayout>

#include "widgets/flat_button.h"

namespace {

QWidget* ProgramMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) != nullptr) return window;
  }
  return nullptr;
}

}  // namespace

CProgressDialog::CProgressDialog(const QString& caption, bool* cancel_flag, bool cancel_allowed, QWidget* main_window)
    : QDialog(main_window != nullptr ? main_window : ProgramMainWindow()),
      m_cancel_flag(cancel_flag),
      m_cancel_allowed(cancel_allowed),
      m_main_window(parentWidget()),
      m_bar(new QProgressBar(this)),
      m_text(new QLabel(this)),
      m_cancel(new CFlatButton("Cancel", this)) {
  setWindowTitle(caption);
  setWindowModality(Qt::ApplicationModal);
  setMinimumWidth(460);
  m_bar->setRange(0, 100);
  m_bar->setValue(0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_bar);
  auto* row = new QHBoxLayout;
  row->addWidget(m_text, 1);
  row->addWidget(m_cancel);
  layout->addLayout(row);
  m_cancel->setVisible(cancel_allowed);
  connect(m_cancel, &QPushButton::clicked, this, &CProgressDialog::OnCancel);
  // One filter catches the main window's close, the other a quit sent to the application. Close
  // removes both.
  if (m_main_window) m_main_window->installEventFilter(this);
  qApp->installEventFilter(this);
  show();
}

CProgressDialog::~CProgressDialog() { Close(); }

void CProgressDialog::SetProgress(long long done, long long total, const QString& text) {
  if (!m_open) return;
  int percent = 0;
  if (total > 0) {
    // The product is formed in double, so large counts cannot overflow, and it is clamped before
    // the cast to int. Rounding down keeps 100 for the end: 199 of 200 gives 99.5 and shows 99.
    const double share = std::floor(static_cast<double>(done) * 100.0 / static_cast<double>(total));
    percent = static_cast<int>(std::clamp(share, 0.0, 100.0));
  }
  if (percent != m_last_percent) {
    m_last_percent = percent;
    m_bar->setValue(percent);
  }
  if (m_text->text() != text) m_text->setText(text);
}

bool CProgressDialog::PumpMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // A Cancel leaves this true; the caller learns of it from its own flag.
  return !m_quit_requested;
}

void CProgressDialog::Close() {
  if (!m_open) return;
  // Cleared first, so that a second call, such as the destructor's, does nothing.
  m_open = false;
  qApp->removeEventFilter(this);
  if (m_main_window) m_main_window->removeEventFilter(this);
  hide();
  // The requests held back while the computation ran are made again.
  if (m_main_window_close_requested && m_main_window) {
    QMetaObject::invokeMethod(m_main_window, "close", Qt::QueuedConnection);
  }
  // A held close sets both flags, so quit is asked for separately only when no close was.
  if (m_quit_requested && !m_main_window_close_requested) {
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
  }
}

void CProgressDialog::reject() {
  // Escape cancels only where Cancel is offered.
  if (m_cancel_allowed) OnCancel();
}

void CProgressDialog::closeEvent(QCloseEvent* event) {
  // The event is ignored so that Qt does not hide the window itself; where Cancel is allowed,
  // Close hides it.
  event->ignore();
  if (m_cancel_allowed) OnCancel();
}

void CProgressDialog::OnCancel() {
  if (!m_cancel_allowed || !m_open) return;
  if (m_cancel_flag != nullptr) *m_cancel_flag = true;
  Close();
}

bool CProgressDialog::eventFilter(QObject* watched, QEvent* event) {
  if (m_open && watched == m_main_window && event->type() == QEvent::Close) {
    m_main_window_close_requested = true;
    m_quit_requested = true;
    // Ignoring the event tells its sender that the window stays open, and returning true keeps the
    // event from the window.
    event->ignore();
    return true;
  }
  if (m_open && watched == qApp && event->type() == QEvent::Quit) {
    m_quit_requested = true;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
