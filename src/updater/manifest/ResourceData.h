#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace helvon {

// One line of the server's manifest: "name|md5|length". The name is relative to a CDN base and to the data folder,
// and no record is ever made with one that would lead out of them.
struct ResourceData {
    // Logs a bad line and gives nothing for it.
    static std::optional<ResourceData> GetFromString(std::string_view line);
    // The good lines in their order. A repeated name keeps its first line.
    static OrderedMap<std::string, ResourceData> GetResourceDataByFile(std::string_view text);

    std::string Parse2String() const;

    std::string FileName;
    std::string MD5;
    int64_t Length = 0;
};

using ServerManifest = OrderedMap<std::string, ResourceData>;

// One slot of the local manifest: "name|md5|length|outside|index". An empty MD5 marks a file to be fetched again.
struct LocalResourceData : ResourceData {
    static std::optional<LocalResourceData> GetFromString(std::string_view text);

    std::string Parse2String() const;

    bool IsOutside = false;  // In the data folder, and not only in the package.
    int LineIndex = 0;
};

}  // namespace helvon
