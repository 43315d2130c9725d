#pragma once

#include <memory>
#include <string>

#include <QPointer>
#include <QString>

class CProgressDialog;
class QWidget;

// A document's long run shown in the progress window, as the application's
// document host passes it on: Begin opens the window with Cancel, each Step
// shows the step and the last text, lets waiting events through and tells
// whether to go on; End closes the window.
class CDocumentProgress {
 public:
  // `main_window`: the window the progress shows over (null: the program's).
  explicit CDocumentProgress(QWidget* main_window = nullptr);
  ~CDocumentProgress();
  CDocumentProgress(const CDocumentProgress&) = delete;
  CDocumentProgress& operator=(const CDocumentProgress&) = delete;

  void Begin(const std::string& caption, int steps);
  // False when the user cancelled or the program is to quit.
  bool Step(int step);
  void SetText(const std::string& text);
  void End();

  // The window of the run in progress, null between runs.
  CProgressDialog* Dialog() const { return m_dialog.get(); }

 private:
  QPointer<QWidget> m_main_window;
  std::unique_ptr<CProgressDialog> m_dialog;
  bool m_cancelled = false;
  int m_steps = 0;
  QString m_text;
};

// The warning the user can switch off, run modally; true when "In the
// future, Do not show this warning" was ticked.
bool ShowDocumentWarning(const std::string& message, int help_id, QWidget* parent = nullptr);
