#pragma once

// What a bundle holds. A bundle is a zip archive with the entry "index.json", which is this record, and one entry
// for each asset.

#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace helvon {

// Names an asset from inside a bundle. In a description it reads { "$asset": name, "type": ..., "bundle": ... }.
struct AssetAddress {
    std::string bundle;  // Empty for the bundle that speaks.
    std::string type;
    std::string name;

    static AssetAddress Of(const Value& reference);

    auto operator<=>(const AssetAddress&) const = default;
};

struct BundleIndex {
    static constexpr int kFormat = 1;
    static constexpr const char* kEntryName = "index.json";
    // The two types that are not classes of assets.
    static constexpr const char* kScene = "Scene";
    static constexpr const char* kTemplate = "SceneObject";

    struct Entry {
        std::string name;
        std::string type;
        std::string extension;
        std::vector<AssetAddress> uses;
        Value fields;  // Content fields that the entry's own format cannot hold; nil for none.

        std::string File() const { return type + "/" + name + extension; }
    };

    int format = 0;
    std::string name;
    std::vector<Entry> entries;
};

}  // namespace helvon
