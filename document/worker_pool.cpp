#include "document/worker_pool.h"

#include "stress/bem/parallel_rows.h"

#include <algorithm>
#include <system_error>

namespace {

thread_local bool t_pool_worker = false;

} // namespace

CWorkerPool::~CWorkerPool()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_posted.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

CWorkerPool& CWorkerPool::Shared()
{
    static CWorkerPool pool;
    return pool;
}

int CWorkerPool::Start(int workers, std::function<void()> work)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Work another caller handed out is claimed first: one work at a time.
    m_claimed.wait(lock, [this] { return m_unclaimed == 0; });
    const int given = GrowTo(workers);
    if (given == 0)
        return 0;
    m_work = std::make_shared<const std::function<void()>>(std::move(work));
    m_unclaimed = given;
    lock.unlock();
    m_posted.notify_all();
    return given;
}

int CWorkerPool::GetThreadCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_threads.size());
}

bool CWorkerPool::IsWorkerThread() { return t_pool_worker; }

// Called with the mutex held; a new thread waits for it before it serves.
int CWorkerPool::GrowTo(int workers)
{
    while (static_cast<int>(m_threads.size()) < workers) {
        try {
            m_threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            break;
        }
    }
    return std::clamp(static_cast<int>(m_threads.size()), 0, std::max(workers, 0));
}

// A thread keeps its own reference to the work while it runs it, so the
// work outlives its last call whatever its caller does once it has ended.
void CWorkerPool::Serve()
{
    t_pool_worker = true;
    // The studies already keep every core busy with their analyses.
    const CKeepRowsOnThisThread serial;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_posted.wait(lock, [this] { return m_stopping || m_unclaimed > 0; });
        if (m_unclaimed == 0)
            return;
        std::shared_ptr<const std::function<void()>> work = m_work;
        if (--m_unclaimed == 0) {
            m_work.reset();
            m_claimed.notify_all();
        }
        lock.unlock();
        (*work)();
        work.reset();
        lock.lock();
    }
}
