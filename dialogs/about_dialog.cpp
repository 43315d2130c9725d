#include "dialogs/about_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/flat_button.h"

namespace {

QLabel* MakeLink(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::TextBrowserInteraction);
  label->setOpenExternalLinks(true);
  return label;
}

// The link's text is the address itself; an empty address leaves the place empty.
QString LinkMarkup(const QString& target, const QString& shown) {
  if (shown.isEmpty()) return {};
  return QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped());
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent),
      m_version(new QLabel(this)),
      m_build(new QLabel(this)),
      m_copyright(new QLabel(this)),
      m_web(MakeLink(this)),
      m_mail(MakeLink(this)),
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
  auto* web_line = new QHBoxLayout;
  web_line->addWidget(new QLabel("Web site:", contact));
  web_line->addWidget(m_web, 1);
  auto* mail_line = new QHBoxLayout;
  mail_line->addWidget(new QLabel("E-mail:", contact));
  mail_line->addWidget(m_mail, 1);
  contact_lines->addLayout(web_line);
  contact_lines->addLayout(mail_line);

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

void CAboutDialog::SetVersionText(const QString& text) { m_version->setText(text); }
void CAboutDialog::SetBuildText(const QString& text) { m_build->setText(text); }
void CAboutDialog::SetCopyrightText(const QString& text) { m_copyright->setText(text); }
void CAboutDialog::SetWebAddress(const QString& address) { m_web->setText(LinkMarkup(address, address)); }
void CAboutDialog::SetMailAddress(const QString& address) {
  m_mail->setText(LinkMarkup("mailto:" + address, address));
}

void CAboutDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (m_icon.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(QRect(kIconPlace, QSize(kIconSize, kIconSize)), m_icon);
}
