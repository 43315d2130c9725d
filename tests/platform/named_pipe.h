#pragma once
// A named pipe for tests of readers that must not wait on one. Should a
// reader wait after all, a writer opens the pipe once `grace` has passed and
// closes it again, which ends the wait with an empty read: the test then
// fails on its clock instead of hanging the run.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace teskra::platform {

class NamedPipe {
 public:
  explicit NamedPipe(std::filesystem::path path, std::chrono::milliseconds grace = std::chrono::seconds(5))
      : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0600) == 0), releaser_([this, grace] { Release(grace); }) {}
  ~NamedPipe() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    releaser_.join();
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::filesystem::path& path() const { return path_; }
  bool made() const { return made_; }

 private:
  void Release(std::chrono::milliseconds grace) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (changed_.wait_for(lock, grace, [this] { return done_; })) return;
    // A writer's open succeeds only while a reader has the pipe open.
    while (!changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; })) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  }

  std::filesystem::path path_;
  bool made_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  std::thread releaser_;
};

}  // namespace teskra::platform
