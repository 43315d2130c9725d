#pragma once

#include <functional>

// Runs task(k) once for every k from 0 to count - 1 on `threads` workers (0:
// one per core; never more workers than tasks) of the shared worker pool,
// each task on its own data so the results do not depend on the number of
// threads. One thread runs the tasks in order on the calling thread, and so
// does a run started from inside a task. Each task takes one core: the rows
// it would share out over the cores (ForEachRowRange) stay on its thread.
//
// `progress(finished)` is called on the calling thread only: after every task
// with one thread, otherwise every 50 ms while tasks run (a Cancel button
// stays answered during a long task, and short tasks do not wake the calling
// thread one by one) and once when they have all ended. When it returns false
// no further task starts and the call returns false once the running tasks
// have ended.
//
// A task that throws stops the run as a cancel does; the first exception is
// thrown again on the calling thread after every worker has ended.
bool RunTasksInParallel(long long count, int threads, const std::function<void(long long k)>& task,
                        const std::function<bool(long long finished)>& progress);

// The number of workers RunTasksInParallel uses for the arguments.
int CountParallelWorkers(long long count, int threads);
