#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

class CProgressDialog;
class QWidget;

// A document's long run shown in the progress window, as the application's
// document host passes it on: Begin opens the window with Cancel, each Step
// shows the step and the last text, lets waiting events through and tells
// whether to go on; End closes the window.
//
// A window being pumped is never closed or replaced from inside its pump: a
// run begun by an event that a Step lets through shows a window of its own
// over it, and the outer run goes on in its window once the inner one ended.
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

  // The window of the innermost run in progress, null between runs.
  CProgressDialog* Dialog() const;

 private:
  struct Run;

  QPointer<QWidget> m_main_window;
  // Outermost first; each on the heap, so that its window's cancel flag stays put.
  std::vector<std::unique_ptr<Run>> m_runs;
};

// The warning the user can switch off, run modally; true when "In the
// future, Do not show this warning" was ticked.
bool ShowDocumentWarning(const std::string& message, int help_id, QWidget* parent = nullptr);
