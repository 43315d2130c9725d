#pragma once

#include "foundation/lists/name_value_list.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CTeskraDoc;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "User Data": the user's own quantities of the orientation study, each a
// named equation over the study's variables. The list is the user's, not the
// model's: the caller reads it from the settings store and writes it back
// after OK. Every change stays in the dialog's copy until then.
class CUserDataDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10044;

  explicit CUserDataDialog(QWidget* parent = nullptr);

  // Names and meanings the equations may use.
  void SetVariables(const CNameValueList& variables) { m_variables = variables; }
  void SetEquations(const CNameValueList& equations) { m_equations = equations; }
  void GetEquations(CNameValueList& equations) const { equations = m_equations; }

  QListWidget* List() const { return m_list; }
  QPlainTextEdit* EquationDisplay() const { return m_display; }
  QGroupBox* ListGroup() const { return m_list_group; }
  QGroupBox* EquationGroup() const { return m_equation_group; }
  CFlatButton* NewButton() const { return m_new; }
  CFlatButton* EditButton() const { return m_edit; }
  CFlatButton* DeleteButton() const { return m_delete; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 protected:
  bool OnInitDialog() override;
  // Enter ends the dialog like OK, but only while the list has an entry.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void EnableListControls(bool enable);
  void OnSelchangeList();
  void OnNew();
  void OnEdit();
  void OnDelete();
  void Select(int index);
  int Selected() const;
  // The names of every equation but the one at `except` (-1: all of them).
  std::vector<std::string> NamesExcept(int except) const;

  CNameValueList m_variables;
  CNameValueList m_equations;

  QListWidget* m_list = nullptr;
  QPlainTextEdit* m_display = nullptr;
  QGroupBox* m_list_group = nullptr;
  QGroupBox* m_equation_group = nullptr;
  CFlatButton* m_new = nullptr;
  CFlatButton* m_edit = nullptr;
  CFlatButton* m_delete = nullptr;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
  // The hidden "&Display" button that Enter reaches.
  QPushButton* m_enter = nullptr;
};
