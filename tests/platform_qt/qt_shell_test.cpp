// The desktop's shell as the program uses it: a hand-over program that the
// desktop's xdg-utils run but that find no browser or mail program (status
// 3) or fail was once reported as taken, and nothing at all appeared. Each
// program now runs detached and only its first seconds are watched, on the
// UI thread's timer, without holding the window up; one still running is
// left alone, at the shell's end too.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "platform_qt/qt_shell.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::StartOutcome;

// A program of the test's own: a shell script with the given body.
fs::path WriteStub(const fs::path& folder, const std::string& name, const std::string& body,
                   const char* interpreter = "#!/bin/sh\n") {
  const fs::path stub = folder / name;
  teskra::platform::WriteFileText(stub, interpreter + body);
  fs::permissions(stub, fs::perms::owner_all);
  return stub;
}

// The outcomes reported so far, in order.
struct Reports {
  teskra::platform::StartReport Report() {
    return [this](const StartOutcome& outcome) { outcomes.push_back(outcome); };
  }
  std::vector<StartOutcome> outcomes;
};

// Waits for a file a stub writes; false after `seconds`.
bool WaitForFile(const fs::path& file, int seconds) {
  QElapsedTimer waited;
  waited.start();
  while (!fs::exists(file)) {
    if (waited.elapsed() > seconds * 1000) return false;
    QTest::qWait(20);
  }
  return true;
}

// The stub's process, which the test reaps once it ended: the shell that
// started it is gone by then.
void Reap(const fs::path& pid_file) {
  const pid_t pid = std::stoi(teskra::platform::ReadFileText(pid_file));
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
}

TEST(QtShell, ReportsWhatTheFirstSecondsTold) {
  teskra::platform::TempFolder folder;
  const fs::path arguments = folder.path() / "arguments";
  const struct {
    const char* name;
    std::string body;  // nullopt-like: "" for no program at all
    const char* interpreter;
    StartOutcome outcome;
  } rows[] = {
      {"taken", "printf '%s\\n' \"$@\" > '" + arguments.string() + "'\nexit 0\n", "#!/bin/sh\n",
       StartOutcome::EndedWith(0)},
      {"no program for it", "exit 3\n", "#!/bin/sh\n", StartOutcome::EndedWith(3)},
      {"failed", "exit 4\n", "#!/bin/sh\n", StartOutcome::EndedWith(4)},
      {"ended by a signal", "kill -TERM $$\n", "#!/bin/sh\n", StartOutcome::EndedWith(128 + SIGTERM)},
      {"interpreter missing", "exit 0\n", "#!/no/such/interpreter\n", StartOutcome::NotStarted()},
      {"not there", "", "", StartOutcome::NotStarted()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path stub = folder.path() / "stub";
    fs::remove(stub);
    if (!row.body.empty()) WriteStub(folder.path(), "stub", row.body, row.interpreter);
    CQtShell shell;
    Reports reports;
    // Words a shell would split, expand or run stay one argument each.
    const std::vector<std::string> words = {"a b", "$(touch x)", "'q\"", "--attach"};
    shell.StartProgram(stub.string(), words, reports.Report());
    if (row.outcome.state == StartOutcome::State::NotStarted) {
      EXPECT_EQ(reports.outcomes, std::vector<StartOutcome>{row.outcome}) << "told at once";
      EXPECT_FALSE(shell.IsWatching());
      continue;
    }
    EXPECT_TRUE(reports.outcomes.empty()) << "told later, on the UI thread";
    QTRY_VERIFY_WITH_TIMEOUT(!reports.outcomes.empty(), 10000);
    EXPECT_EQ(reports.outcomes, std::vector<StartOutcome>{row.outcome});
    EXPECT_FALSE(shell.IsWatching());
    if (row.outcome == StartOutcome::EndedWith(0)) {
      std::vector<std::string> received;
      std::istringstream lines(teskra::platform::ReadFileText(arguments));
      for (std::string line; std::getline(lines, line);) received.push_back(line);
      EXPECT_EQ(received, words);
    }
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

// OpenUrl hands the address to xdg-open, found on PATH, as its one argument.
TEST(QtShell, HandsAnAddressToTheDesktopsProgram) {
  teskra::platform::TempFolder programs;
  const fs::path received = programs.path() / "received";
  WriteStub(programs.path(), "xdg-open", "printf '%s\\n' \"$@\" > '" + received.string() + "'\nexit 3\n");
  const teskra::platform::ScopedEnv path("PATH", programs.path().string());
  CQtShell shell;
  Reports reports;
  const std::string url = "file:///tmp/Help%20Pages/Teskra.htm";
  shell.OpenUrl(url, reports.Report());
  QTRY_VERIFY_WITH_TIMEOUT(!reports.outcomes.empty(), 10000);
  EXPECT_EQ(reports.outcomes, std::vector<StartOutcome>{StartOutcome::EndedWith(3)});
  EXPECT_EQ(teskra::platform::ReadFileText(received), url + "\n");
}

// A hand-over program that takes its time to refuse: the call returns at
// once and the window's events go on (a timer keeps ticking) until the
// refusal is told.
TEST(QtShell, WatchingDoesNotHoldTheWindowUp) {
  teskra::platform::TempFolder folder;
  const fs::path stub = WriteStub(folder.path(), "slow", "/bin/sleep 1\nexit 3\n");
  CQtShell shell;
  Reports reports;
  QElapsedTimer call;
  call.start();
  shell.StartProgram(stub.string(), {}, reports.Report());
  EXPECT_LT(call.elapsed(), 500);
  EXPECT_TRUE(shell.IsWatching());
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(50);
  QTRY_VERIFY_WITH_TIMEOUT(!reports.outcomes.empty(), 10000);
  EXPECT_EQ(reports.outcomes, std::vector<StartOutcome>{StartOutcome::EndedWith(3)});
  EXPECT_GE(ticks, 10) << "the event loop ran while the program was watched";
}

// A program still running after its first seconds (the user's browser or
// editor) is reported once as such and then left alone: it ends on its own
// time, is reaped without a second report, and a shell that goes while one
// runs neither ends it nor reports it.
TEST(QtShell, AProgramStillRunningIsLeftAlone) {
  teskra::platform::TempFolder folder;
  const fs::path pid_file = folder.path() / "pid";
  const fs::path survived = folder.path() / "survived";
  const fs::path stub = WriteStub(folder.path(), "browser",
                                  "echo $$ > '" + pid_file.string() + ".part' && /bin/mv '" + pid_file.string() +
                                      ".part' '" + pid_file.string() + "'\n/bin/sleep 1\n: > '" + survived.string() +
                                      "'\n");
  {
    SCOPED_TRACE("past its first seconds");
    CQtShell shell(std::chrono::milliseconds(300));
    Reports reports;
    shell.StartProgram(stub.string(), {}, reports.Report());
    QTRY_VERIFY_WITH_TIMEOUT(!reports.outcomes.empty(), 10000);
    EXPECT_EQ(reports.outcomes, std::vector<StartOutcome>{StartOutcome{}});
    EXPECT_FALSE(shell.IsWatching());
    ASSERT_TRUE(WaitForFile(survived, 10));
    QTest::qWait(2500);  // the shell's slower look for programs to reap
    EXPECT_EQ(reports.outcomes.size(), 1u) << "ending later tells nothing more";
    const pid_t pid = std::stoi(teskra::platform::ReadFileText(pid_file));
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "the shell reaped it";
  }
  fs::remove(pid_file);
  fs::remove(survived);
  {
    SCOPED_TRACE("the shell goes while it runs");
    Reports reports;
    {
      CQtShell shell;
      shell.StartProgram(stub.string(), {}, reports.Report());
      ASSERT_TRUE(WaitForFile(pid_file, 10));
    }
    EXPECT_TRUE(WaitForFile(survived, 10)) << "it ran to its end";
    EXPECT_TRUE(reports.outcomes.empty());
    Reap(pid_file);
  }
}

TEST(QtShell, LocalFileUrlEncodesWhatAnAddressCannotHold) {
  EXPECT_EQ(LocalFileUrl("/m/a.tkx"), "file:///m/a.tkx");
  EXPECT_EQ(LocalFileUrl("/m/Help Pages/a#1.htm"), "file:///m/Help Pages/a%231.htm");
}

}  // namespace
