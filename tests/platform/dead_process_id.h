#pragma once
// The process id of a process that has ended: a child that exits at once,
// waited for. The system gives an id out again only after many others.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace teskra::platform {

inline pid_t DeadProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return child;
}

}  // namespace teskra::platform
