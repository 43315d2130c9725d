// Runs parallel tasks the way a study does and then ends the program, for the
// test that the program's worker threads never keep it from ending: it must
// exit with code 0 after its last line, whatever the runs before did.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "document/parallel_tasks.h"

namespace {

std::atomic<long long> g_tasks{0};

bool Run(long long count, bool cancel, bool fail)
{
    return RunTasksInParallel(
        count, 4,
        [&](long long k) {
            ++g_tasks;
            if (fail && k == 3)
                throw std::runtime_error("task failed");
        },
        [&](long long finished) { return !(cancel && finished > 0); });
}

} // namespace

int main(int argc, char** argv)
{
    // A hang at exit ends the process by a signal instead of stalling the test.
    alarm(60);
    const char* mode = argc > 1 ? argv[1] : "";
    Run(100, false, false);
    if (std::strcmp(mode, "after-cancel") == 0)
        Run(100000, true, false);
    if (std::strcmp(mode, "after-failure") == 0) {
        try {
            Run(100000, false, true);
        } catch (const std::runtime_error&) {
        }
    }
    std::printf("%s\n", g_tasks.load() >= 100 ? "ran" : "lost tasks");
    std::fflush(stdout);
    if (std::strcmp(mode, "exit") == 0)
        std::exit(0);
    return 0;
}
