/*
 * Asks a web service over HTTPS whether a newer version exists and turns the first line of the
 * answer into a dialog, a message or a date for the next check. InitUpdateChecker has to run
 * first, since it sets the title from which the settings key and the query are built.
 * StartUpdateCheck sends the request; the reply's signals then lead through OnReadyRead and
 * OnRedirected to OnFinished, which passes the line to HandleAnswer. Failures are reported only
 * for a manual check.
 */
#include "app/update_checker.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "dialogs/update_available_dialog.h"
#include "document/document_host.h"
#include "foundation/registry/registry_key.h"
#include "platform/clock.h"
#include "platform/page_hand_over.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr const char* kAutomaticValue = "CheckWebAutomatic";
constexpr const char* kNextCheckValue = "CheckWebDateTime";
constexpr int kHttpsPort = 443;
constexpr double kSecondsPerDay = 86400.0;
// 1 January 1970 counted in days from 30 December 1899.
constexpr double kUnixEpochOleDate = 25569.0;

constexpr const char* kUnknownAnswer = "Error\nPlease contact technical support";

// The clock's moment as local date and time, the way the settings keep it.
COleDateTime LocalOleDateTime(teskra::platform::UtcTime time) {
  const auto since_epoch = time.time_since_epoch();
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(since_epoch).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  const double utc_seconds = std::chrono::duration<double>(since_epoch).count();
  // The local offset is added before the division, so the day number changes at local midnight:
  // noon UTC on 1 January 1970 at an offset of 3600 gives 46800 / 86400 + 25569, about 25569.54.
  return {(utc_seconds + static_cast<double>(local.tm_gmtoff)) / kSecondsPerDay + kUnixEpochOleDate, 0};
}

// An answer without a newline is taken whole. The carriage return of a CRLF ending is dropped too.
std::string FirstLine(const QByteArray& answer) {
  const qsizetype end = answer.indexOf('\n');
  std::string line = (end < 0 ? answer : answer.left(end)).toStdString();
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

CUpdateChecker::CUpdateChecker(Services services, std::string update_host, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_update_host(std::move(update_host)),
      m_ssl(QSslConfiguration::defaultConfiguration()),
      m_network(std::make_unique<QNetworkAccessManager>()) {
  // Answers come fresh from the service, never from a cache.
  m_network->setCache(nullptr);
}

CUpdateChecker::~CUpdateChecker() {
  if (m_reply) {
    // Disconnected before abort(), which emits finished and would otherwise call OnFinished on an
    // object being destroyed.
    m_reply->disconnect(this);
    m_reply->abort();
  }
}

// -- Settings

bool CUpdateChecker::OpenKey(CRegistryKey& key, bool create) const {
  key.SetStoring(create);
  return key.OpenKey("Software\\Stravik\\" + m_product_title, create);
}

bool CUpdateChecker::IsAutomaticUpdateCheckOn() const {
  if (m_update_host.empty()) return false;
  CRegistryKey key(m_services.store);
  if (!OpenKey(key, false)) return true;
  return key.ReadBool(kAutomaticValue, 1) != 0;
}

void CUpdateChecker::ToggleAutomaticUpdateCheck() { SetAutomaticUpdateCheck(!IsAutomaticUpdateCheckOn()); }

void CUpdateChecker::SetAutomaticUpdateCheck(bool on) {
  CRegistryKey key(m_services.store);
  if (!OpenKey(key, true)) return;
  key.WriteBool(kAutomaticValue, on ? 1 : 0);
  // A check turned on is due at the next start.
  key.DeleteValue(kNextCheckValue);
}

void CUpdateChecker::SetNextUpdateCheck(int days) {
  CRegistryKey key(m_services.store);
  if (!OpenKey(key, true)) return;
  COleDateTime next = LocalOleDateTime(m_services.clock.Now());
  // Adding whole days keeps the time of day: 45000.75 plus 1 is 45001.75, so the check falls due
  // at the same local hour, not at midnight.
  next.date += days;
  key.WriteDateTime(kNextCheckValue, next);
}

bool CUpdateChecker::IsUpdateCheckDue() const {
  CRegistryKey key(m_services.store);
  if (!OpenKey(key, false)) return true;
  const COleDateTime now = LocalOleDateTime(m_services.clock.Now());
  // A missing date reads as now, and equal moments count as due, so deleting the value is enough
  // to make a check due.
  return !(key.ReadDateTime(kNextCheckValue, now).date > now.date);
}

// -- Start-up

void CUpdateChecker::InitUpdateChecker(const std::string& product_title) {
  m_product_title = product_title;
  // Without a service there is nothing to opt into.
  if (m_update_host.empty()) return;
  CRegistryKey key(m_services.store);
  // Only a missing flag brings up the question; either answer is stored, which keeps it from
  // coming back at later starts.
  if (!OpenKey(key, false) || !key.ValueExists(kAutomaticValue)) {
    teskra::platform::MessageRequest question;
    question.text = "Would you like to enable automatic updates feature?\n\nIf you choose YES, " + product_title +
                    " will connect to Stravik\nwebsite once a day to check if there is a free update or patch "
                    "available.\n\nNo personal information will be transmitted - only program name and version "
                    "number.\n\nYou can also enable or disable this feature at any time by going to\nHelp -> Product "
                    "Updates menu option";
    question.buttons = teskra::platform::MessageButtons::YesNo;
    question.icon = teskra::platform::MessageIcon::Question;
    SetAutomaticUpdateCheck(m_services.prompts.ShowMessage(question) == teskra::platform::MessageAnswer::Yes);
  }
  // Both settings are read back from the store. A Yes given just above has removed the next date,
  // so the first check starts at once.
  if (IsAutomaticUpdateCheckOn() && IsUpdateCheckDue()) StartAutomaticUpdateCheck();
}

void InitUpdateCheckerAtStartUp(CUpdateChecker& checker, const std::string& product_title) {
  const char* off = std::getenv("TESKRA_NO_UPDATE_CHECK");
  // Any non-empty value, even 0, skips the question as well as the check; a variable set to
  // nothing counts as absent.
  if (off != nullptr && *off != '\0') return;
  checker.InitUpdateChecker(product_title);
}

// -- Checks

std::string CUpdateChecker::GetProductTag() const {
  // A title "Teskra Pro" with version text "2.1" gives "Teskra-Pro_2.1_".
  std::string tag = m_product_title;
  for (char& c : tag) {
    if (c == ' ') c = '-';
  }
  return tag + "_" + m_services.host.GetVersionText() + "_";
}

QUrl CUpdateChecker::GetQueryAddress() const {
  if (m_update_host.empty()) return {};
  return QUrl(QString::fromStdString("https://" + m_update_host + "//IUpdate/IUpdate.dll?UpdateAvailable?" +
                                     GetProductTag()),
              QUrl::StrictMode);
}

bool CUpdateChecker::StartUpdateCheck(bool manual) {
  const QUrl query = GetQueryAddress();
  // An empty host or an address that strict parsing rejects gives an invalid URL. There is one
  // reply and one set of flags, so a second check must not start over a running one.
  if (!query.isValid() || IsChecking()) return false;
  QNetworkRequest request(query);
  request.setSslConfiguration(m_ssl);
  request.setTransferTimeout(kTimeoutMs);
  // With this policy a redirect is followed only after OnRedirected emits redirectAllowed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  m_busy = true;
  m_manual = manual;
  m_refused = false;
  m_answer.clear();
  m_reply = m_network->get(request);
  connect(m_reply, &QNetworkReply::readyRead, this, &CUpdateChecker::OnReadyRead);
  connect(m_reply, &QNetworkReply::redirected, this, &CUpdateChecker::OnRedirected);
  connect(m_reply, &QNetworkReply::finished, this, &CUpdateChecker::OnFinished);
  return true;
}

void CUpdateChecker::ShowPage(const std::string& address, const std::string& what) {
  teskra::platform::HandOverPage(m_services.url_opener, m_services.prompts, address, what);
}

void CUpdateChecker::RunUpdaterProgram() {
  if (!m_history_address.empty()) ShowPage(m_history_address, "the update history");
}

bool CUpdateChecker::IsOwnAddress(const QUrl& url) const {
  const QUrl query = GetQueryAddress();
  // A missing port counts as 443 on both sides, so a host with and without :443 matches, while
  // :8443 does not. Path and query may differ.
  return url.isValid() && url.scheme() == "https" && url.userInfo().isEmpty() &&
         url.host().compare(query.host(), Qt::CaseInsensitive) == 0 && url.port(kHttpsPort) == query.port(kHttpsPort);
}

void CUpdateChecker::OnReadyRead() {
  if (!m_reply || m_refused) return;
  // Reads up to one byte past the limit, to tell an answer that just fits from one too long: with
  // a limit of 100 and 90 bytes held, it takes at most 11, and 101 held is refused.
  m_answer += m_reply->read(kMaxAnswerBytes + 1 - m_answer.size());
  if (m_answer.size() > kMaxAnswerBytes) {
    // Set before abort(), because the finished signal that follows leads to OnFinished, which must
    // see a refusal and not a network error.
    m_refused = true;
    m_reply->abort();
  }
}

void CUpdateChecker::OnRedirected(const QUrl& target) {
  if (!m_reply) return;
  if (IsOwnAddress(target)) {
    emit m_reply->redirectAllowed();
    return;
  }
  m_refused = true;
  m_reply->abort();
}

void CUpdateChecker::OnFinished() {
  QNetworkReply* reply = m_reply;
  if (reply == nullptr) return;
  // Takes in the bytes still unread. This can itself refuse the answer, so m_refused is tested
  // only afterwards.
  OnReadyRead();
  m_reply = nullptr;
  // The reply is the sender of the signal being handled and its error is still read below, so its
  // deletion is deferred.
  reply->deleteLater();
  if (m_refused) {
    if (m_manual) Message(kUnknownAnswer);
  } else if (reply->error() != QNetworkReply::NoError) {
    if (m_manual) Message(reply->errorString().toStdString());
  } else {
    HandleAnswer(FirstLine(m_answer));
  }
  // Cleared only once the messages and dialogs above have returned, so the check stays busy while
  // the user answers.
  m_busy = false;
  emit checkFinished();
}

std::optional<QUrl> CUpdateChecker::OfferedPage(const std::string& line) const {
  const std::size_t at = line.find("https://");
  if (at == std::string::npos) return std::nullopt;
  const std::size_t end = line.find_first_of(" \t\r", at);
  // substr wants a length: with the address at 11 and a blank at 40 it takes 29 characters;
  // without a blank, npos takes the rest.
  const QUrl page(QString::fromStdString(line.substr(at, end == std::string::npos ? end : end - at)),
                  QUrl::StrictMode);
  if (!IsOwnAddress(page)) return std::nullopt;
  return page;
}

void CUpdateChecker::HandleAnswer(const std::string& first_line) {
  if (first_line.find("YES_UPDATE") != std::string::npos) {
    if (const auto page = OfferedPage(first_line)) {
      OfferUpdate(*page);
    } else if (m_manual) {
      Message(kUnknownAnswer);
    }
    return;
  }
  if (first_line.find("NO_UPDATE") != std::string::npos) {
    if (m_manual) {
      Message("This is the latest version available");
    } else {
      // Only an automatic check moves the date on; a manual one leaves the schedule alone.
      SetNextUpdateCheck(1);
    }
    return;
  }
  // An automatic check stays silent and sets no date, so the next start asks again.
  if (!m_manual) return;
  if (first_line.find("NOT_FOUND") != std::string::npos) {
    Message("Unable to determine update status\nPlease visit the Stravik Website to determine\nif updates are available");
  } else {
    Message(kUnknownAnswer);
  }
}

void CUpdateChecker::OfferUpdate(const QUrl& page) {
  CUpdateAvailableDialog dialog(m_history_address,
                                [this](const std::string& address) { ShowPage(address, "the update history"); });
  // A dismissed dialog writes nothing, so an automatic check that was due is due again at the next
  // start.
  if (RunModal(dialog) != QDialog::Accepted) return;
  switch (dialog.GetChoice()) {
    case CUpdateAvailableDialog::kInstallNow: ShowPage(page.toString().toStdString(), "the new version's page"); break;
    case CUpdateAvailableDialog::kNotifyAgain: SetNextUpdateCheck(dialog.GetDays()); break;
    case CUpdateAvailableDialog::kDontShowAgain: SetAutomaticUpdateCheck(false); break;
  }
}

void CUpdateChecker::Message(const std::string& text) const {
  teskra::platform::MessageRequest message;
  message.text = text;
  m_services.prompts.ShowMessage(message);
}
