#pragma once

#include <functional>
#include <string>

#include "widgets/tips_dialog.h"

class CNumericSpinCtrl;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Free Update Available !": install the update now (its page opens in the
// browser), be reminded after 1 to 60 days, or never be told again. After
// OK the checker reads the choice and the days.
class CUpdateAvailableDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10007;
  enum Choice { kInstallNow = 0, kNotifyAgain = 1, kDontShowAgain = 2 };
  static constexpr int kMinDays = 1;
  static constexpr int kMaxDays = 60;

  // Opens the update-history page when the link is clicked.
  using LinkOpener = std::function<void(const std::string& address)>;

  CUpdateAvailableDialog(std::string history_address, LinkOpener open_link, QWidget* parent = nullptr);

  int GetChoice() const { return m_choice; }
  int GetDays() const { return m_days; }

  QRadioButton* InstallButton() const { return m_install; }
  QRadioButton* NotifyButton() const { return m_notify; }
  QRadioButton* NeverButton() const { return m_never; }
  QLineEdit* DaysEdit() const { return m_days_edit; }
  CNumericSpinCtrl* DaysSpin() const { return m_spin; }
  QLabel* HistoryLink() const { return m_link; }
  QLabel* ImportantNote() const { return m_important; }

 protected:
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  bool ExchangeDays(CDataExchange& exchange);

  std::string m_history_address;
  LinkOpener m_open_link;
  int m_choice = kInstallNow;
  int m_days = 1;
  QRadioButton* m_install;
  QRadioButton* m_notify;
  QRadioButton* m_never;
  QLineEdit* m_days_edit;
  CNumericSpinCtrl* m_spin;
  QLabel* m_important;
  QLabel* m_link;
};
