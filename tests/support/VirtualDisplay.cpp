#include "support/VirtualDisplay.h"

#include <csignal>

#include "engine/core/Error.h"
#include "engine/core/Guard.h"
#include "engine/core/Strings.h"

namespace helvon {

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", width, height)}) {
    // It picks a free number and prints it on a line of its own when it is ready.
    const auto isReady = [this] {
        const std::vector<std::string> lines = Split(server_.Output(), '\n');
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            if (ParseInt(lines[i])) name_ = ":" + lines[i];
        }
        return !name_.empty() || !server_.IsRunning();
    };
    if (!Eventually(isReady) || name_.empty()) throw Error("Xvfb did not start: {}", server_.Output());
}

VirtualDisplay::~VirtualDisplay() {
    // So that it removes its socket.
    server_.Signal(SIGTERM);
    Guard([this] { server_.Wait(); });
}

}  // namespace helvon
