#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

class CRegistryKey;
class IDocumentHost;
class QNetworkAccessManager;
class QNetworkReply;
namespace teskra::platform {
class Clock;
class Prompts;
class RegistryStore;
class Shell;
}  // namespace teskra::platform

// Asks the maker's update service whether a newer version exists, once a day
// at start-up (automatic) or when the user asks (manual), and offers the
// update's page in the browser. Everything runs on the GUI thread: the
// request is asynchronous and its answer is handled when it arrives; a check
// started while one runs does nothing.
//
// Only HTTPS with verified certificates is used, redirects only to the same
// host and port, an answer is read up to 64 KiB within 20 s, and an offered
// page must be an https address on the service's own host and port. Nothing
// is downloaded or run.
//
// Settings: "CheckWebAutomatic" (automatic checks wanted; missing: on, and
// the opt-in question is due) and "CheckWebDateTime" (not before this local
// date and time is the next automatic check due) under the program's key.
class CUpdateChecker : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kMaxAnswerBytes = 64 * 1024;
  static constexpr int kTimeoutMs = 20000;

  struct Services {
    IDocumentHost& host;  // the version text
    const teskra::platform::Clock& clock;
    teskra::platform::RegistryStore* store;  // the user's settings
    teskra::platform::Prompts& prompts;
    teskra::platform::Shell& url_opener;
  };

  // `update_host` is "name" or "name:port"; empty turns every check off.
  CUpdateChecker(Services services, std::string update_host, QObject* parent = nullptr);
  ~CUpdateChecker() override;

  // -- Start-up: the opt-in question on a fresh profile, then an automatic
  // check when one is due.
  void InitUpdateChecker(const std::string& product_title);
  void SetUpdateHistoryAddress(const std::string& address) { m_history_address = address; }
  const std::string& GetUpdateHistoryAddress() const { return m_history_address; }

  // -- Checks; false when no check started (no host, or one runs already).
  bool StartUpdateCheck(bool manual);
  bool StartManualUpdateCheck() { return StartUpdateCheck(true); }
  bool StartAutomaticUpdateCheck() { return StartUpdateCheck(false); }
  // From the request until the answer has been dealt with, the update
  // dialog included.
  bool IsChecking() const { return m_busy; }
  // The update-history page: what the maker's updater used to show.
  void RunUpdaterProgram();

  // -- Settings
  bool IsAutomaticUpdateCheckOn() const;
  void ToggleAutomaticUpdateCheck();
  void SetAutomaticUpdateCheck(bool on);
  void SetNextUpdateCheck(int days);
  bool IsUpdateCheckDue() const;

  // "Teskra-3.0_3.009_": the product title with blanks as "-", the version.
  std::string GetProductTag() const;
  QUrl GetQueryAddress() const;
  // The certificates a check trusts; the system's unless set (tests set
  // their own authority).
  void SetSslConfiguration(const QSslConfiguration& configuration) { m_ssl = configuration; }

 signals:
  // A check ended, however it ended.
  void checkFinished();

 private:
  void OnReadyRead();
  void OnRedirected(const QUrl& target);
  void OnFinished();
  void HandleAnswer(const std::string& first_line);
  void OfferUpdate(const QUrl& page);
  // Hands the page to the desktop; `what` names it in the message when
  // nothing takes it.
  void ShowPage(const std::string& address, const std::string& what);
  // The page a "YES_UPDATE" line offers, when it is an acceptable address.
  std::optional<QUrl> OfferedPage(const std::string& line) const;
  bool IsOwnAddress(const QUrl& url) const;
  void Message(const std::string& text) const;
  bool OpenKey(CRegistryKey& key, bool create) const;

  Services m_services;
  std::string m_update_host;
  std::string m_product_title = "Teskra 3.0";
  std::string m_history_address;
  QSslConfiguration m_ssl;
  std::unique_ptr<QNetworkAccessManager> m_network;
  QPointer<QNetworkReply> m_reply;
  QByteArray m_answer;
  bool m_busy = false;
  bool m_manual = false;
  bool m_refused = false;
};

// The start-up's one call: the checker's opt-in question and automatic
// check, unless TESKRA_NO_UPDATE_CHECK is set in the environment (the tests
// and CI set it, so that no test ever asks or reaches the network).
void InitUpdateCheckerAtStartUp(CUpdateChecker& checker, const std::string& product_title);
