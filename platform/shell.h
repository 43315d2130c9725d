#pragma once
// Handing a page, a file, a folder or a mail to the desktop, and starting a
// program, always from an argument vector: no text from outside ever reaches
// a shell. The Qt backend starts the program detached and watches only its
// first minute, which is all that tells whether the desktop took what it was
// given: its hand-over programs (xdg-open, xdg-email) end with status 3 when
// the desktop has no program for it, at once or, on a loaded machine, some
// seconds later. A program still running then (the
// user's browser or editor) is left alone and is never ended by us, at our
// exit neither. RecordingShell records and answers with scripted outcomes, so
// no test of a caller starts a program or a browser.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace teskra::platform {

// What the first seconds of a started program told.
struct StartOutcome {
  enum class State {
    NotStarted,    // not found, or it could not be run
    Ended,         // it ended within its first seconds, with `status`
    StillRunning,  // it was still running after them
  };
  State state = State::StillRunning;
  int status = 0;  // the exit status once Ended; 128 + the signal that ended it

  static StartOutcome EndedWith(int status) { return {State::Ended, status}; }
  static StartOutcome NotStarted() { return {State::NotStarted, 0}; }
  friend bool operator==(const StartOutcome&, const StartOutcome&) = default;
};

// Runs once for each start, on the UI thread: at once when the program could
// not be started, else when it ended within its first seconds or once they
// passed. It never runs once the shell is gone. May be empty.
using StartReport = std::function<void(const StartOutcome&)>;

// The status with which the desktop's hand-over programs say that the desktop
// has no program for what they were given.
inline constexpr int kNoDesktopProgramStatus = 3;

class Shell {
 public:
  virtual ~Shell() = default;
  // Hands an address ("https://…", "file:///…", "mailto:…") to the desktop's
  // program for opening it (kHandOverProgram).
  virtual void OpenUrl(const std::string& url, StartReport report) = 0;
  // Starts the program (looked for on PATH unless it holds a '/') with the
  // arguments, without waiting for it.
  virtual void StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            StartReport report) = 0;
};

class RecordingShell : public Shell {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    friend bool operator==(const Started&, const Started&) = default;
  };

  void OpenUrl(const std::string& url, StartReport report) override {
    opened_urls.push_back(url);
    Answer(report);
  }
  void StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    StartReport report) override {
    started.push_back({program, arguments});
    Answer(report);
  }

  // The outcomes of the next starts, in turn, each reported at once; once
  // they are used up every start ends with status 0.
  std::deque<StartOutcome> outcomes;
  std::vector<std::string> opened_urls;
  std::vector<Started> started;

 private:
  void Answer(const StartReport& report) {
    StartOutcome outcome = StartOutcome::EndedWith(0);
    if (!outcomes.empty()) {
      outcome = outcomes.front();
      outcomes.pop_front();
    }
    if (report) report(outcome);
  }
};

}  // namespace teskra::platform
