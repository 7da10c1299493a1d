#pragma once

// What the content's Lua asks to be made.

#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace helvon {

struct AssetRecipe {
    std::string kind;  // Chooses the baker; see AssetKinds.h.
    std::string type;
    std::string name;
    std::string folder;  // The content folder that wants it.
    std::string source;  // File and line.
    Value settings;
    Value fields;  // Content fields that are set after decoding.
};

struct BundlePlan {
    std::string name;
    bool cdnOnly = false;
    std::vector<AssetRecipe> assets;
};

struct PlainFile {
    std::string name;
    std::string bytes;
    bool cdnOnly = false;
};

struct Plan {
    std::vector<BundlePlan> bundles;
    std::vector<PlainFile> files;
    std::vector<PlainFile> scripts;

    // Runs the content in that folder.
    static Plan Of(const std::string& source);
};

}  // namespace helvon
