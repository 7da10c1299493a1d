/*
 * Writes errors and fatal signals of this run to a text file of its own. Start checks the id,
 * clears out old reports and prepares the file's name and heading, then installs the signal
 * handlers and the log hook that the options ask for. Errors go through Report, which may
 * allocate; a crash goes through WriteCrash, which works with the strings made ready in Start. The
 * file appears with the first report, and whichever path comes first writes the heading.
 */
#include "platform/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Guard.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform/LogTypes.h"
#include "platform/Settings.h"

namespace helvon {
namespace {

constexpr size_t kAppIdDigits = 10;
constexpr size_t kMostReportsPerRun = 100;
constexpr size_t kMostFiles = 20;
constexpr int kDeepestTrace = 64;

// `earlier` holds the action that was in force before ours. It is filled when the handlers are
// installed and put back after a crash or at the end.
struct FatalSignal {
    int number;
    std::string_view title;
    struct sigaction earlier{};
};

// An exception that nobody catches ends in SIGABRT.
std::array<FatalSignal, 5> fatalSignals = {{{SIGSEGV, "\nCrash: SIGSEGV\n"},
                                            {SIGBUS, "\nCrash: SIGBUS\n"},
                                            {SIGFPE, "\nCrash: SIGFPE\n"},
                                            {SIGILL, "\nCrash: SIGILL\n"},
                                            {SIGABRT, "\nCrash: SIGABRT\n"}}};

// Made ready beforehand, because a signal handler may not allocate. Null while no handler is installed.
const std::string* crashFile = nullptr;
const std::string* crashHeading = nullptr;

// Keeps to plain system calls and backtrace_symbols_fd, which writes straight to the file where
// backtrace_symbols would allocate.
void WriteCrash(std::string_view title) {
    const int file = open(crashFile->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    const auto put = [file](std::string_view text) { return write(file, text.data(), text.size()); };
    // At offset 0 the file is still empty, so no error report has written the heading yet.
    if (lseek(file, 0, SEEK_END) == 0) put(*crashHeading);
    put(title);
    std::array<void*, kDeepestTrace> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kDeepestTrace), file);
    close(file);
}

// Puts the earlier action back before raising the signal again, so the process still ends, or is
// handled, as it would have been without us. The signal is blocked while its handler runs, so the
// raised one is delivered after the return.
void OnFatalSignal(int number) {
    for (const FatalSignal& signal : fatalSignals) {
        if (signal.number != number) continue;
        WriteCrash(signal.title);
        sigaction(number, &signal.earlier, nullptr);
    }
    raise(number);
}

void CatchCrashes(const std::string& file, const std::string& heading) {
    // The first trace loads a library, which the handler could not do.
    std::array<void*, 1> frame{};
    backtrace(frame.data(), 1);

    // Set before the handlers are installed, because WriteCrash reads both pointers without a
    // test. They point into the reporter, which must therefore outlive the handlers.
    crashFile = &file;
    crashHeading = &heading;
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    // Runs the handler on the thread's alternate stack where one is set up; after a stack overflow
    // the normal one has no room.
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& signal : fatalSignals) sigaction(signal.number, &action, &signal.earlier);
}

void StopCatchingCrashes() {
    // With no handlers installed the `earlier` actions are blank, and restoring them would reset
    // the signals to their defaults.
    if (!crashFile) return;
    for (const FatalSignal& signal : fatalSignals) sigaction(signal.number, &signal.earlier, nullptr);
    crashFile = nullptr;
    crashHeading = nullptr;
}

// The names begin with the time, so they sort by age.
void MakeRoom(const std::string& folder) {
    // Leaves one place free for this run: of 22 files the first 3 go and 19 stay. With fewer than
    // 20 nothing is removed.
    const std::vector<std::string> files = ListFiles(folder);
    for (size_t i = 0; i + kMostFiles <= files.size(); ++i) RemoveFile(folder + "/" + files[i]);
}

}  // namespace

void CrashReporter::Start(const Options& options) {
    const std::string& id = options.appId;
    if (id.size() != kAppIdDigits || id.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Error("the crash reporter's id \"{}\" is not ten hexadecimal digits", id);
    }
    auto& reporter = World::Current().Get<CrashReporter>();
    // A second Start changes nothing, since a name is set already.
    if (!reporter.file_.empty()) return;

    const Settings& settings = Settings::Current();
    const std::string folder = settings.home + "/crash-reports";
    MakeFolders(folder);
    MakeRoom(folder);
    // The process number keeps two runs apart that start in the same second.
    reporter.file_ = fmt::format("{}/{}-{}.txt", folder, Time::UtcNow().Format("%Y%m%d-%H%M%S"), getpid());
    reporter.heading_ =
        fmt::format("App: {} {} ({})\nDevice: {}, {}\nStarted: {} UTC\n", settings.sdk.packageName, settings.appVersion,
                    id, Device::Model(), Device::OperatingSystem(), Time::UtcNow().Format());

    if (options.debugMode) Log::Info("Crash reports go to {}", reporter.file_);
    if (options.catchesCrashes) CatchCrashes(reporter.file_, reporter.heading_);
    if (options.reportsErrors) {
        reporter.hook_ = std::make_unique<LogHook>(
            [&reporter](const LogRecord& record) { Guard([&] { reporter.Report(record); }); });
    }
}

// The handlers go first, while the strings they point to still exist. The hook is the last member
// and so the first destroyed, before the set and the strings that Report uses.
CrashReporter::~CrashReporter() {
    StopCatchingCrashes();
}

void CrashReporter::Report(const LogRecord& record) {
    if (!IsFailure(record.type) || reported_.size() >= kMostReportsPerRun) return;
    const std::string report = fmt::format("\n{}: {}\n{}\n", LogTypeName(record.type), record.message, record.trace);
    // The trace is part of the key, so the same message from another place counts as a new report.
    if (!reported_.insert(report).second) return;
    AppendToFile(file_, reported_.size() == 1 ? heading_ + report : report);
}

}  // namespace helvon
