/*
 * Gives tests the folders that the build compiled in, and temporary folders that live as long as
 * their object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Guard.h"

namespace helvon {

std::string SourceFolder() {
    return HELVON_SOURCE_DIR;
}

std::string BuildFolder() {
    return HELVON_BUILD_DIR;
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "helvon-XXXXXX") {
    // mkdtemp replaces the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw Error("cannot make the folder {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
    Guard([this] { RemoveFolder(path_); });
}

}  // namespace helvon
