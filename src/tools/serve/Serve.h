#pragma once

#include <string>
#include <vector>

#include "platform/Settings.h"
#include "tools/serve/BackEnd.h"

namespace helvon {

// For the ports and the key that a client with these settings uses. The game server takes any free port.
BackEndOptions BackEndOptionsFor(const Settings& settings, std::string cdnFolder);

// `helvon serve`: serves what `helvon pack` wrote into that folder, until SIGINT or SIGTERM. With content addresses,
// the clients fetch the update from there: a copy of the folder's cdn/ on any web server.
void ServeUntilSignalled(const Settings& settings, const std::string& packedFolder,
                         const std::vector<std::string>& cdnUrls = {});

}  // namespace helvon
