#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "widgets/model_open_hold.h"

class CFlatButton;
class QLabel;
class QProgressBar;

// The window shown while the document runs a long computation (the joint
// combination analysis, the tunnel-orientation scan): a bar, a text line and,
// when the caller allows it, a Cancel button. The computation calls
// SetProgress and PumpMessages between its steps, so the program stays
// responsive and learns whether the user cancelled.
//
// The window is application-modal: while it is up only it takes input, and
// the main window comes back by itself when it goes. (Disabling the main
// window instead would disable this window and any dialog it runs in.)
// Asking the main window to close, or the program to quit, while it is up
// ends the computation: PumpMessages returns false, and the request is made
// again when the window closes.
//
// No model opens while the window lives (a second start's model waits, see
// CModelOpenHold): a model opened from a pump would show its own progress in
// place of this window, or take the window the computation shows its results
// in. The window lives until the computation is over, also after a Cancel.
class CProgressDialog : public QDialog {
  Q_OBJECT

 public:
  // `cancel_flag` (the caller's) is set when the user cancels. `main_window`:
  // the window over which the progress shows; null takes the program's main
  // window, if any.
  CProgressDialog(const QString& caption, bool* cancel_flag, bool cancel_allowed, QWidget* main_window = nullptr);
  ~CProgressDialog() override;

  // done * 100 / total, whole percent within 0..100; a total of 0 or less
  // shows 0 %. The bar is touched only when the percentage changes, the text
  // only when it differs. Nothing happens once the window is closed.
  void SetProgress(long long done, long long total, const QString& text);
  // Lets waiting events through; false once the program was asked to quit.
  bool PumpMessages();
  // Closes the window (also done on destruction).
  void Close();

  bool IsOpen() const { return m_open; }
  bool QuitRequested() const { return m_quit_requested; }
  int GetPercent() const { return m_last_percent; }
  QProgressBar* Bar() const { return m_bar; }
  QLabel* TextLine() const { return m_text; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnCancel();

  bool* m_cancel_flag;
  bool m_cancel_allowed;
  bool m_open = true;
  bool m_quit_requested = false;
  bool m_main_window_close_requested = false;
  int m_last_percent = -1;
  QPointer<QWidget> m_main_window;
  const CModelOpenHold m_model_open_hold;
  QProgressBar* m_bar;
  QLabel* m_text;
  CFlatButton* m_cancel;
};
