/*
 * Forks a process for each match and gathers the reports through pipes. Workers may end in any
 * order, so the parent keeps their reports in a map until all earlier ones are printed. A worker
 * that fails is given a substitute report, which keeps one line for each match.
 */
#include "Tools/MatchSim/Batch.h"

#include <cstdio>
#include <map>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Core/Log.h"
#include "Tools/MatchSim/Simulation.h"

namespace Velmora::Tools {

namespace {

static_assert(std::is_trivially_copyable_v<MatchReport>, "A report travels through a pipe as its bytes.");

struct Worker {
    int matchIndex;
    int pipe;
};

// Zero passes as a good result, which fork() needs: it is what the child gets.
int Checked(int result, const char* what) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

// Runs in the child and must never return, or the child would carry on with the parent's loop. An
// exception leaves `isSent` false and so ends in a failure status.
[[noreturn]] void Work(const SimOptions& options, int matchIndex, int pipe) {
    bool isSent = false;
    Guarded([&] {
        const MatchReport report = SimulateMatch(options, matchIndex);
        isSent = write(pipe, &report, sizeof report) == sizeof report;
    });
    std::exit(isSent ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::pair<pid_t, Worker> StartWorker(const SimOptions& options, int matchIndex) {
    std::array<int, 2> ends{};
    Checked(pipe(ends.data()), "Cannot open a pipe");
    const pid_t process = Checked(fork(), "Cannot start a process");
    if (process == 0)
        Work(options, matchIndex, ends[1]);
    // With its own copy of the writing end open, the parent would wait forever in read() for a
    // child that died without a word.
    close(ends[1]);
    return {process, {matchIndex, ends[0]}};
}

MatchReport CollectReport(const SimOptions& options, const Worker& worker, int exitStatus) {
    MatchReport report;
    // Read only after the child has ended, so a report has to fit into the pipe's buffer.
    const bool isRead = read(worker.pipe, &report, sizeof report) == sizeof report;
    close(worker.pipe);
    if (isRead && exitStatus == 0)
        return report;

    // Replaces whatever a partial read left behind; `finished` keeps its default of false.
    report = {.setup = options.SetupOf(worker.matchIndex), .errors = 1};
    Log::Error("The process of the match with seed {} failed.", report.setup.seed);
    return report;
}

} // namespace

bool RunBatch(const SimOptions& options) {
    std::map<pid_t, Worker> workers;
    std::map<int, MatchReport> reports;
    bool allFinished = true;

    for (int started = 0, printed = 0; printed < options.matches;) {
        while (started < options.matches && std::ssize(workers) < options.jobs)
            workers.insert(StartWorker(options, started++));

        int exitStatus = 0;
        // A process that is not among the workers extracts an empty node and is passed over.
        if (const auto ended = workers.extract(Checked(wait(&exitStatus), "Cannot wait for a process")))
            reports[ended.mapped().matchIndex] = CollectReport(options, ended.mapped(), exitStatus);

        // If matches 1 and 2 end before match 0, they wait here, and all three are printed once 0
        // arrives.
        for (; reports.contains(printed); reports.erase(printed++)) {
            allFinished &= reports[printed].finished;
            fmt::print("{}\n", reports[printed].ToJson());
            // The next worker would inherit whatever is still buffered, and print it again.
            std::fflush(stdout);
        }
    }
    return allFinished;
}

} // namespace Velmora::Tools
