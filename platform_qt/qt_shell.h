#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include <QTimer>

#include "platform/shell.h"

// Addresses go to the desktop's hand-over program (xdg-open), programs start
// from their argument list; each runs detached, in a session of its own, and
// is watched for its first minute only, on the UI thread's timer: the window
// never waits for it. What it told is reported then; a program still running
// (the user's browser or editor) is left to run, and no one ends it when the
// shell goes at the program's exit. Programs that end later are still reaped.
class CQtShell : public teskra::platform::Shell {
 public:
  // Long enough for xdg-open or xdg-email to find that the desktop has no
  // program for the page or the mail even on a heavily loaded machine, where
  // they were seen to take 4 s. A browser or mail program the user closes
  // within that minute with a failing status is reported as a failure too.
  static constexpr std::chrono::milliseconds kWatchTime{60000};

  explicit CQtShell(std::chrono::milliseconds watch_time = kWatchTime);
  ~CQtShell() override;
  CQtShell(const CQtShell&) = delete;
  CQtShell& operator=(const CQtShell&) = delete;

  void OpenUrl(const std::string& url, teskra::platform::StartReport report) override;
  void StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    teskra::platform::StartReport report) override;

  // A program started is still in its first seconds: its outcome is to come.
  bool IsWatching() const;
  // How long the programs started from now on are watched.
  std::chrono::milliseconds GetWatchTime() const { return m_watch_time; }
  void SetWatchTime(std::chrono::milliseconds watch_time) { m_watch_time = watch_time; }

 private:
  struct Watch {
    pid_t pid = 0;
    std::chrono::steady_clock::time_point until;
    teskra::platform::StartReport report;  // empty once reported
  };
  // Reaps the programs that ended and reports those whose outcome is known.
  void Poll();
  void ScheduleNextPoll();

  std::chrono::milliseconds m_watch_time;
  std::vector<Watch> m_watches;  // started and not yet reaped
  QTimer m_timer;
};

// The "file://" address of a local file or folder, as the hand-over program
// takes it.
std::string LocalFileUrl(const std::filesystem::path& path);
