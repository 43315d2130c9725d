/*
 * Edits a list of named equations held in m_equations and mirrors it in a list widget, row for
 * row. New and Edit pass through CUserDataEquationDialog, and each change updates both the data
 * and the widget, then calls Select to refresh the equation display. Row k of m_list must stay
 * entry k of m_equations, because Selected uses the row directly as an index. The controls that
 * need an entry are switched together when the list gains its first or loses its last one.
 */
#include "dialogs/user_data_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "dialogs/user_data_equation_dialog.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"

CUserDataDialog::CUserDataDialog(QWidget* parent) : CTipsDialog(kTemplateId, parent) {
  SetContextHelp(true);
  setWindowTitle("User Data");
  BuildControls();
}

void CUserDataDialog::BuildControls() {
  m_list_group = new QGroupBox("Existing User Data", this);
  m_list = new QListWidget(m_list_group);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  (new QVBoxLayout(m_list_group))->addWidget(m_list);
  m_equation_group = new QGroupBox("Equation", this);
  m_display = new QPlainTextEdit(m_equation_group);
  m_display->setReadOnly(true);
  m_display->setMaximumHeight(90);
  (new QVBoxLayout(m_equation_group))->addWidget(m_display);

  m_new = new CFlatButton("&New...", this);
  m_edit = new CFlatButton("&Edit...", this);
  m_delete = new CFlatButton("De&lete", this);
  m_ok = new CFlatButton("OK", this);
  m_cancel = new CFlatButton("&Cancel", this);
  m_enter = new QPushButton("&Display", this);
  // Hidden but still clickable from code: keyPressEvent calls click() on it, and its enabled state
  // decides whether Enter does anything.
  m_enter->hide();
  // No button takes Enter for itself: it always reaches the hidden one.
  for (QPushButton* button : {static_cast<QPushButton*>(m_new), static_cast<QPushButton*>(m_edit),
                              static_cast<QPushButton*>(m_delete), static_cast<QPushButton*>(m_ok),
                              static_cast<QPushButton*>(m_cancel), m_enter}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  auto* list_buttons = new QVBoxLayout;
  for (QWidget* button : {m_new, m_edit, m_delete}) list_buttons->addWidget(button);
  list_buttons->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(m_list_group, 1);
  top->addLayout(list_buttons);
  auto* closing = new QHBoxLayout;
  closing->addStretch(1);
  closing->addWidget(m_ok);
  closing->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(m_equation_group);
  layout->addLayout(closing);

  connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelchangeList(); });
  connect(m_new, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_edit, &QPushButton::clicked, this, [this] { OnEdit(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_ok, &QPushButton::clicked, this, &CUserDataDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CUserDataDialog::reject);
  connect(m_enter, &QPushButton::clicked, this, &CUserDataDialog::accept);
}

bool CUserDataDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // Clearing and filling may move the current row; the blocker holds back the handler until the
  // list is complete and Select shows the first entry.
  const QSignalBlocker quiet(m_list);
  m_list->clear();
  for (int k = 0; k < m_equations.GetSize(); ++k) m_list->addItem(QString::fromStdString(m_equations[k].name));
  EnableListControls(m_equations.GetSize() > 0);
  if (m_equations.GetSize() > 0) Select(0);
  return true;
}

void CUserDataDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    CTipsDialog::keyPressEvent(event);
    return;
  }
  // The event is consumed even when the button is disabled, so Enter on an empty list does nothing
  // and never reaches the base class.
  event->accept();
  if (m_enter->isEnabled()) m_enter->click();
}

// New, OK and Cancel are left out on purpose of the set: with an empty list the user can still add
// an entry, or confirm the empty list with a click on OK. Disabling also clears the display, which
// would otherwise keep the text of the deleted equation.
void CUserDataDialog::EnableListControls(bool enable) {
  for (QWidget* control : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_enter),
                           static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_list),
                           static_cast<QWidget*>(m_list_group), static_cast<QWidget*>(m_equation_group)}) {
    control->setEnabled(enable);
  }
  if (!enable) m_display->clear();
}

// Gives -1 when no row is current or the row has no entry in m_equations, so callers need only
// test for a negative value.
int CUserDataDialog::Selected() const {
  const int row = m_list->currentRow();
  return row >= 0 && row < m_equations.GetSize() ? row : -1;
}

// Sets the row silently and then refreshes the display exactly once. The explicit call is needed
// because Qt sends no currentRowChanged when the row number stays the same, as after an edit.
void CUserDataDialog::Select(int index) {
  {
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(index);
  }
  OnSelchangeList();
}

void CUserDataDialog::OnSelchangeList() {
  if (const int row = Selected(); row >= 0) m_display->setPlainText(QString::fromStdString(m_equations[row].value));
}

std::vector<std::string> CUserDataDialog::NamesExcept(int except) const {
  std::vector<std::string> names;
  for (int k = 0; k < m_equations.GetSize(); ++k) {
    if (k != except) names.push_back(m_equations[k].name);
  }
  return names;
}

// No entry is excluded from the names in use, since a new equation may not share a name with an
// existing one. The entry is appended to both lists before Select is given its index.
void CUserDataDialog::OnNew() {
  CUserDataEquationDialog equation(NamesExcept(-1), m_variables, this);
  if (RunModal(equation) != QDialog::Accepted) return;
  m_equations.Add({equation.GetName(), equation.GetEquation()});
  m_list->addItem(QString::fromStdString(equation.GetName()));
  if (m_equations.GetSize() == 1) EnableListControls(true);
  Select(m_equations.GetSize() - 1);
}

// The entry's own name is not in the list handed over, so keeping it is allowed.
void CUserDataDialog::OnEdit() {
  const int row = Selected();
  if (row < 0) return;
  CUserDataEquationDialog equation(NamesExcept(row), m_variables, this);
  equation.SetName(m_equations[row].name);
  equation.SetEquation(m_equations[row].value);
  if (RunModal(equation) != QDialog::Accepted) return;
  // The entry is replaced in place, so its position and the row mapping hold; Select then shows
  // the new text.
  m_equations[row] = {equation.GetName(), equation.GetEquation()};
  m_list->item(row)->setText(QString::fromStdString(equation.GetName()));
  Select(row);
}

void CUserDataDialog::OnDelete() {
  const int row = Selected();
  if (row < 0) return;
  {
    // Removing the item can move the current row while m_equations still holds the old entry, so
    // the handler must not run until both lists agree again. takeItem hands over ownership, hence
    // the delete.
    const QSignalBlocker quiet(m_list);
    delete m_list->takeItem(row);
  }
  m_equations.RemoveAt(row);
  if (m_equations.GetSize() == 0) {
    EnableListControls(false);
    return;
  }
  // The selection stays at the same position, or moves to the new last entry: deleting row 2 of
  // three leaves two, and min(2, 1) selects row 1, while deleting row 0 selects the entry that
  // moved up.
  Select(std::min(row, m_equations.GetSize() - 1));
}
