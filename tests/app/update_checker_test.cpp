/*
 * Runs the update checker against a TLS server in the test's own process and checks what it sends,
 * stores, says and opens. The fixture hands each checker a clock moved by hand, a registry in
 * memory, recording prompts and shell, and scripted dialogs, so every effect is read back from
 * those objects. A test sets the stub's response and any dialog steps first, then starts a check
 * and waits for its finished signal. Checkers made within one test share the store, which is how a
 * later start of the program is played.
 */
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

#include "app/update_checker.h"
#include "dialogs/update_available_dialog.h"
#include "document/headless_document_host.h"
#include "foundation/registry/registry_key.h"
#include "platform/clock.h"
#include "platform/memory_registry_store.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/platform/temp_folder.h"
#include "widgets/dialog_environment.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::MessageAnswer;

// The tests seed and read back the checker's values under this key, so it has to be the same path
// that the checker itself uses.
constexpr const char* kUserKey = "Software\\Stravik\\Teskra 3.0";
constexpr const char* kUnknownAnswer = "Error\nPlease contact technical support";

// A file that cannot be opened is reported by name and gives an empty array. The test runs on,
// because an ASSERT cannot be used in a function that returns a value.
QByteArray ReadStubFile(const char* name) {
  QFile file(QString(TESKRA_SOURCE_DIR) + "/tests/app/update_stub/" + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The update service on this machine, over TLS with a certificate that only
// the test's authority vouches for. It answers every request with the
// response set beforehand and counts the requests.
class UpdateStub : public QObject {
 public:
  UpdateStub() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(ReadStubFile("stub_certificate.pem")));
    configuration.setPrivateKey(QSslKey(ReadStubFile("stub_key.pem"), QSsl::Rsa));
    m_server.setSslConfiguration(configuration);
    // Port 0 lets the system pick a free port, so test runs side by side do not collide. Host()
    // reads the chosen port back, which makes it useful only after this call.
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) Serve(socket);
    });
  }

  std::string Host() const { return "127.0.0.1:" + std::to_string(m_server.serverPort()); }
  void AnswerWith(const QByteArray& body) {
    // The response stays in force for every request until the next AnswerWith() or RedirectTo().
    // Content-Length is counted from the body, and the connection is announced as closing because
    // Serve() hangs up after one answer.
    m_response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\nConnection: close\r\n\r\n" + body;
  }
  void RedirectTo(const QByteArray& location) {
    m_response = "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  }
  const std::vector<std::string>& requests() const { return m_requests; }

 private:
  // Answers one request on the socket and closes it. The buffer lives on the heap because both
  // handlers share it after this function has returned; the disconnect handler frees it.
  void Serve(QTcpSocket* socket) {
    auto* request = new QByteArray;
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
      *request += socket->readAll();
      // A request may arrive in pieces, so nothing is answered before the blank line that ends the
      // headers.
      if (!request->contains("\r\n\r\n")) return;
      // Only the request line is kept, such as "GET /path HTTP/1.1"; the tests compare it as a
      // whole and count the entries.
      m_requests.push_back(request->left(request->indexOf("\r\n")).toStdString());
      // Emptied so that bytes arriving later cannot make the same request count twice.
      request->clear();
      socket->write(m_response);
      // Qt sends what is still waiting to be written before it closes, so even the 5 MiB answer is
      // not cut off here.
      socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
      delete request;
      // Not a plain delete, since the socket is still emitting the signal that runs this handler.
      socket->deleteLater();
    });
  }

  QSslServer m_server;
  QByteArray m_response;
  std::vector<std::string> m_requests;
};

// Local time is UTC for these tests, so the stored dates can be worked out
// by hand.
class UtcZone {
 public:
  // The member's initializer has set TZ by the time this body runs, so tzset() picks up UTC.
  UtcZone() { ::tzset(); }
  ~UtcZone() {
    // Reset by hand, because a member is otherwise destroyed only after this body, and tzset()
    // would still read UTC.
    m_zone.reset();
    ::tzset();
  }

 private:
  std::optional<teskra::platform::ScopedEnv> m_zone{std::in_place, "TZ", "UTC"};
};

// 1 March 2026, 12:00. In days from 30 December 1899: 1 January 1970 is
// day 25569; 2026-01-01 is 56 * 365 + 14 leap days = 20454 days later;
// January and February add 31 + 28; noon adds one half: 46082.5.
constexpr double kNowOleDate = 46082.5;
// Has to name the same instant as kNowOleDate: the clock starts here, while the expected dates are
// counted from that number.
teskra::platform::UtcTime Noon1March2026() {
  return *teskra::platform::FromFields({2026, 3, 1, 12, 0, 0, 0});
}

class UpdateCheck : public ::testing::Test {
 protected:
  // A checker that trusts only the test's authority, or else the system's.
  std::unique_ptr<CUpdateChecker> NewChecker(const std::string& host, bool trust_test_authority = true,
                                             teskra::platform::Prompts* asked = nullptr) {
    auto checker = std::make_unique<CUpdateChecker>(
        CUpdateChecker::Services{document_host, clock, &store, asked ? *asked : prompts, opener}, host);
    if (trust_test_authority) {
      QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
      // Replaces the list of authorities and does not add to it, so the system's own count for
      // nothing in such a checker.
      trusted.setCaCertificates({QSslCertificate(ReadStubFile("test_authority.pem"))});
      checker->SetSslConfiguration(trusted);
    }
    return checker;
  }
  // Returns false at once when no check is running, since the spy would then wait the full 30
  // seconds for a signal that is already past. The wait runs the event loop, in which the stub
  // answers and the scripted dialog steps are played.
  static bool WaitForCheck(CUpdateChecker& checker) {
    if (!checker.IsChecking()) return false;
    QSignalSpy finished(&checker, &CUpdateChecker::checkFinished);
    return finished.wait(30000);
  }
  // Automatic checks switched on before, as after a Yes to the question.
  void OptedIn() {
    // Writes no CheckWebDateTime, so an automatic check is due straight away.
    CRegistryKey key(&store);
    key.SetStoring(true);
    ASSERT_TRUE(key.OpenKey(kUserKey, true));
    key.WriteBool("CheckWebAutomatic", 1);
  }
  // Gives the date in days, as kNowOleDate does, or nothing when either the key or the value is
  // missing.
  std::optional<double> StoredNextCheck() {
    CRegistryKey key(&store);
    if (!key.OpenKey(kUserKey, false) || !key.ValueExists("CheckWebDateTime")) return std::nullopt;
    return key.ReadDateTime("CheckWebDateTime", {}).date;
  }
  // Returns 1 for on, 0 for off and -1 when nothing is stored, so a No can be told from a question
  // never answered.
  int StoredAutomatic() {
    CRegistryKey key(&store);
    return key.OpenKey(kUserKey, false) ? key.ReadBool("CheckWebAutomatic", -1) : -1;
  }

  // Declared first, so that the zone is set before the other members are built and put back after
  // they are gone.
  UtcZone utc;
  CHeadlessDocumentHost document_host;
  teskra::platform::ManualClock clock{Noon1March2026()};
  teskra::platform::MemoryRegistryStore store;
  teskra::platform::RecordingPrompts prompts;
  teskra::platform::RecordingShell opener;
  CScriptedModalRunner runner;
  // Holds pointers to the prompts and the runner, so it must be declared after both.
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  UpdateStub stub;
};

TEST_F(UpdateCheck, NoUpdateWaitsADayAndASecondStartThatDayAsksNothing) {
  OptedIn();
  // Only the first line decides; the text after it must not turn this into an unknown answer.
  stub.AnswerWith("NO_UPDATE\r\nanything after the first line\n");
  auto first = NewChecker(stub.Host());
  first->InitUpdateChecker("Teskra 3.0");
  ASSERT_TRUE(WaitForCheck(*first));
  ASSERT_EQ(stub.requests().size(), 1u);
  // The product name "Teskra 3.0" enters the address with a hyphen in place of its space.
  EXPECT_EQ(first->GetQueryAddress().toString().toStdString(),
            "https://" + stub.Host() + "//IUpdate/IUpdate.dll?UpdateAvailable?Teskra-3.0_3.009_");
  // Qt's HTTP client sends the path with its doubled slash made one.
  EXPECT_EQ(stub.requests()[0], "GET /IUpdate/IUpdate.dll?UpdateAvailable?Teskra-3.0_3.009_ HTTP/1.1");
  EXPECT_EQ(StoredNextCheck(), kNowOleDate + 1);
  EXPECT_TRUE(prompts.records().empty()) << "an automatic check is silent";

  // The next check is stored as 46083.5. After 23 hours the clock stands at about 46083.46, not
  // yet due; two more hours bring it to about 46083.54, which is past it.
  clock.Advance(std::chrono::hours(23));
  auto second = NewChecker(stub.Host());
  second->InitUpdateChecker("Teskra 3.0");
  EXPECT_FALSE(second->IsChecking());
  EXPECT_EQ(stub.requests().size(), 1u);

  clock.Advance(std::chrono::hours(2));
  auto third = NewChecker(stub.Host());
  third->InitUpdateChecker("Teskra 3.0");
  EXPECT_TRUE(WaitForCheck(*third)) << "due again a day later";
  EXPECT_EQ(stub.requests().size(), 2u);
}

TEST_F(UpdateCheck, AnOfferedUpdateIsRemindedOfOrOpensItsPage) {
  OptedIn();
  // The page carries the stub's own host and port, because an offer that points elsewhere is
  // refused.
  const std::string page = "https://" + stub.Host() + "/teskra/update.html";
  stub.AnswerWith(QByteArray::fromStdString("YES_UPDATE " + page + "\n"));

  // Days outside 1..60 are refused and the dialog stays open; 7 is taken.
  runner.Then([&](QDialog& shown) {
    auto& dialog = static_cast<CUpdateAvailableDialog&>(shown);
    EXPECT_EQ(dialog.windowTitle(), "Free Update Available !");
    EXPECT_TRUE(dialog.InstallButton()->isChecked());
    EXPECT_EQ(dialog.DaysEdit()->text(), "1");
    EXPECT_FALSE(dialog.ImportantNote()->isVisible()) << "no installer to guide through";
    QTest::mouseClick(dialog.DaysSpin()->UpButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.NotifyButton()->isChecked()) << "moving the days chooses the reminder";
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // 0 and 61 lie just past each end of the range, and each brings one of the two messages
    // expected below.
    for (const char* days : {"0", "61", "7"}) {
      dialog.DaysEdit()->setText(days);
      QTest::mouseClick(ok, Qt::LeftButton);
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  auto checker = NewChecker(stub.Host());
  ASSERT_TRUE(checker->StartAutomaticUpdateCheck());
  ASSERT_TRUE(WaitForCheck(*checker));
  EXPECT_EQ(prompts.MessageTexts(), (std::vector<std::string>{"Please enter an integer between 1 and 60.",
                                                              "Please enter an integer between 1 and 60."}));
  EXPECT_EQ(StoredNextCheck(), kNowOleDate + 7);
  EXPECT_TRUE(opener.opened_urls.empty());

  runner.Then([&](QDialog& shown) {
    EXPECT_FALSE(checker->StartManualUpdateCheck()) << "the offer is part of the running check";
    auto& dialog = static_cast<CUpdateAvailableDialog&>(shown);
    // Install is the choice already made when the dialog opens, so OK alone takes it.
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  // The reminder is still seven days off and the clock has not moved: a manual check does not wait
  // for the stored date.
  ASSERT_TRUE(checker->StartManualUpdateCheck());
  ASSERT_TRUE(WaitForCheck(*checker));
  EXPECT_EQ(opener.opened_urls, std::vector<std::string>{page}) << "Install opens the page, nothing more";
  EXPECT_EQ(StoredAutomatic(), 1);

  runner.Then([](QDialog& shown) {
    auto& dialog = static_cast<CUpdateAvailableDialog&>(shown);
    QTest::mouseClick(dialog.NeverButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  ASSERT_TRUE(checker->StartManualUpdateCheck());
  ASSERT_TRUE(WaitForCheck(*checker));
  EXPECT_EQ(StoredAutomatic(), 0) << "Don't show me this again";
  // The date stored by the reminder, 46089.5, must be gone as well, not just the switch turned
  // off.
  EXPECT_EQ(StoredNextCheck(), std::nullopt);
  // The expectations inside a step run only if its dialog is shown, so a dialog that never came
  // would otherwise go unnoticed.
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Answers that must not be trusted count as unknown: a manual check says
// so, and nothing is offered, opened or stored.
TEST_F(UpdateCheck, RefusesForeignPagesRedirectsAndLongAnswers) {
  const std::string host = stub.Host();
  // Each row sets either a body or a redirect, never both. In the port 443 row the address names
  // no port, so https means 443, which is not the stub's port.
  const struct {
    const char* name;
    QByteArray body;       // with no redirect
    QByteArray redirect;   // when set, the stub redirects here instead
  } rows[] = {
      {"foreign host", "YES_UPDATE https://example.org/teskra/update.html", {}},
      {"same host, port 443", "YES_UPDATE https://127.0.0.1/teskra/update.html", {}},
      {"plain http", QByteArray::fromStdString("YES_UPDATE http://" + host + "/teskra/update.html"), {}},
      {"user info", QByteArray::fromStdString("YES_UPDATE https://user@" + host + "/"), {}},
      {"no address", "YES_UPDATE", {}},
      {"5 MiB answer", "NO_UPDATE" + QByteArray(5 * 1024 * 1024, 'x'), {}},
      {"redirect to another host", {}, "https://example.org/IUpdate"},
      {"redirect to plain http", {}, QByteArray::fromStdString("http://" + host + "/IUpdate")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.redirect.isEmpty() ? stub.AnswerWith(row.body) : stub.RedirectTo(row.redirect);
    // Each row has its own prompts, so exactly one message is expected whatever the rows before it
    // showed.
    teskra::platform::RecordingPrompts row_prompts;
    CScopedDialogEnvironment row_environment(&row_prompts, runner.AsRunner());
    auto checker = NewChecker(host, true, &row_prompts);
    ASSERT_TRUE(checker->StartManualUpdateCheck());
    ASSERT_TRUE(WaitForCheck(*checker));
    ASSERT_EQ(row_prompts.MessageTexts().size(), 1u);
    // For a redirect only the number of messages is checked, not the wording.
    if (row.redirect.isEmpty()) {
      EXPECT_EQ(row_prompts.MessageTexts()[0], kUnknownAnswer);
    }
  }
  // The runner, the shell and the store are shared by all rows, so these checks after the loop
  // cover every one of them.
  EXPECT_EQ(runner.titles().size(), 0) << "no update was offered";
  EXPECT_TRUE(opener.opened_urls.empty());
  EXPECT_EQ(StoredNextCheck(), std::nullopt);
}

TEST_F(UpdateCheck, ManualAnswersAreToldAndASecondCheckWhileOneRunsDoesNothing) {
  const struct {
    QByteArray answer;
    const char* message;
  } rows[] = {
      {"NO_UPDATE", "This is the latest version available"},
      {"NOT_FOUND",
       "Unable to determine update status\nPlease visit the Stravik Website to determine\nif updates are available"},
      {"<html>", kUnknownAnswer},
  };
  // One checker serves all rows, which also shows that a finished check leaves it ready for the
  // next.
  auto checker = NewChecker(stub.Host());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    stub.AnswerWith(row.answer);
    const std::size_t before = prompts.MessageTexts().size();
    ASSERT_TRUE(checker->StartManualUpdateCheck());
    EXPECT_FALSE(checker->StartManualUpdateCheck()) << "one check at a time";
    ASSERT_TRUE(WaitForCheck(*checker));
    ASSERT_EQ(prompts.MessageTexts().size(), before + 1);
    EXPECT_EQ(prompts.MessageTexts().back(), row.message);
  }
  // Three rows with one request each: the refused second starts sent nothing.
  EXPECT_EQ(stub.requests().size(), 3u);
  EXPECT_EQ(StoredNextCheck(), std::nullopt) << "manual checks set no date";
}

TEST_F(UpdateCheck, AServerTheSystemDoesNotTrustIsNeverBelieved) {
  stub.AnswerWith("NO_UPDATE");
  auto checker = NewChecker(stub.Host(), false);
  ASSERT_TRUE(checker->StartManualUpdateCheck());
  ASSERT_TRUE(WaitForCheck(*checker));
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  // Rules out only the good news; the wording of the failure is left open.
  EXPECT_NE(prompts.MessageTexts()[0], "This is the latest version available");
  EXPECT_TRUE(stub.requests().empty()) << "no request went over the untrusted connection";
}

TEST_F(UpdateCheck, TheOptInQuestionComesOnceOnAFreshProfile) {
  // Set before the checker is initialised, because the question is asked during that call.
  prompts.AnswerMessage(MessageAnswer::No);
  auto first = NewChecker(stub.Host());
  first->InitUpdateChecker("Teskra 3.0");
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_TRUE(prompts.MessageTexts()[0].starts_with("Would you like to enable automatic updates feature?\n\nIf you "
                                                    "choose YES, Teskra 3.0 will connect to Stravik\n"));
  EXPECT_EQ(prompts.records()[0].message.buttons, teskra::platform::MessageButtons::YesNo);
  // The No is stored as 0, and this is what keeps the second start from asking again.
  EXPECT_EQ(StoredAutomatic(), 0);
  EXPECT_FALSE(first->IsChecking());
  EXPECT_FALSE(first->IsAutomaticUpdateCheckOn());

  auto second = NewChecker(stub.Host());
  second->InitUpdateChecker("Teskra 3.0");
  EXPECT_EQ(prompts.records().size(), 1u) << "asked once";
  EXPECT_FALSE(second->IsChecking());
  second->ToggleAutomaticUpdateCheck();
  EXPECT_TRUE(second->IsAutomaticUpdateCheckOn());
  EXPECT_TRUE(stub.requests().empty());
}

TEST_F(UpdateCheck, WithoutAHostOrWithChecksSwitchedOffNothingIsAskedOrSent) {
  auto no_host = NewChecker("");
  no_host->InitUpdateChecker("Teskra 3.0");
  EXPECT_FALSE(no_host->StartManualUpdateCheck());
  EXPECT_FALSE(no_host->IsAutomaticUpdateCheckOn());

  teskra::platform::ScopedEnv no_checks("TESKRA_NO_UPDATE_CHECK", "1");
  auto switched_off = NewChecker(stub.Host());
  // Goes through the start-up function, not the checker's own method, with the variable set until
  // the test ends.
  InitUpdateCheckerAtStartUp(*switched_off, "Teskra 3.0");
  EXPECT_FALSE(switched_off->IsChecking());
  // Prompts, stub and store are shared by both checkers, so these last checks hold for the one
  // without a host too.
  EXPECT_TRUE(prompts.records().empty());
  EXPECT_TRUE(stub.requests().empty());
  EXPECT_EQ(StoredAutomatic(), -1) << "nothing stored";
}

}  // namespace
