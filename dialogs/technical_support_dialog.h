#pragma once

#include <memory>
#include <string>

#include <QDialog>
#include <QString>

#include "dialogs/system_report.h"
#include "platform/desktop_program_message.h"
#include "platform/shell.h"

class CClipboard;
class CFlatButton;
class CQtShell;
class QLabel;
class QPlainTextEdit;

// "Technical Support": a short report of the program and the machine that the
// user copies, or mails through the link, to the maker's support.
class CTechnicalSupportDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10004;
  static constexpr const char* kSupportAddress = "support@stravik.example";
  // What a refused mail to the support mailbox is called, wherever its link
  // was clicked: "Writing to support@…".
  static teskra::platform::HandOverNotice SupportMailNotice();

  explicit CTechnicalSupportDialog(QWidget* parent = nullptr);
  ~CTechnicalSupportDialog() override;

  // Set before the dialog is shown.
  void SetProgramName(const std::string& name) { m_program_name = name; }
  void SetVersionText(const std::string& version) { m_version = version; }
  // The program's build date as the C compiler writes it ("Sep  3 2005");
  // the report leaves the line out while none is set.
  void SetBuildDate(const std::string& compiler_date) { m_build_date = compiler_date; }
  // Where the machine's data comes from; the dialog's own reader when not set.
  void SetSystemInfo(const ISystemInfo* info) { m_system_info = info; }
  // Where Copy puts the report; the system clipboard when not set.
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }
  // What hands the mail link to the desktop: the application's shell, which
  // outlives the dialog and so can still report a refusal after it closed;
  // a shell of the dialog's own when not set.
  void SetShell(teskra::platform::Shell& shell) { m_shell = &shell; }

  // The report, lines ended by "\r\n", built when the dialog is first shown.
  const std::string& GetReport() const { return m_report; }
  // The mail link: the address with the subject and the report as its body,
  // percent-encoded.
  QString GetMailLink() const;
  QPlainTextEdit* ReportEdit() const { return m_edit; }
  CFlatButton* CopyButton() const { return m_copy; }
  QLabel* ContactLink() const { return m_contact; }

  void OnCopy();
  // The link clicked: the mail goes to the desktop's program for it.
  void OnMailLink();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnInitDialog();
  std::string BuildReport() const;

  std::string m_program_name = "Teskra";
  std::string m_version;
  std::string m_build_date;
  std::string m_report;
  bool m_initialised = false;
  const ISystemInfo* m_system_info = nullptr;
  std::unique_ptr<CSystemInfo> m_own_system_info;
  CClipboard* m_clipboard = nullptr;
  std::unique_ptr<CClipboard> m_own_clipboard;
  teskra::platform::Shell* m_shell = nullptr;
  std::unique_ptr<CQtShell> m_own_shell;
  QLabel* m_contact;
  QPlainTextEdit* m_edit;
  CFlatButton* m_copy;
};
