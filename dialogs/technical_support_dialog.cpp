/*
 * Shows a read-only report on the program and the machine, which the user can copy or send through
 * a mail link. The setters must be called before the first show, because showEvent then builds the
 * report once and keeps it for the mail link. The machine reader, clipboard and shell can be
 * supplied from outside; for one that was not, the dialog creates its own at the moment it is
 * first needed.
 */
#include "dialogs/technical_support_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/page_hand_over.h"
#include "platform_qt/qt_clipboard.h"
#include "platform_qt/qt_shell.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"

namespace {

// The report shows with "\n" in the edit; mail and clipboard get "\r\n".
QString ToEditText(const std::string& report) { return QString::fromStdString(report).replace("\r\n", "\n"); }

// Existing "\r\n" pairs are reduced to "\n" first; otherwise the second replacement would turn
// them into "\r\r\n".
std::string WithCrLf(const QString& text) {
  QString crlf = text;
  crlf.replace("\r\n", "\n").replace('\n', "\r\n");
  return crlf.toStdString();
}

}  // namespace

CTechnicalSupportDialog::CTechnicalSupportDialog(QWidget* parent)
    : QDialog(parent),
      m_contact(new QLabel(this)),
      m_edit(new QPlainTextEdit(this)),
      m_copy(new CFlatButton("Copy", this)) {
  setWindowTitle("Technical Support");
  auto* ok = new CFlatButton("OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_copy, &QPushButton::clicked, this, &CTechnicalSupportDialog::OnCopy);

  // The single argument fills both places marked %1, the link target and the visible text.
  m_contact->setText(QString("Stravik Technical Support: <a href=\"mailto:%1\">%1</a>").arg(kSupportAddress));
  m_contact->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // QLabel does not open links itself by default but emits this signal. OnMailLink ignores the
  // plain address in the label and builds a link that carries the report.
  connect(m_contact, &QLabel::linkActivated, this, &CTechnicalSupportDialog::OnMailLink);

  m_edit->setReadOnly(true);
  m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_edit->setMinimumSize(420, 200);
  auto* group = new QGroupBox("System Information", this);
  auto* group_layout = new QVBoxLayout(group);
  group_layout->addWidget(m_edit);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* instructions = new QVBoxLayout;
  for (const char* line : {"Please include the following with your question:",
                           "1) The files you are experiencing problems with",
                           "2) Instructions on how to reproduce the problem",
                           "3) The following text ( click on the following link )"}) {
    instructions->addWidget(new QLabel(line, this));
  }
  instructions->addWidget(m_contact);
  top->addLayout(instructions, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(m_copy);
  buttons->addStretch(1);
  top->addLayout(buttons);
  layout->addLayout(top);
  layout->addWidget(group, 1);
}

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs the full definitions.
CTechnicalSupportDialog::~CTechnicalSupportDialog() = default;

void CTechnicalSupportDialog::showEvent(QShowEvent* event) {
  // A dialog can be shown repeatedly; the flag keeps later shows from building the report again.
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}

void CTechnicalSupportDialog::OnInitDialog() {
  if (m_system_info == nullptr) {
    m_own_system_info = std::make_unique<CSystemInfo>();
    m_system_info = m_own_system_info.get();
  }
  m_report = BuildReport();
  m_edit->setPlainText(ToEditText(m_report));
}

std::string CTechnicalSupportDialog::BuildReport() const {
  std::string report = "Program: " + m_program_name + "\r\n";
  if (!m_version.empty()) report += m_version + "\r\n";
  if (!m_build_date.empty()) report += "Build Date: " + FormatBuildDate(m_build_date.c_str()) + "\r\n";
  report += GetOsInfo(m_system_info->GetOs());
  report += GetCpuInfo(m_system_info->GetCpu());
  report += GetMemoryInfo(m_system_info->GetMemory());
  // The dialog passes itself, so the report describes the screen it is on, not necessarily the
  // primary one.
  report += GetScreenInfo(m_system_info->GetScreen(this));
  return report;
}

QString CTechnicalSupportDialog::GetMailLink() const {
  // Line ends, "&" and "#" in the report would otherwise end the body early
  // or break the address.
  const QByteArray subject = QUrl::toPercentEncoding("Technical_Support");
  const QByteArray body = QUrl::toPercentEncoding(QString::fromStdString(m_report));
  // All three arguments go in at one pass. With chained arg calls, a "%20" in the encoded subject
  // could be taken for a place marker.
  return QString("mailto:%1?subject=%2&body=%3")
      .arg(kSupportAddress, QString::fromLatin1(subject), QString::fromLatin1(body));
}

// The link carries the report; opening it hands it to the user's mail
// program, and a desktop that takes nothing is named in a message.
void CTechnicalSupportDialog::OnMailLink() {
  if (m_shell == nullptr) {
    // The dialog owns this shell, so it is destroyed along with the dialog.
    m_own_shell = std::make_unique<CQtShell>();
    m_shell = m_own_shell.get();
  }
  m_shell->OpenUrl(GetMailLink().toStdString(),
                   teskra::platform::TellWhenHandOverFails(GetDialogPrompts(), SupportMailNotice()));
}

teskra::platform::HandOverNotice CTechnicalSupportDialog::SupportMailNotice() {
  return {std::string("Writing to ") + kSupportAddress};
}

void CTechnicalSupportDialog::OnCopy() {
  if (m_clipboard == nullptr) {
    m_own_clipboard = std::make_unique<CQtClipboard>();
    m_clipboard = m_own_clipboard.get();
  }
  // The selection shows the user what was copied; the text itself is taken from the whole edit.
  m_edit->selectAll();
  m_clipboard->SetText(WithCrLf(m_edit->toPlainText()), "");
}
