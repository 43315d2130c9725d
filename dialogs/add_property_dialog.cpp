/*
 * Asks how many material properties to add, or which file to import them from, and keeps OK from
 * closing until the choice can be used. Opening copies the members into the controls. On OK,
 * accept() has UpdateData() fill the members through DoDataExchange(), CheckChoice() judges them,
 * and only then does the chosen option become the result. m_option follows the radio buttons while
 * the dialog is open, whereas m_result_option changes only on an accepted OK or by the caller.
 */
#include "dialogs/add_property_dialog.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "foundation/text/unique_name.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_messages.h"
#include "widgets/file_prompts.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// The option doubles as the button's id in the group and its row in the grid, so options must stay
// small, distinct and non-negative.
struct OptionControl {
  int option;
  int id;
  const char* text;
};

constexpr OptionControl kOptionControls[] = {
    {CAddPropertyDialog::kCopyCurrent, 16119, "Copy current properties"},
    {CAddPropertyDialog::kAddDefaults, 16120, "Add default properties"},
    {CAddPropertyDialog::kImportFromFile, 16121, "Import from file:"},
};

constexpr int kMaxCount = 32767;

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing. A folder fails as well, since only regular files pass.
bool IsExistingFile(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::is_regular_file(std::filesystem::path(name), error);
}

}  // namespace

CAddPropertyDialog::CAddPropertyDialog(QWidget* parent) : CTipsDialog(kTemplateId, parent) {
  SetContextHelp(true);
  setWindowTitle("Add Property");
  m_count_label = new QLabel(this);
  SetControlId(m_count_label, 16246);
  m_count_edit = new QLineEdit(this);
  SetControlId(m_count_edit, 16353);
  m_count_edit->setMaximumWidth(70);
  m_count_spin = new CNumericSpinCtrl(this);
  SetControlId(m_count_spin, 16118);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeOptionsGroup());
  auto* count = new QHBoxLayout;
  count->addWidget(m_count_label);
  count->addWidget(m_count_edit);
  count->addWidget(m_count_spin);
  count->addStretch(1);
  layout->addLayout(count);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  layout->addLayout(buttons.row);
}

QWidget* CAddPropertyDialog::MakeOptionsGroup() {
  auto* group = new QGroupBox("Add property options", this);
  SetControlId(group, 16244);
  auto* layout = new QGridLayout(group);
  m_options = new QButtonGroup(this);
  for (const OptionControl& control : kOptionControls) {
    auto* button = new QRadioButton(control.text, group);
    SetControlId(button, control.id);
    m_options->addButton(button, control.option);
    // The import row leaves columns 1 and 2 free for the file name and the browse button; the
    // other two rows span all three columns.
    layout->addWidget(button, control.option, 0, 1, control.option == kImportFromFile ? 1 : 3);
  }
  m_file_edit = new QLineEdit(group);
  SetControlId(m_file_edit, 16534);
  m_file_edit->setMinimumWidth(220);
  m_browse = new CFlatButton("...", group);
  SetControlId(m_browse, 16535);
  layout->addWidget(m_file_edit, kImportFromFile, 1);
  layout->addWidget(m_browse, kImportFromFile, 2);
  // idClicked comes from clicks, not from setChecked(), so loading the dialog does not pass here
  // and OnInitDialog() has to call EnableByOption() itself.
  connect(m_options, &QButtonGroup::idClicked, this, [this](int option) {
    m_option = option;
    EnableByOption();
  });
  connect(m_browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
  return group;
}

QRadioButton* CAddPropertyDialog::GetOptionButton(int option) const {
  return qobject_cast<QRadioButton*>(m_options->button(option));
}

bool CAddPropertyDialog::OnInitDialog() {
  // Has to precede the base call, whose exchange checks the radio button for m_option; it also
  // drops a choice left from an earlier cancelled run.
  m_option = m_result_option;
  CTipsDialog::OnInitDialog();
  setWindowTitle(QString::fromStdString(m_caption));
  m_count_spin->Setup(1.0, kMaxCount, 1.0, m_count_edit, "%.0f");
  EnableByOption();
  // The label's text came with the exchange: the row makes room for it now.
  layout()->activate();
  return true;
}

bool CAddPropertyDialog::DoDataExchange(CDataExchange& exchange) {
  // Any whole number reads here; OK itself asks for one the spin offers, and
  // only when the count is used.
  if (!DDX_IntInRange(exchange, m_count_edit, m_number_to_add, std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max())) {
    return false;
  }
  if (exchange.m_bSaveAndValidate) {
    m_file_name = m_file_edit->text().toStdString();
    // checkedId() is -1 when no button is checked, which becomes 0, kCopyCurrent.
    m_option = std::max(m_options->checkedId(), 0);
  } else {
    m_count_label->setText(QString::fromStdString(m_count_label_text));
    m_file_edit->setText(QString::fromStdString(m_file_name));
    if (QAbstractButton* button = m_options->button(m_option)) button->setChecked(true);
  }
  return true;
}

// The count takes input for the copies and the defaults, the file name for
// the import.
void CAddPropertyDialog::EnableByOption() {
  const bool counted = m_option != kImportFromFile;
  m_count_label->setEnabled(counted);
  m_count_edit->setEnabled(counted);
  m_count_spin->setEnabled(counted);
  m_file_edit->setEnabled(!counted);
  m_browse->setEnabled(!counted);
}

void CAddPropertyDialog::OnBrowse() {
  // The present text seeds the prompt, and a cancelled prompt leaves the edit as it was.
  // m_file_name follows only when OK runs the exchange.
  std::string path = m_file_edit->text().toStdString();
  if (!PromptOpenFileName("Import Properties", path, kModelFileFilter, "tkx", std::string())) return;
  m_file_edit->setText(QString::fromStdString(path));
  m_file_edit->setCursorPosition(static_cast<int>(m_file_edit->text().size()));
  m_file_edit->setFocus();
}

void CAddPropertyDialog::accept() {
  if (!UpdateData(true) || !CheckChoice()) return;
  m_result_option = m_option;
  QDialog::accept();
}

// Judges the members, so UpdateData(true) must have run. An import needs only its file. Otherwise
// the count is tested step by step: 0 gets the positive-number message, 40000 the range message
// for 1 to 32767, and only a count within that range is compared with the room.
bool CAddPropertyDialog::CheckChoice() {
  if (m_option == kImportFromFile && !IsExistingFile(m_file_name)) {
    TellUser("Please enter a valid file name");
    m_file_edit->setFocus();
    return false;
  }
  if (m_option == kImportFromFile) return true;
  if (m_number_to_add <= 0) return RefuseCount("Enter a positive number", teskra::platform::MessageIcon::None);
  // More than the spin offers would make the window wait for minutes and
  // take gigabytes for properties no one can use.
  if (m_number_to_add > kMaxCount)
    return RefuseCount(IntegerRangeMessage(1, kMaxCount), teskra::platform::MessageIcon::Warning);
  if (m_limit && !FitsInRoom(*m_limit, m_held, m_number_to_add))
    return RefuseCount(RoomMessage(*m_limit, m_held), teskra::platform::MessageIcon::Warning);
  return true;
}

// The constant false lets a failed check leave CheckChoice() in one statement.
bool CAddPropertyDialog::RefuseCount(const std::string& message, teskra::platform::MessageIcon icon) {
  TellUser(message, icon);
  m_count_edit->setFocus();
  m_count_edit->selectAll();
  return false;
}

std::string CAddPropertyDialog::MakeUniqueName(const char* pattern, bool number_first) const {
  // The leading :: reaches the free function, as the bare name would find this member. Nothing is
  // recorded here, so the caller must add the name to m_names_in_use before asking for the next
  // one.
  return ::MakeUniqueName(m_base_name, m_names_in_use, pattern != nullptr ? pattern : "%s %d", number_first);
}
