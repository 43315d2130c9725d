#pragma once

#include <functional>

#include <QDialog>

#include "widgets/tips_dialog_tooltips.h"

class CDataExchange;

// The base of nearly every dialog of the program: its own tips (see
// CTipsDialogToolTips), the data exchange between its controls and its
// variables, and context help. Pressing F1, or the title bar's "?" of a
// dialog that shows one, opens the help topic of the dialog's template id
// at once through the main frame; a dialog without the context-help flag
// consumes the request and opens nothing.
//
// A dialog runs through RunModal (widgets/dialog_environment.h), so tests
// can drive it. It initialises itself when first shown: OnInitDialog loads
// the variables into the controls (DoDataExchange) and starts the tips;
// derived dialogs call it first and register their tips after it. OK saves
// and validates the controls, and the dialog stays open, with the focus in
// the offending control, when a value is refused.
class CTipsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CTipsDialog(int template_id = 0, QWidget* parent = nullptr);

  int GetTemplateId() const { return m_template_id; }
  int GetHelpId() const { return m_help_id; }
  void SetHelpId(int help_id) { m_help_id = help_id; }

  // The context-help flag, shown as the title bar's "?" where the window
  // manager offers one.
  void SetContextHelp(bool on);
  bool HasContextHelp() const { return m_context_help; }

  // Exchanges every control with its variable; false when a value was refused.
  bool UpdateData(bool save_and_validate);

  CTipsDialogToolTips& ToolTips() { return m_tips; }

  // Opens the help topic when the dialog has the context-help flag. The
  // request counts as handled either way.
  bool OnHelpInfo();

  // A check that the dialog's caller adds to OK, run once the dialog's own
  // checks pass and its data are read (the model has no room for them):
  // false keeps the dialog open as the user left it; the check says why.
  void SetAcceptCheck(std::function<bool()> check) { m_accept_check = std::move(check); }

 public slots:
  void accept() override;

 protected:
  virtual bool OnInitDialog();
  virtual bool DoDataExchange(CDataExchange& exchange);

  // Closes the dialog with OK unless the caller's accept check refuses.
  void AcceptChecked();

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int m_template_id;
  int m_help_id;
  bool m_context_help = false;
  bool m_initialised = false;
  CTipsDialogToolTips m_tips;
  std::function<bool()> m_accept_check;
};

// Opens the help topic of a help id: the main frame's WinHelp.
using HelpRouter = std::function<void(int help_id)>;

// From the main frame's creation on, the help of every dialog goes through
// it; an empty router turns the routing off (dialogs then open no help).
void EnableAppHelpRouting(HelpRouter router);
