/*
 * Tries once, without waiting, to lock a file named after the program in the private runtime
 * folder. The early returns leave status_ at Unknown, so a bad name or a missing folder does not
 * count as a first instance.
 */
#include "platform/single_instance_lock.h"

#include "platform/private_folder.h"

namespace teskra::platform {

SingleInstanceLock::SingleInstanceLock(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    error_ = std::string("\"").append(name).append("\" is not a valid instance name");
    return;
  }
  const FolderResult folder = PrivateRuntimeFolder();
  if (!folder.ok()) {
    error_ = folder.error;
    return;
  }
  auto attempt = FileLock::Acquire(folder.path / (std::string(name) + ".lock"), FileLock::Wait::DontBlock);
  lock_ = std::move(attempt.lock);
  error_ = std::move(attempt.error);
  status_ = lock_ ? Status::First : attempt.held_elsewhere ? Status::Another : Status::Unknown;
}

}  // namespace teskra::platform
