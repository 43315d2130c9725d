#pragma once

#include <QPointer>
#include <QString>

#include <optional>

#include "platform/colour_ref.h"

class QAbstractButton;
class QAction;

// The state of one command's user interface as an update handler sets it:
// enabled, checked, text. It works on a menu or toolbar action, on a
// button of a form (the side bar's panel buttons), or on no widget at all
// (the router asking whether a command may run). A setter changes the
// widget only when the value differs, so an update pass that changes
// nothing emits no change signal and repaints nothing.
class CCmdUi {
 public:
  explicit CCmdUi(int id) : m_id(id) {}
  CCmdUi(int id, QAction* action);
  CCmdUi(int id, QAbstractButton* button);

  int GetId() const { return m_id; }

  void Enable(bool enable = true);
  // 0 unchecked, 1 checked; 2 (indeterminate) shows as checked.
  void SetCheck(int check = 1);
  // A menu text may carry its shortcut after a tab, as the menus write it;
  // the shortcut itself belongs to the action, so only the text is taken.
  void SetText(const QString& text);
  // A 10 x 10 colour box beside a menu item (black frame); none removes it.
  void SetSwatch(std::optional<COLORREF> colour);

  bool IsEnabled() const;
  bool IsChecked() const;
  QString GetText() const;
  std::optional<COLORREF> GetSwatch() const;

 private:
  int m_id;
  QPointer<QAction> m_action;
  QPointer<QAbstractButton> m_button;
  // The state without a widget.
  bool m_enabled = false;
  bool m_checked = false;
  QString m_text;
  std::optional<COLORREF> m_swatch;
};
