#include "script/LuaFileLoader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Files.h"

namespace helvon {

void LuaFileLoader::AddSearchPath(std::string folder) {
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
    searchPaths_.push_back(std::move(folder));
}

std::optional<std::string> LuaFileLoader::ReadFile(std::string_view fileName) {
    for (const std::string& folder : searchPaths_) {
        const std::optional<std::string> path = PathInside(folder, WithExtension(fileName));
        if (path && FileExists(*path)) return helvon::ReadFile(*path);
    }
    return std::nullopt;
}

std::string LuaFileLoader::MissingFileMessage(std::string_view fileName) const {
    std::string message;
    for (const std::string& folder : searchPaths_) {
        message += fmt::format("\n\tno file '{}/{}'", folder, WithExtension(fileName));
    }
    return message;
}

std::string LuaFileLoader::WithExtension(std::string_view fileName) {
    return fmt::format("{}{}", fileName, fileName.ends_with(".lua") ? "" : ".lua");
}

}  // namespace helvon
