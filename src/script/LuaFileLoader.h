#pragma once

#include <optional>
#include <string>
#include <vector>

namespace helvon {

// Where a state's sources come from. A file is named by its module path ("Logic/Game"), with or without ".lua".
class LuaFileLoader {
public:
    virtual ~LuaFileLoader() = default;

    // Folders are searched in the order in which they were added.
    void AddSearchPath(std::string folder);

    // Nothing when there is no such file.
    virtual std::optional<std::string> ReadFile(std::string_view fileName);
    // Says where the file was looked for.
    virtual std::string MissingFileMessage(std::string_view fileName) const;

    static std::string WithExtension(std::string_view fileName);

private:
    std::vector<std::string> searchPaths_;
};

}  // namespace helvon
