/*
 * Lets the user write one named equation and closes only when the text passes every check. The two
 * edits exchange their text with m_name and m_equation through DoDataExchange, while two read-only
 * grids behind a tab bar list the variables and the parser's built-ins. accept runs
 * ValidateEquation, which reads the edits, tests the cheap conditions first and leaves the syntax
 * to CExpressionParser. Sizes and error positions are counted in UTF-8 bytes, so they are
 * converted to character positions before text is selected in the edit.
 */
#include "dialogs/user_data_equation_dialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "foundation/expression/expression_parser.h"
#include "platform/registry_names.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/grid_ctrl.h"

namespace {

CGridCtrl* MakeDefinitionGrid(int id, QWidget* parent) {
  auto* grid = new CGridCtrl(parent);
  SetControlId(grid, id);
  grid->SetEditable(false);
  grid->verticalHeader()->hide();
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideRight);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setMinimumSize(420, 220);
  return grid;
}

// The parser's built-ins as the functions tab lists them. A lone "&" would
// be taken for a mnemonic marker wherever the name is shown as a caption.
CNameValueList BuiltinDefinitions() {
  CExpressionParser parser;
  CNameValueList builtins;
  for (int index = 0; index < parser.GetBuiltinCount(); ++index) {
    std::string name;
    std::string help;
    parser.GetBuiltin(index, name, help);
    builtins.Add({name == "&" ? "&&" : name, help});
  }
  return builtins;
}

// The character position in the text of a byte offset into its UTF-8 form.
int CharacterAt(const std::string& bytes, int offset) {
  // Clamping keeps the length within the text and never negative, which fromUtf8 would take as "up
  // to the terminating zero". In "é+x" the é takes two bytes, so byte offset 3 gives position 2.
  // The result counts UTF-16 units, as QTextCursor does.
  const int clamped = std::clamp(offset, 0, static_cast<int>(bytes.size()));
  return static_cast<int>(QString::fromUtf8(bytes.data(), clamped).size());
}

}  // namespace

void FillDefinitionGrid(CGridCtrl& grid, const QString& title, const CNameValueList& pairs) {
  // Column 0 is left without text here; titles and pairs use columns 1 and 2. Row 0 is the
  // heading, so pair k goes to row k + 1, and an empty list still shows its heading.
  grid.SetColumnCount(3);
  grid.SetRowCount(pairs.GetSize() + 1);
  grid.SetItemText(0, 1, title);
  grid.SetItemText(0, 2, "Definition");
  for (int col : {1, 2}) grid.SetItemFormat(0, col, Qt::AlignCenter);
  for (int k = 0; k < pairs.GetSize(); ++k) {
    grid.SetItemText(k + 1, 1, QString::fromStdString(pairs[k].name));
    grid.SetItemText(k + 1, 2, QString::fromStdString(pairs[k].value));
    for (int col : {1, 2}) grid.SetItemFormat(k + 1, col, Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Sized last, because the width depends on the names already in the column.
  grid.AutoSizeColumn(1);
}

CUserDataEquationDialog::CUserDataEquationDialog(std::vector<std::string> names_in_use,
                                                 const CNameValueList& variables, QWidget* parent)
    : CTipsDialog(kTemplateId, parent), m_names_in_use(std::move(names_in_use)), m_variables(variables) {
  SetContextHelp(true);
  setWindowTitle("Define User Data Equation");
  BuildControls();
}

void CUserDataEquationDialog::BuildControls() {
  m_name_edit = new QLineEdit(this);
  SetControlId(m_name_edit, 16567);
  m_equation_edit = new QPlainTextEdit(this);
  SetControlId(m_equation_edit, 16566);
  // Tab moves on to the next control instead of putting a tab character into the equation.
  m_equation_edit->setTabChangesFocus(true);
  m_equation_edit->setMinimumHeight(60);
  m_tabs = new QTabBar(this);
  SetControlId(m_tabs, 16097);
  m_variables_grid = MakeDefinitionGrid(16565, this);
  m_functions_grid = MakeDefinitionGrid(16568, this);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Name:", this), 0, 0);
  fields->addWidget(m_name_edit, 0, 1);
  fields->addWidget(new QLabel("Equation:", this), 1, 0, Qt::AlignTop);
  fields->addWidget(m_equation_edit, 1, 1);
  auto* grids = new QGridLayout;
  // Both grids occupy the same cell; ShowGrid keeps just one of them visible, so switching tabs
  // does not shift the layout.
  grids->addWidget(m_variables_grid, 0, 0);
  grids->addWidget(m_functions_grid, 0, 0);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(m_tabs);
  layout->addLayout(grids, 1);
  layout->addLayout(buttons.row);
  connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) { ShowGrid(tab == 0); });
}

bool CUserDataEquationDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  FillDefinitionGrid(*m_variables_grid, "Variable", m_variables);
  FillDefinitionGrid(*m_functions_grid, "Function", BuiltinDefinitions());
  {
    // The first tab added to an empty bar becomes current and would signal that; the blocker
    // leaves the initial choice to the ShowGrid call below.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->addTab("Variables");
    m_tabs->addTab("Functions / Operators");
    m_tabs->setCurrentIndex(0);
  }
  ShowGrid(true);
  return true;
}

void CUserDataEquationDialog::ShowGrid(bool variables) {
  m_variables_grid->setVisible(variables);
  m_functions_grid->setVisible(!variables);
}

// Only copies text and never fails; the checks are in ValidateEquation, which can thus set their
// order and the focus.
bool CUserDataEquationDialog::DoDataExchange(CDataExchange& exchange) {
  if (exchange.m_bSaveAndValidate) {
    m_name = m_name_edit->text();
    m_equation = m_equation_edit->toPlainText();
  } else {
    m_name_edit->setText(m_name);
    m_equation_edit->setPlainText(m_equation);
  }
  return true;
}

// Returns false in every case so that a check can report and leave in one statement. A null focus
// leaves the focus where it is.
bool CUserDataEquationDialog::Refuse(const char* message, QWidget* focus) {
  TellUser(message);
  if (focus != nullptr) focus->setFocus();
  return false;
}

bool CUserDataEquationDialog::IsNameInUse(const std::string& name) const {
  return std::any_of(m_names_in_use.begin(), m_names_in_use.end(),
                     [&name](const std::string& used) { return teskra::platform::SameRegistryName(used, name); });
}

// Offsets are measured in m_equation, not in the edit, so the two must hold the same text;
// ValidateEquation ensures this by calling UpdateData first.
void CUserDataEquationDialog::SelectEquationBytes(int start, int end) {
  const std::string bytes = m_equation.toStdString();
  // An end of -1 reaches the end of the text; the ends may come in either order.
  const int last = end < 0 ? static_cast<int>(bytes.size()) : end;
  QTextCursor cursor = m_equation_edit->textCursor();
  cursor.setPosition(CharacterAt(bytes, std::min(start, last)));
  cursor.setPosition(CharacterAt(bytes, std::max(start, last)), QTextCursor::KeepAnchor);
  m_equation_edit->setTextCursor(cursor);
  m_equation_edit->ensureCursorVisible();
}

// The name is compared only once an equation is given; a stored equation
// must fit the settings store, or the whole list would be refused there.
bool CUserDataEquationDialog::ValidateEquation() {
  if (!UpdateData(true)) return false;
  if (m_name.isEmpty()) return Refuse(kNoName, m_name_edit);
  if (m_equation.isEmpty()) return Refuse(kNoEquation, m_equation_edit);
  if (IsNameInUse(GetName())) return Refuse(kNameInUse, nullptr);
  const std::string equation = GetEquation();
  // The limit counts bytes, not characters: 254 pass and 255 are refused, so 130 letters é, at two
  // bytes each, are too long with 260.
  if (equation.size() > kMaxEquationBytes) {
    Refuse(kTooLong, m_equation_edit);
    // Marks the part beyond the limit. For those 130 letters, byte 254 is position 127, so the
    // last three are selected.
    SelectEquationBytes(static_cast<int>(kMaxEquationBytes), -1);
    return false;
  }
  CExpressionParser parser;
  parser.SetExpression(equation);
  // The variables are registered before Check, so that the equation is judged with the study's
  // names known to the parser.
  for (int k = 0; k < m_variables.GetSize(); ++k) parser.AddVariable(m_variables[k].name, -1);
  if (parser.Check()) return true;
  std::string message;
  int start = 0;
  int end = 0;
  parser.GetError(message, start, end);
  TellUser(message);
  // The parser reports where the error lies; selecting that range and focusing the edit lets the
  // user type over it at once.
  SelectEquationBytes(start, end);
  m_equation_edit->setFocus();
  return false;
}

// A refused check returns without closing, which keeps the typed text on screen. ValidateEquation
// has already read the edits, so an accepted equation is in the members when the dialog ends.
void CUserDataEquationDialog::accept() {
  if (ValidateEquation()) QDialog::accept();
}
