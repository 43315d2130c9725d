#pragma once

#include <QString>

#include "widgets/tips_dialog.h"

class CFlatButton;
class QCheckBox;
class QLabel;

// "Warning": a message the user can switch off with "In the future, Do not
// show this warning". The document shows it once per warning and remembers
// the choice; after the modal run the caller reads GetDoNotShow. F1 opens the
// warning's help topic.
class CWarningDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10002;

  // A help context of 0 or below keeps the dialog's own.
  CWarningDialog(const QString& message, int help_context, QWidget* parent = nullptr);

  bool GetDoNotShow() const { return m_do_not_show; }
  QLabel* Message() const { return m_message; }
  QCheckBox* DoNotShowBox() const { return m_do_not_show_box; }
  CFlatButton* OkButton() const { return m_ok; }

 protected:
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  bool m_do_not_show = false;
  QLabel* m_message;
  QCheckBox* m_do_not_show_box;
  CFlatButton* m_ok;
};
