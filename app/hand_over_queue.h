#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include <QStringList>
#include <QTimer>

// The models of second starts, each start's files opened once and in the
// order they came. A start's files open at once unless work holds model
// openings (a computation under its progress window, a print, an Exit's
// questions: see CModelOpenHold) or earlier starts' files still wait; then
// they open as soon as that work has ended. Behind any other modal dialog
// they open at once.
class CHandOverQueue {
 public:
  using Opener = std::function<void(const QStringList& files)>;
  static constexpr int kRetryMs = 100;

  explicit CHandOverQueue(Opener open);
  CHandOverQueue(const CHandOverQueue&) = delete;
  CHandOverQueue& operator=(const CHandOverQueue&) = delete;

  void Add(const QStringList& files);
  // Starts whose files have not opened yet.
  std::size_t Waiting() const { return m_waiting.size(); }

 private:
  void OpenNext();

  Opener m_open;
  std::deque<QStringList> m_waiting;
  QTimer m_retry;
};
