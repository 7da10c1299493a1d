#pragma once

#include "engine/core/Task.h"

namespace helvon {

// One fetch of the package configuration. It asks until the server says something, with a pop-up after every five
// tries; each try blocks the main thread. An answer that is of no use is reported and leaves AppConst without one.
Task LoadConfigFile();

}  // namespace helvon
