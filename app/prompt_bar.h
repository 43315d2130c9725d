#pragma once

#include <string>

#include <QWidget>

class QLabel;
class QLineEdit;

// The prompt line at the foot of the main window: on the left the prompt of
// the current interactive command, on the right the edit in which the user
// types a value or a command. Both keep their size; the edit sits near the
// bar's right end and the prompt just left of it. Every step of the program
// gives the edit the focus, so an empty edit leaves the keys of the window's
// commands (Ctrl+Z, Ctrl+Y, ...) to them; it keeps its own editing keys only
// while it holds text.
class CPromptBar : public QWidget {
 public:
  static constexpr int kBarId = 10018;
  static constexpr int kPromptId = 16330;
  static constexpr int kEditId = 16331;
  // Gaps in pixels: from the edit to the bar's right edge (near: the window
  // is maximised and the side bar docked on the right, so the edit need not
  // keep clear of a sizing grip), and from the prompt to the edit.
  static constexpr int kEditGapNear = 2;
  static constexpr int kEditGap = 22;
  static constexpr int kPromptGap = 20;

  explicit CPromptBar(QWidget* parent = nullptr);

  // Sets the prompt when it differs from the one shown.
  void SetPromptLabel(const std::string& text);
  std::string GetPromptLabel() const;
  // Puts the text into the edit, selected, its caret in view.
  void SetPromptText(const std::string& text);
  // The edit's text, without white space at its ends when `trim` is set.
  std::string GetPromptText(bool trim) const;
  void FocusPromptLine();

  // Places the edit and the prompt for the bar's width.
  void LayoutControls(bool edit_near_edge);

  QLabel* GetPromptWidget() const { return m_prompt; }
  QLineEdit* GetEdit() const { return m_edit; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* m_prompt;
  QLineEdit* m_edit;
  bool m_edit_near_edge = false;
};
