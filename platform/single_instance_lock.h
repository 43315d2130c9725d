#pragma once
// Tells whether another instance of the program runs for the same user: the
// first instance holds a lock on a file in the user's private runtime folder
// until it exits (or dies: the system then drops the lock).

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_lock.h"

namespace teskra::platform {

class SingleInstanceLock {
 public:
  enum class Status {
    First,    // this object holds the lock
    Another,  // another instance holds it
    Unknown,  // the lock could not be examined; see error()
  };

  // `name` names the program ("teskra-3.0"); it must be a plain file name.
  explicit SingleInstanceLock(std::string_view name);

  Status status() const { return status_; }
  // Only a sure answer counts: when in doubt the caller acts as a second instance.
  bool IsFirstInstance() const { return status_ == Status::First; }
  const std::string& error() const { return error_; }

 private:
  std::optional<FileLock> lock_;
  Status status_ = Status::Unknown;
  std::string error_;
};

}  // namespace teskra::platform
