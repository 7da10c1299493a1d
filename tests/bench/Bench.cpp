/*
 * Collects benchmarks by name before main begins and runs them one after another in forked
 * children, so that a crash in one leaves the others to run. The BenchEntry constructor fills a
 * shared map, main looks the wanted names up in it, and the benchmarks time their work with the
 * helpers here and print through Report. An unknown name or a failed run makes the final status a
 * failure but does not stop the loop.
 */
#include "bench/Bench.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "engine/core/Guard.h"

namespace helvon {
namespace {

// The map lives inside the function because entries register from static constructors in other
// source files, whose order is not fixed. The first call creates it.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

bool RunInOwnProcess(void (*run)()) {
    const pid_t child = fork();
    if (child == 0) std::exit(Guard(run) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A failed fork gives -1 and counts as failure. A status of 0 means a normal exit with code 0,
    // so a child killed by a signal fails too.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

BenchEntry::BenchEntry(const char* name, void (*run)()) {
    Benchmarks().emplace(name, run);
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.2f} {}\n", name, value, unit);
    std::fflush(stdout);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: {1, 2, 3, 4} gives 3. An empty list
    // makes at() throw.
    return values.at(values.size() / 2);
}

double MedianSeconds(int runs, const std::function<void()>& work) {
    work();
    std::vector<double> times(runs);
    for (double& time : times) time = SecondsOf(work);
    return Median(times);
}

}  // namespace helvon

// Runs the benchmarks that the arguments name, or all of them.
int main(int count, char** arguments) {
    std::vector<std::string> names(arguments + 1, arguments + count);
    if (names.empty()) {
        for (const auto& [name, run] : helvon::Benchmarks()) names.push_back(name);
    }
    int status = EXIT_SUCCESS;
    for (const std::string& name : names) {
        const auto found = helvon::Benchmarks().find(name);
        if (found != helvon::Benchmarks().end() && helvon::RunInOwnProcess(found->second)) continue;
        helvon::Log::Error("the benchmark {} {}", name,
                           found == helvon::Benchmarks().end() ? "does not exist" : "failed");
        status = EXIT_FAILURE;
    }
    return status;
}
