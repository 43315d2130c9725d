// The exchange by which a second launch hands its files to the running
// program, seen from both ends: whatever either program does and however
// late, the files are opened by exactly one of them. The running program is
// the channel in this test's event loop; a launch is HandOver on a thread
// of its own, on this thread while the loop is held, or a socket of the
// test's written by hand.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <sys/socket.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <QTimer>

#include "app/instance_channel.h"
#include "tests/platform/temp_folder.h"

namespace {

constexpr int kPatienceMs = 60000;

class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(running.Listen([this](const QStringList& files) {
      opened << files;
      if (on_open) on_open();
    }));
  }

  // Until the running program has judged `count` launches, and anything it
  // queued on them has run.
  void WaitForExchanges(int count) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.ExchangesEnded() >= count; }, kPatienceMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(running.ExchangesEnded(), count);
  }

  teskra::platform::TempFolder runtime;
  teskra::platform::ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
  CInstanceChannel running;
  QStringList opened;
  std::function<void()> on_open;
};

// A launch on a thread of its own while this loop runs; its result once it
// has finished.
bool HandOverBesideTheLoop(const QStringList& files, int timeout_ms) {
  std::atomic<bool> done = false;
  bool handed = false;
  std::thread launch([&] {
    handed = CInstanceChannel::HandOver(files, timeout_ms);
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, kPatienceMs));
  launch.join();
  return handed;
}

// The running program free: it answers, the launch confirms and is done,
// and the running program opens the files, once.
TEST_F(InstanceChannelTest, AnAnswerInTimeHandsTheFilesOverToTheRunningProgramAlone) {
  EXPECT_TRUE(HandOverBesideTheLoop({"/models/a.tkx", "/models/b.tkx"}, kPatienceMs));
  WaitForExchanges(1);
  EXPECT_EQ(opened, (QStringList{"/models/a.tkx", "/models/b.tkx"}));
}

// The running program's loop held past the launch's deadline: the launch
// gives up (and opens the model itself); when the loop runs again, the
// running program finds the message, answers nobody, and opens nothing.
TEST_F(InstanceChannelTest, ALaunchThatGaveUpIsNotFollowedByTheRunningProgram) {
  EXPECT_FALSE(CInstanceChannel::HandOver({"/models/a.tkx"}, 200));
  WaitForExchanges(1);
  EXPECT_TRUE(opened.isEmpty());
  // Still listening: the next launch is served.
  EXPECT_TRUE(HandOverBesideTheLoop({"/models/b.tkx"}, kPatienceMs));
  WaitForExchanges(2);
  EXPECT_EQ(opened, QStringList{"/models/b.tkx"});
}

// A launch of the test's own: it sends the list, waits for the answer, then
// does what the row says. Only a whole confirmation opens the files, even one
// whose close follows at once, or one that comes in two pieces.
TEST_F(InstanceChannelTest, OnlyAConfirmationAfterTheAnswerOpensTheFiles) {
  const struct {
    const char* name;
    QList<QByteArray> writes;  // after the answer, each flushed on its own
    bool stays;                // the launch keeps the connection until judged
    bool opens;
  } rows[] = {
      {"confirms and stays", {"open\n"}, true, true},
      {"confirms and closes at once", {"open\n"}, false, true},
      {"confirms in two pieces", {"op", "en\n"}, false, true},
      {"closes without confirming", {}, false, false},
      {"closes halfway through the confirmation", {"op"}, false, false},
      {"writes something else", {"no\n"}, true, false},
  };
  int exchanges = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    opened.clear();
    QLocalSocket launch;
    launch.connectToServer(CInstanceChannel::SocketPath());
    ASSERT_TRUE(launch.waitForConnected(kPatienceMs));
    launch.write("/models/a.tkx\n\n");
    QByteArray answer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          answer += launch.readAll();
          return answer.contains('\n');
        },
        kPatienceMs));
    EXPECT_EQ(answer, "ok\n");
    for (const QByteArray& piece : row.writes) {
      launch.write(piece);
      ASSERT_TRUE(launch.flush());
      QCoreApplication::processEvents();
    }
    if (!row.stays) launch.abort();
    WaitForExchanges(++exchanges);
    EXPECT_EQ(opened, row.opens ? QStringList{"/models/a.tkx"} : QStringList{});
  }
}

// A launch that finds the running program gone after its answer (it ended,
// or died) cannot write its confirmation and opens the files itself. The
// running program's part is played by a server of the test's that stops
// reading before it answers, so the confirmation is refused whenever it
// comes.
TEST_F(InstanceChannelTest, ALaunchWhoseConfirmationCannotBeWrittenGivesUp) {
  teskra::platform::TempFolder other_runtime;
  const teskra::platform::ScopedEnv other_xdg{"XDG_RUNTIME_DIR", other_runtime.path().string()};
  QLocalServer ending;
  ASSERT_TRUE(ending.listen(CInstanceChannel::SocketPath()));
  bool answered = false;
  QObject::connect(&ending, &QLocalServer::newConnection, [&] {
    QLocalSocket* socket = ending.nextPendingConnection();
    auto message = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, message, &answered] {
      *message += socket->readAll();
      if (answered || !message->endsWith("\n\n")) return;
      ASSERT_EQ(::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_RD), 0);
      socket->write("ok\n");
      socket->flush();
      answered = true;
    });
  });
  EXPECT_FALSE(HandOverBesideTheLoop({"/models/a.tkx"}, kPatienceMs));
  EXPECT_TRUE(answered);
}

// A launch of the test's own that has sent `message` and, when the message
// is whole, has read the running program's answer.
struct HandMadeLaunch {
  explicit HandMadeLaunch(const QByteArray& message) {
    socket.connectToServer(CInstanceChannel::SocketPath());
    EXPECT_TRUE(socket.waitForConnected(kPatienceMs));
    socket.write(message);
    EXPECT_TRUE(socket.flush());
  }
  bool Answered() {
    return QTest::qWaitFor(
        [this] {
          answer += socket.readAll();
          return answer.contains('\n');
        },
        kPatienceMs);
  }

  QLocalSocket socket;
  QByteArray answer;
};

// A program that is ending declines: a launch still sending its files is
// closed at once, and one that comes afterwards gets no answer and keeps its
// files. A launch answered before is judged by SettleAnswered alone, with no
// event loop running: its confirmation, already written, counts (its files
// reach the handler), and a close without one does not.
TEST_F(InstanceChannelTest, AnEndingProgramAnswersNoLaunchButJudgesThoseItAnswered) {
  HandMadeLaunch sending("/models/a.tkx\n");
  QTest::qWait(200);
  HandMadeLaunch confirming("/models/b.tkx\n\n");
  ASSERT_TRUE(confirming.Answered());
  HandMadeLaunch leaving("/models/c.tkx\n\n");
  ASSERT_TRUE(leaving.Answered());
  confirming.socket.write("open\n");
  ASSERT_TRUE(confirming.socket.flush());
  leaving.socket.abort();
  const int ended_before = running.ExchangesEnded();

  running.SetDeclining(true);
  running.SettleAnswered();
  EXPECT_EQ(running.ExchangesEnded(), ended_before + 3) << "every launch judged";
  EXPECT_EQ(running.Undelivered(), 1);
  EXPECT_TRUE(opened.isEmpty()) << "the handler runs from the event loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(opened, QStringList{"/models/b.tkx"});
  EXPECT_EQ(running.Undelivered(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return sending.socket.state() == QLocalSocket::UnconnectedState; }, kPatienceMs));
  EXPECT_TRUE(sending.socket.readAll().isEmpty()) << "no answer";

  EXPECT_FALSE(HandOverBesideTheLoop({"/models/d.tkx"}, kPatienceMs)) << "a later launch keeps its files";
  EXPECT_EQ(opened, QStringList{"/models/b.tkx"});
  running.SetDeclining(false);
  EXPECT_TRUE(HandOverBesideTheLoop({"/models/e.tkx"}, kPatienceMs));
  WaitForExchanges(ended_before + 5);
  EXPECT_EQ(opened, (QStringList{"/models/b.tkx", "/models/e.tkx"}));
}

// A modal dialog's own loop serves a launch: the files open behind the
// dialog, which is still up when they do.
TEST_F(InstanceChannelTest, ALaunchDuringAModalDialogOpensBehindIt) {
  QDialog dialog;
  bool dialog_up_at_open = false;
  on_open = [&] {
    dialog_up_at_open = dialog.isVisible();
    dialog.accept();
  };
  std::atomic<bool> handed = false;
  std::thread launch;
  QTimer::singleShot(0, &dialog, [&] {
    launch = std::thread([&] { handed = CInstanceChannel::HandOver({"/models/a.tkx"}, kPatienceMs); });
  });
  QTimer::singleShot(kPatienceMs, &dialog, &QDialog::reject);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  launch.join();
  EXPECT_TRUE(handed);
  EXPECT_TRUE(dialog_up_at_open);
  EXPECT_EQ(opened, QStringList{"/models/a.tkx"});
}

}  // namespace
