#pragma once
// Starts a helper program as a real second process, for tests that need two
// processes working on the same files.

#include <string>
#include <sys/types.h>
#include <vector>

namespace teskra::platform {

class ChildProcess {
 public:
  // Starts `program` with `arguments`, inheriting the environment; its standard
  // output goes to a pipe that Output() and ReadLine() read.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // One line of output without its line break (empty at the end of the output).
  std::string ReadLine();
  // Waits for the end; the exit code, or -1 when the process did not exit normally.
  int Wait();
  // The rest of the output; call after Wait() or once the child closed its output.
  std::string Output();
  void Kill();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

}  // namespace teskra::platform
