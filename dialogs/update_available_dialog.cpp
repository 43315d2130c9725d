/*
 * Shows the update notice and turns its three radio buttons and day count into a choice and a
 * number the caller can read after the dialog closes. The constructor builds and wires the
 * controls; DoDataExchange then moves values in both directions between them and m_choice and
 * m_days. On saving, ExchangeDays checks the number first, so a refusal changes neither member.
 * The history page opens through the callback given to the constructor.
 */
#include "dialogs/update_available_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/number_text.h"
#include "platform/prompts.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// All three radios must get the same parent: Qt makes sibling radio buttons exclusive, so checking
// one clears the other two.
QRadioButton* MakeRadio(const char* text, int id, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  SetControlId(radio, id);
  return radio;
}

}  // namespace

CUpdateAvailableDialog::CUpdateAvailableDialog(std::string history_address, LinkOpener open_link, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_history_address(std::move(history_address)),
      m_open_link(std::move(open_link)),
      m_install(MakeRadio("Install update now ( recommended )", 16202, this)),
      m_notify(MakeRadio("Notify me again in:", 16233, this)),
      m_never(MakeRadio("Don't show me this again", 16200, this)),
      m_days_edit(new QLineEdit(this)),
      m_spin(new CNumericSpinCtrl(this)),
      m_important(new QLabel("IMPORTANT: In the next dialog select: \"Run this program from its current location\"", this)),
      m_link(new QLabel("<a href=\"history\">What's new in this update</a>", this)) {
  setWindowTitle("Free Update Available !");
  SetControlId(m_days_edit, 16285);
  SetControlId(m_spin, 16204);
  SetControlId(m_important, 16206);
  SetControlId(m_link, 16399);
  m_days_edit->setMaximumWidth(50);
  m_spin->SetBuddyAndRange(kMinDays, kMaxDays, 1, m_days_edit);
  // The update opens as a page, with no installer to guide through.
  m_important->hide();
  m_link->setTextFormat(Qt::RichText);
  // Without an address the link stays visible but disabled. Its "history" target is only a
  // placeholder that makes the label emit linkActivated; the address opened is m_history_address.
  m_link->setEnabled(!m_history_address.empty());

  auto* days = new QHBoxLayout;
  days->addWidget(m_notify);
  days->addWidget(m_days_edit);
  days->addWidget(m_spin);
  days->addWidget(new QLabel("days", this));
  days->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("An updated version of Teskra\nis available for download from the\nStravik website", this));
  layout->addWidget(m_install);
  layout->addLayout(days);
  layout->addWidget(m_never);
  layout->addWidget(m_important);
  layout->addWidget(m_link);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &CUpdateAvailableDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CUpdateAvailableDialog::reject);
  // Stepping the day count implies the reminder choice, so the matching radio is checked along
  // with it.
  connect(m_spin, &CNumericSpinCtrl::deltaPos, this, [this] { m_notify->setChecked(true); });
  connect(m_link, &QLabel::linkActivated, this, [this] {
    if (m_open_link && !m_history_address.empty()) m_open_link(m_history_address);
  });
}

bool CUpdateAvailableDialog::DoDataExchange(CDataExchange& exchange) {
  // The array order must match the Choice values, since m_choice serves as the index when loading
  // and the loop counter becomes m_choice when saving.
  QRadioButton* const radios[] = {m_install, m_notify, m_never};
  if (!exchange.m_bSaveAndValidate) {
    radios[m_choice]->setChecked(true);
    m_days_edit->setText(QString::number(m_days));
    return true;
  }
  // The days are checked whichever radio is selected, and before the choice is stored.
  if (!ExchangeDays(exchange)) return false;
  for (int choice = kInstallNow; choice <= kDontShowAgain; ++choice) {
    if (radios[choice]->isChecked()) m_choice = choice;
  }
  return true;
}

bool CUpdateAvailableDialog::ExchangeDays(CDataExchange& exchange) {
  exchange.PrepareEditCtrl(m_days_edit);
  const auto days = teskra::platform::ParseInt(m_days_edit->text().toStdString());
  // Text that is no integer gives no value and fails like one out of range: 1 and 60 pass, 0 and
  // 61 do not. m_days is written only on success.
  if (days && *days >= kMinDays && *days <= kMaxDays) {
    m_days = *days;
    return true;
  }
  teskra::platform::MessageRequest message;
  message.text = "Please enter an integer between " + std::to_string(kMinDays) + " and " + std::to_string(kMaxDays) + ".";
  message.icon = teskra::platform::MessageIcon::Warning;
  GetDialogPrompts().ShowMessage(message);
  return exchange.Fail();
}
