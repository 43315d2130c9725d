#pragma once

#include <optional>

#include <QString>

#include "widgets/tips_dialog.h"

class CFlatButton;
class QLabel;
class QRadioButton;

// "Set Defaults": asked by a settings dialog before it stores its values as
// the defaults or puts back the program's own. Opened for a dialog, it is
// captioned "Set Defaults for " and that dialog's title; a caller may give
// its own text instead, which then shows as the caption and in the dialog.
class CSetDefaultsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10029;
  enum Choice { kMakeCurrentDefault = 0, kRestoreOriginal = 1 };

  explicit CSetDefaultsDialog(QWidget* parent = nullptr, const QWidget* source = nullptr);

  // Before the dialog is shown.
  void SetText(const QString& text) { m_text = text; }
  const QString& GetText() const { return m_text; }
  // True when "Restore original program defaults" was confirmed with OK.
  bool GetRestoreDefaults() const { return m_restore_defaults; }

  QLabel* TextLabel() const { return m_label; }
  QRadioButton* MakeDefaultButton() const { return m_make_default; }
  QRadioButton* RestoreButton() const { return m_restore; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  QString m_text;
  int m_choice = kMakeCurrentDefault;
  bool m_restore_defaults = false;
  const QWidget* m_source;
  QLabel* m_label;
  QRadioButton* m_make_default;
  QRadioButton* m_restore;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};

// The "Defaults..." button of a settings dialog: the dialog's values are read
// first (a refused value ends it there), then "Set Defaults" asks what to do.
// The choice confirmed with OK; nothing after Cancel.
std::optional<CSetDefaultsDialog::Choice> AskDefaultsChoice(CTipsDialog& dialog);
