/*
 * Keeps one process-wide listener behind a mutex and passes each notice text to it.
 */
#include "platform/file_notices.h"

#include <mutex>

namespace teskra::platform {

namespace {

std::mutex g_mutex;

FileNoticeListener& Listener() {
  static FileNoticeListener listener;
  return listener;
}

}  // namespace

void SetFileNoticeListener(FileNoticeListener listener) {
  const std::lock_guard lock(g_mutex);
  Listener() = std::move(listener);
}

void TellFileNotice(const std::string& text) {
  FileNoticeListener listener;
  {
    const std::lock_guard lock(g_mutex);
    listener = Listener();
  }
  // Calling a copy outside the mutex lets a listener install another one without deadlock.
  if (listener) listener(text);
}

}  // namespace teskra::platform
