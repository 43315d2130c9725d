#include "platform_qt/qt_shell.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

#include <QString>
#include <QUrl>

#include "platform/desktop_program_message.h"

extern char** environ;

namespace {

using teskra::platform::StartOutcome;

// While a program is in its first seconds its end is looked for often, so
// that a refusal is told at once; afterwards only to reap it.
constexpr std::chrono::milliseconds kWatchPoll{100};
constexpr std::chrono::milliseconds kReapPoll{2000};

// The shell's convention: a program a signal ended has status 128 + signal.
int StatusOf(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return 0;
}

// Starts the program with the defaults a program expects from a new
// session: no blocked and no ignored signals, and no terminal of ours, so
// that neither our signals nor our terminal's end reach it.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return -1;
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error == 0 ? pid : -1;
}

}  // namespace

CQtShell::CQtShell(std::chrono::milliseconds watch_time) : m_watch_time(watch_time) {
  m_timer.setSingleShot(true);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
}

// Nothing is ended: what still runs is the user's now.
CQtShell::~CQtShell() = default;

void CQtShell::OpenUrl(const std::string& url, teskra::platform::StartReport report) {
  StartProgram(teskra::platform::kHandOverProgram, {url}, std::move(report));
}

void CQtShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            teskra::platform::StartReport report) {
  const pid_t pid = Spawn(program, arguments);
  if (pid < 0) {
    if (report) report(StartOutcome::NotStarted());
    return;
  }
  m_watches.push_back({pid, std::chrono::steady_clock::now() + m_watch_time, std::move(report)});
  ScheduleNextPoll();
}

bool CQtShell::IsWatching() const {
  for (const Watch& watch : m_watches) {
    if (watch.report) return true;
  }
  return false;
}

void CQtShell::Poll() {
  // The reports run last: one may show a message whose own event loop polls
  // again, which must find the watches as they now are.
  std::vector<std::pair<teskra::platform::StartReport, StartOutcome>> known;
  const auto now = std::chrono::steady_clock::now();
  for (auto watch = m_watches.begin(); watch != m_watches.end();) {
    int wait_status = 0;
    const pid_t reaped = waitpid(watch->pid, &wait_status, WNOHANG);
    if (reaped == watch->pid || (reaped < 0 && errno == ECHILD)) {
      // A program reaped by someone else told nothing: nothing to report.
      const StartOutcome outcome = reaped == watch->pid ? StartOutcome::EndedWith(StatusOf(wait_status)) : StartOutcome{};
      if (watch->report) known.emplace_back(std::move(watch->report), outcome);
      watch = m_watches.erase(watch);
      continue;
    }
    if (watch->report && now >= watch->until) known.emplace_back(std::exchange(watch->report, {}), StartOutcome{});
    ++watch;
  }
  ScheduleNextPoll();
  for (auto& [report, outcome] : known) report(outcome);
}

void CQtShell::ScheduleNextPoll() {
  if (m_watches.empty()) {
    m_timer.stop();
    return;
  }
  const std::chrono::milliseconds interval = IsWatching() ? kWatchPoll : kReapPoll;
  if (m_timer.isActive() && m_timer.intervalAsDuration() <= interval) return;
  m_timer.start(interval);
}

std::string LocalFileUrl(const std::filesystem::path& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString();
}
