/*
 * Runs a program through fork and execv with its standard output on a pipe, so the parent can read
 * what it prints and collect its exit code. A positive pid_ stands for a child not yet waited for.
 * Wait() sets it back to -1, and from then on Kill() and the destructor leave that id alone.
 */
#include "tests/platform/child_process.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace teskra::platform {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  // Built before the fork, so the child has only system calls left to make. The pointers borrow
  // the caller's strings, and execv needs the closing null.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  output_ = pipe_ends[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    // Killed first, since a child that runs forever would keep Wait() from returning.
    Kill();
    Wait();
  }
  if (output_ >= 0) ::close(output_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  char c = 0;
  while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs; only that failure is tried
    // again.
    if (errno != EINTR) return -1;
  }
  pid_ = -1;
  // A child ended by SIGKILL gives -1; one whose execv failed gives 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Output() {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(output_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

void ChildProcess::Kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

}  // namespace teskra::platform
