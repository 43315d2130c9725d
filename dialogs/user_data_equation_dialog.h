#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QString>

#include "foundation/lists/name_value_list.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CGridCtrl;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;

// "Define User Data Equation": one name and one equation over the
// orientation study's variables. Two tabs list what the equation may use:
// the variables with their meanings, and the parser's functions and
// operators with their help. OK closes only on a name not yet in use and an
// equation the parser accepts and the settings can hold.
class CUserDataEquationDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10045;
  // What the settings store holds of one text.
  static constexpr std::size_t kMaxEquationBytes = 254;
  static constexpr const char* kNoName = "Please pick a name";
  static constexpr const char* kNoEquation = "Please write an equation";
  static constexpr const char* kNameInUse = "This name has already been used.\n\nPlease pick a different name.";
  static constexpr const char* kTooLong = "The equation is too long: at most 254 bytes can be stored";

  // The names of the other equations (compared without regard to case, as
  // the parser and the settings store compare them) and the variables.
  CUserDataEquationDialog(std::vector<std::string> names_in_use, const CNameValueList& variables,
                          QWidget* parent = nullptr);

  void SetName(const std::string& name) { m_name = QString::fromStdString(name); }
  std::string GetName() const { return m_name.toStdString(); }
  void SetEquation(const std::string& equation) { m_equation = QString::fromStdString(equation); }
  std::string GetEquation() const { return m_equation.toStdString(); }

  // Reads the two edits and checks them; a refusal says why and keeps the
  // dialog open with the user's text.
  bool ValidateEquation();

  QLineEdit* NameEdit() const { return m_name_edit; }
  QPlainTextEdit* EquationEdit() const { return m_equation_edit; }
  QTabBar* Tabs() const { return m_tabs; }
  CGridCtrl* VariablesGrid() const { return m_variables_grid; }
  CGridCtrl* FunctionsGrid() const { return m_functions_grid; }
  CFlatButton* OkButton() const { return m_ok; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  void BuildControls();
  void ShowGrid(bool variables);
  bool Refuse(const char* message, QWidget* focus);
  bool IsNameInUse(const std::string& name) const;
  // Selects the byte range of the equation's text and shows it.
  void SelectEquationBytes(int start, int end);

  QString m_name;
  QString m_equation;
  std::vector<std::string> m_names_in_use;
  CNameValueList m_variables;

  QTabBar* m_tabs = nullptr;
  QLineEdit* m_name_edit = nullptr;
  QPlainTextEdit* m_equation_edit = nullptr;
  CGridCtrl* m_variables_grid = nullptr;
  CGridCtrl* m_functions_grid = nullptr;
  CFlatButton* m_ok = nullptr;
};

// Two columns and a heading row: the title and "Definition" centred over one
// row per pair, left-aligned on one line; the first column fits its names,
// the second takes the rest.
void FillDefinitionGrid(CGridCtrl& grid, const QString& title, const CNameValueList& pairs);
