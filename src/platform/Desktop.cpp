/*
 * Starts desktop programs for web pages, notifications and movies. The public calls check and log
 * the wish, then pass a list of words to Launch, which starts the program directly and remembers
 * its process number. OnPhase later collects the children that have ended.
 */
#include "platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Settings.h"

namespace helvon {
namespace {

bool HasSomebodyWatching() {
    return !World::Current().GetClock().IsStepped() && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace

void Desktop::OpenUrl(const std::string& url) {
    // The lower-case copy serves the test alone; the address is opened as it was given, since its
    // path may depend on case.
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        Log::Error("\"{}\" is not a web address and is not opened", url);
        return;
    }
    Log::Info("Opening {}", url);
    Launch({"xdg-open", url});
}

void Desktop::Notify(const std::string& title, const std::string& text) {
    Log::Info("Notification: {}: {}", title, text);
    // After "--" a title or text that begins with a dash is not taken for an option.
    Launch({"notify-send", "--app-name=Helvon", "--", title, text});
}

// Where the program lies on the search path, if anywhere.
static std::string FindProgram(const std::string& program) {
    // A name with a slash is a path and is tested as it stands, without the search. Otherwise the
    // first folder with an executable of that name wins.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path ? path : "", ':')) {
        const std::string candidate = folder + "/" + program;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

void Desktop::PlayMovie(const std::string& file, bool whiteBackground) {
    const std::vector<std::string>& player = Settings::Current().moviePlayer;
    if (player.empty() || FindProgram(player.front()).empty()) {
        Log::Error("There is no movie player {} for {}", player.empty() ? "" : player.front(), file);
        return;
    }
    if (!FileExists(file)) return Log::Error("There is no movie {}", file);
    std::vector<std::string> command;
    // The places are filled in word by word, so a file name with spaces stays one argument.
    // "{background}" becomes "white" or "black".
    for (const std::string& word : player) {
        command.push_back(
            ReplaceAll(ReplaceAll(word, "{file}", file), "{background}", whiteBackground ? "white" : "black"));
    }
    Log::Info("Playing a movie: {}", Join(command, " "));
    Launch(std::move(command));
}

void Desktop::OnPhase(Phase phase) {
    if (phase != Phase::Messages) return;
    // waitpid gives 0 while the child still runs, so that one stays in the list. An ended child is
    // collected here, or it would remain as a zombie; an error drops it too.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void Desktop::Launch(std::vector<std::string> command) {
    if (!HasSomebodyWatching()) return;
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into `command`, which must stay unchanged until the spawn returns. The
    // null after them ends the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the app, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // posix_spawnp returns the error number itself and does not report through errno.
    if (failure == 0) {
        children_.push_back(child);
    } else {
        Log::Warning("cannot start {}: {}", command.front(), std::generic_category().message(failure));
    }
}

}  // namespace helvon
