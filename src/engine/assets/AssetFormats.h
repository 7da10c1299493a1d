#pragma once

#include <functional>
#include <string>

#include "engine/reflect/ContentReader.h"

namespace helvon {

struct StoredAsset {
    std::string type;
    std::string name;
    std::string bytes;
    bool isInBackground = false;  // If so, work that could wait for the first use is better done now.
    std::string extension;        // Of the stored file: a template may be a glTF model, ".glb" or ".gltf".
};

// The second half of loading an asset, for the main thread. It runs once. For a scene it gives the list of described
// objects; for a template, the object.
using AssetMaker = std::function<Value(const ContentReader::Resolver& resolve)>;

// The first half, for any thread: decodes or parses the bytes of a bundle's entry. A type without a format of its own
// is a class of assets whose Content fields are stored as JSON.
AssetMaker DecodeAsset(StoredAsset stored);

}  // namespace helvon
