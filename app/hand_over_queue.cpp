#include "app/hand_over_queue.h"

#include <utility>

#include "widgets/model_open_hold.h"

CHandOverQueue::CHandOverQueue(Opener open) : m_open(std::move(open)) {
  m_retry.setInterval(kRetryMs);
  QObject::connect(&m_retry, &QTimer::timeout, [this] { OpenNext(); });
}

void CHandOverQueue::Add(const QStringList& files) {
  m_waiting.push_back(files);
  if (m_waiting.size() == 1 && CModelOpenHold::ModelsMayOpen()) {
    OpenNext();
    return;
  }
  m_retry.start();
}

// Taken from the queue before it opens: an open that fails or asks still
// counts as the start's one open.
void CHandOverQueue::OpenNext() {
  if (m_waiting.empty() || !CModelOpenHold::ModelsMayOpen()) return;
  const QStringList files = std::move(m_waiting.front());
  m_waiting.pop_front();
  if (m_waiting.empty()) m_retry.stop();
  m_open(files);
}
