#include "dialogs/about_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "dialogs/technical_support_dialog.h"
#include "platform/page_hand_over.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"

namespace {

constexpr const char* kMailScheme = "mailto:";

// The link's text is the address itself.
QString LinkMarkup(const QString& target, const QString& shown) {
  return QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped());
}

// A caption and its link on one line, in a widget of their own so that the
// line can be left out whole.
QWidget* MakeContactLine(const char* caption, QLabel* link, QWidget* parent) {
  auto* line = new QWidget(parent);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(caption, line));
  layout->addWidget(link, 1);
  return line;
}

}  // namespace

CAboutDialog::CAboutDialog(teskra::platform::Shell& shell, QWidget* parent)
    : QDialog(parent),
      m_shell(shell),
      m_version(new QLabel(this)),
      m_build(new QLabel(this)),
      m_copyright(new QLabel(this)),
      m_web(MakeLink()),
      m_mail(MakeLink()),
      m_ok(new CFlatButton("OK", this)) {
  setWindowTitle("About Teskra");
  auto* program = new QVBoxLayout;
  program->addWidget(new QLabel("Teskra 3.0", this));
  program->addWidget(m_version);
  program->addWidget(m_build);
  program->addWidget(m_copyright);
  auto* top = new QHBoxLayout;
  // The icon is painted in the margin the layout leaves on the left.
  top->addSpacing(kIconPlace.x() + kIconSize + 12);
  top->addLayout(program, 1);

  auto* contact = new QGroupBox("Contact", this);
  auto* contact_lines = new QVBoxLayout(contact);
  contact_lines->addWidget(new QLabel("Stravik", contact));
  m_web_line = MakeContactLine("Web site:", m_web, contact);
  contact_lines->addWidget(m_web_line);
  contact_lines->addWidget(MakeContactLine("E-mail:", m_mail, contact));
  // The mailbox is the one the Technical Support dialog writes to; the web
  // site line stays out until a build names a home page.
  const QString mail = CTechnicalSupportDialog::kSupportAddress;
  m_mail->setText(LinkMarkup(kMailScheme + mail, mail));
  SetWebAddress({});

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kIconPlace.x(), kIconPlace.y(), 13, 13);
  layout->addLayout(top);
  layout->addWidget(contact);
  layout->addLayout(buttons);
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The label hands a clicked link to us, never to the desktop itself.
QLabel* CAboutDialog::MakeLink() {
  auto* label = new QLabel(this);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(label, &QLabel::linkActivated, this, &CAboutDialog::OnLink);
  return label;
}

void CAboutDialog::OnLink(const QString& address) {
  teskra::platform::Prompts& prompts = GetDialogPrompts();
  if (address.startsWith(kMailScheme)) {
    m_shell.OpenUrl(address.toStdString(), teskra::platform::TellWhenHandOverFails(
                                               prompts, CTechnicalSupportDialog::SupportMailNotice()));
  } else {
    teskra::platform::HandOverPage(m_shell, prompts, address.toStdString(), "the home page");
  }
}

void CAboutDialog::SetVersionText(const QString& text) { m_version->setText(text); }
void CAboutDialog::SetBuildText(const QString& text) { m_build->setText(text); }
void CAboutDialog::SetCopyrightText(const QString& text) { m_copyright->setText(text); }
void CAboutDialog::SetWebAddress(const QString& address) {
  m_web->setText(address.isEmpty() ? QString() : LinkMarkup(address, address));
  m_web_line->setHidden(address.isEmpty());
}

void CAboutDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (m_icon.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(QRect(kIconPlace, QSize(kIconSize, kIconSize)), m_icon);
}
