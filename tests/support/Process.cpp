/*
 * Starts a program in a process group of its own, with its output going to a file in a temporary
 * folder, and watches it by polling. The exit status is collected once, in IsRunning, and kept in
 * status_; waiting, signalling and destruction all go by that. Eventually is the polling loop
 * beneath the waits.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace helvon {
namespace {

// "LANG=C" gives the prefix "LANG=", drops the inherited entry and adds the new one. A bare "LANG"
// gives the same prefix but does not start with it, so the variable is only dropped. The equals
// sign in the prefix spares longer names such as "LANGUAGE".
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    for (const std::string& change : changes) {
        const std::string prefix = Split(change, '=').front() + "=";
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

// The pointers borrow from the strings, which must outlive their use, and end in the null that
// posix_spawn expects.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    // Must come after the opening of standard output: both streams then share one file and one
    // offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With no group named, the child leads a new one whose number is its own id. The destructor
    // relies on that.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    // The temporary lists live until the end of this whole statement, which is as long as the call
    // needs them.
    const int failure = posix_spawnp(&id_, command.at(0).c_str(), &files, &attributes, Pointers(command).data(),
                                     Pointers(EnvironmentWith(environment)).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw Error("cannot start {}: {}", command[0], std::generic_category().message(failure));
}

// Runs before folder_ is destroyed, so the process is gone when its output file is removed.
Process::~Process() {
    if (!IsRunning()) return;
    // A negative id addresses the whole group, and so the children that stayed in it.
    kill(-id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::Signal(int number) const {
    // Once the status has been collected, the system may give the id to another process.
    if (!status_) kill(id_, number);
}

bool Process::IsRunning() {
    // A child can be collected only once, so a known status ends the question here. With WNOHANG,
    // waitpid gives 0 while the child still runs.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        // A process killed by SIGKILL, which is 9, gives 137, as in a shell.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !status_;
}

int Process::Wait(double seconds) {
    if (!Eventually([this] { return !IsRunning(); }, seconds)) throw Error("the process has not ended:\n{}", Output());
    return *status_;
}

std::string Process::Output() const {
    return ReadFile(folder_ / "output");
}

bool Process::AwaitOutput(std::string_view piece, double seconds) {
    // The output is read again at the end, because the process may have written the piece just
    // before it ended, or ended without it.
    return Eventually([&] { return !IsRunning() || Contains(Output(), piece); }, seconds) && Contains(Output(), piece);
}

bool Eventually(const std::function<bool()>& condition, double seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    // The condition is asked before the clock, so it gets at least one try even when no time is
    // allowed.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace helvon
