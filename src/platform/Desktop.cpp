#include "platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace helvon {
namespace {

bool HasSomebodyWatching() {
    return !World::Current().GetClock().IsStepped() && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace

void Desktop::OpenUrl(const std::string& url) {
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
    Launch({"notify-send", "--app-name=Helvon", "--", title, text});
}

void Desktop::OnPhase(Phase phase) {
    if (phase != Phase::Messages) return;
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void Desktop::Launch(std::vector<std::string> command) {
    if (!HasSomebodyWatching()) return;
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the app, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (failure == 0) {
        children_.push_back(child);
    } else {
        Log::Warning("cannot start {}: {}", command.front(), std::generic_category().message(failure));
    }
}

}  // namespace helvon
