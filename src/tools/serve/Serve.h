#pragma once

#include <string>

#include "platform/Settings.h"
#include "tools/serve/BackEnd.h"

namespace helvon {

// For the ports and the key that a client with these settings uses. The game server takes any free port.
BackEndOptions BackEndOptionsFor(const Settings& settings, std::string cdnFolder);

// `helvon serve`: serves what `helvon pack` wrote into that folder, until SIGINT or SIGTERM.
void ServeUntilSignalled(const Settings& settings, const std::string& packedFolder);

}  // namespace helvon
