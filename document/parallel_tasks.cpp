#include "document/parallel_tasks.h"

#include "document/worker_pool.h"
#include "stress/bem/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kProgressInterval{50};

// A run on one thread takes one core: its analyses keep their rows too.
bool RunInOrder(long long count, const std::function<void(long long)>& task,
                const std::function<bool(long long)>& progress)
{
    const CKeepRowsOnThisThread serial;
    for (long long k = 0; k < count; ++k) {
        task(k);
        if (!progress(k + 1))
            return false;
    }
    return true;
}

// What the workers share with the calling thread.
class TaskQueue {
public:
    TaskQueue(long long count, const std::function<void(long long)>& task) : m_count(count), m_task(task) {}

    void Work()
    {
        for (;;) {
            const long long k = m_stopped ? m_count : m_next++;
            if (k >= m_count)
                break;
            try {
                m_task(k);
            } catch (...) {
                Fail(std::current_exception());
            }
            // The watcher reads the count on its own schedule: waking it for
            // every short task would take a core from the workers each time.
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_finished;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_active;
        m_changed.notify_one();
    }

    void AddWorker()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_active;
    }
    void DropWorker()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_active;
    }

    // Reports progress every interval and once every worker has ended; false
    // when cancelled.
    bool Watch(const std::function<bool(long long)>& progress)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        long long reported = 0;
        bool cancelled = false;
        for (;;) {
            m_changed.wait_for(lock, kProgressInterval, [&] { return m_active == 0; });
            // Taken in every round, also once stopped: a stale count would
            // end every wait at once and keep the workers off the lock.
            reported = m_finished;
            const bool done = m_active == 0;
            if (!cancelled && !m_stopped) {
                lock.unlock();
                cancelled = !progress(reported);
                lock.lock();
                if (cancelled)
                    m_stopped = true;
            }
            if (done)
                return !cancelled && m_failure == nullptr;
        }
    }

    void RethrowFailure() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    void Fail(std::exception_ptr failure)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_failure)
            m_failure = failure;
        m_stopped = true;
    }

    const long long m_count;
    const std::function<void(long long)>& m_task;
    std::atomic<long long> m_next{0};
    std::atomic<bool> m_stopped{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    long long m_finished = 0;
    int m_active = 0;
    std::exception_ptr m_failure;
};

} // namespace

int CountParallelWorkers(long long count, int threads)
{
    const long long wanted = threads > 0 ? threads : static_cast<long long>(std::thread::hardware_concurrency());
    return static_cast<int>(std::clamp<long long>(wanted, 1, std::max<long long>(count, 1)));
}

bool RunTasksInParallel(long long count, int threads, const std::function<void(long long)>& task,
                        const std::function<bool(long long)>& progress)
{
    if (count <= 0)
        return true;
    const int workers = CountParallelWorkers(count, threads);
    // A task's own run stays on its thread: the pool's workers may all be
    // busy with the run that task belongs to.
    if (workers == 1 || CWorkerPool::IsWorkerThread())
        return RunInOrder(count, task, progress);

    TaskQueue queue(count, task);
    for (int t = 0; t < workers; ++t)
        queue.AddWorker();
    const int started = CWorkerPool::Shared().Start(workers, [&queue] { queue.Work(); });
    for (int t = started; t < workers; ++t)
        queue.DropWorker();
    if (started == 0)
        return RunInOrder(count, task, progress);
    const bool completed = queue.Watch(progress);
    queue.RethrowFailure();
    return completed;
}
