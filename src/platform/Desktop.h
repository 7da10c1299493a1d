#pragma once

// What the app asks of the desktop around it. The desktop's own programs do the work, started without a shell and
// never waited for. With no display, or on the stepped clock, the wish is only logged. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace helvon {

class Desktop : public Service {
public:
    static Desktop& Current() { return World::Current().Get<Desktop>(); }

    // Only web addresses are opened: this one may come from a server, and the desktop would start anything.
    void OpenUrl(const std::string& url);
    void Notify(const std::string& title, const std::string& text);
    // Hands the movie file to the player that the settings name; a missing player or file is logged.
    void PlayMovie(const std::string& file, bool whiteBackground);

    void OnPhase(Phase phase) override;

private:
    void Launch(std::vector<std::string> command);

    std::vector<int> children_;
};

}  // namespace helvon
