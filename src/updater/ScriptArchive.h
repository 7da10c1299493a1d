#pragma once

#include <string>

#include "engine/core/Task.h"

namespace helvon {

// From good to bad.
enum class Unpacking { Complete, NotWritten, Unreadable };

// Writes every entry of a zip archive below the folder, and moves the launcher's progress bar while it does. An
// archive whose path holds "StreamingAssets" is unscrambled first. Links, and entries that would leave the folder, are
// logged and left out. A failure is logged, and the other entries are still written.
TaskOf<Unpacking> UnzipWithPath(std::string sourchPath, std::string dirPath);

}  // namespace helvon
