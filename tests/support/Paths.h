#pragma once

#include <string>

namespace helvon {

// The project's root and the build folder that this program came from, each without a closing slash.
std::string SourceFolder();
std::string BuildFolder();

// An empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace helvon
