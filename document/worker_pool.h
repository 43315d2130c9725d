#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Worker threads kept for the life of the program, so that a study of many
// short analyses does not pay for starting and ending its threads each time.
// Threads are started when a run first asks for them and are joined when the
// pool is destroyed; the shared pool is destroyed after main returns.
class CWorkerPool {
public:
    CWorkerPool() = default;
    // Lets every thread finish the work it was handed, then joins them all.
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // The pool of the studies.
    static CWorkerPool& Shared();

    // Hands `work` to `workers` threads of the pool (starting threads when the
    // pool has fewer) and returns at once; each of those threads calls it
    // once. The work must not throw, and it tells its caller itself when it
    // has ended. Returns the number of calls that will be made: fewer than
    // asked when no more threads could be started, 0 when none could.
    int Start(int workers, std::function<void()> work);

    // Threads started so far.
    int GetThreadCount() const;

    // Whether the calling thread is a worker of a pool. Work that waits for
    // a pool's workers must not run there: they could all be busy with it.
    static bool IsWorkerThread();

private:
    void Serve();
    int GrowTo(int workers);

    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::condition_variable m_claimed;
    std::vector<std::thread> m_threads;
    std::shared_ptr<const std::function<void()>> m_work;
    int m_unclaimed = 0;
    bool m_stopping = false;
};
