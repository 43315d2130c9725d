#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class CFlatButton;
class QLabel;
namespace teskra::platform {
class Shell;
}

// "About Teskra": the program's icon, version, build date and copyright, and
// how to reach the maker (web site and support mailbox as links). The About
// command fills the texts before it runs the box. A link clicked goes to the
// desktop through the shell, as Help > Home Page and the Technical Support
// link do, so that a desktop that takes nothing is named in a message.
class CAboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10003;
  // Where the icon is painted, and its size.
  static constexpr QPoint kIconPlace{13, 13};
  static constexpr int kIconSize = 32;

  // `shell` outlives the box (the application's does), so that it can still
  // report a refusal after the box closed.
  explicit CAboutDialog(teskra::platform::Shell& shell, QWidget* parent = nullptr);

  // -- Set before the box is shown
  void SetVersionText(const QString& text);
  void SetBuildText(const QString& text);
  void SetCopyrightText(const QString& text);
  void SetIcon(const QPixmap& icon) { m_icon = icon; }
  // The maker's web site; an empty address leaves the line out.
  void SetWebAddress(const QString& address);

  QLabel* VersionLabel() const { return m_version; }
  QLabel* BuildLabel() const { return m_build; }
  QLabel* CopyrightLabel() const { return m_copyright; }
  QLabel* WebLink() const { return m_web; }
  // The "Web site:" line, hidden while there is no address.
  QWidget* WebLine() const { return m_web_line; }
  QLabel* MailLink() const { return m_mail; }
  CFlatButton* OkButton() const { return m_ok; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* MakeLink();
  void OnLink(const QString& address);

  teskra::platform::Shell& m_shell;
  QPixmap m_icon;
  QLabel* m_version;
  QLabel* m_build;
  QLabel* m_copyright;
  QLabel* m_web;
  QWidget* m_web_line = nullptr;
  QLabel* m_mail;
  CFlatButton* m_ok;
};
