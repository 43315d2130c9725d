#pragma once

#include "widgets/tips_dialog.h"

class CFlatButton;
class QLineEdit;

// "Append Rows": how many empty rows the point grid appends, a whole number
// from 1 to 100000.
class CAppendRowsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10024;
  static constexpr int kMaxRows = 100000;

  explicit CAppendRowsDialog(QWidget* parent = nullptr);

  int m_count = 10;

  QLineEdit* CountEdit() const { return m_edit; }
  CFlatButton* OkButton() const { return m_ok; }

 protected:
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  QLineEdit* m_edit;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
