#include "tools/pack/Bakery.h"

#include <unistd.h>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"

namespace helvon {
namespace {

// Raise it when a baker comes to give other bytes for the same inputs.
constexpr int kBakersVersion = 1;

}  // namespace

Bakery::Bakery(std::string sourceFolder, std::string cacheFolder)
    : sourceFolder_(std::move(sourceFolder)), cacheFolder_(std::move(cacheFolder)) {}

std::string Bakery::ReadSource(const std::string& path) const {
    return ReadFile(path.starts_with('/') ? path : sourceFolder_ + "/" + path);
}

std::string Bakery::Cached(std::string_view inputs, const std::function<std::string()>& bake) const {
    if (cacheFolder_.empty()) return bake();
    const std::string path = fmt::format("{}/{}-{}", cacheFolder_, kBakersVersion, Md5::Of(inputs));
    if (FileExists(path)) return ReadFile(path);

    std::string bytes = bake();
    // Not ReplaceFile: a cache is not worth a sync for each of its files.
    const std::string partial = fmt::format("{}.{}", path, getpid());
    WriteFile(partial, bytes);
    RenameFile(partial, path);
    return bytes;
}

void Blame(const AssetRecipe& recipe, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw Error("{}: {}: {}", recipe.source, recipe.name, error.what());
    }
}

}  // namespace helvon
