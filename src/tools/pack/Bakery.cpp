#include "tools/pack/Bakery.h"

#include <unistd.h>

#include <optional>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"

namespace helvon {
namespace {

// Raise it when a baker comes to give other bytes for the same inputs, or the entries another form.
constexpr int kBakersVersion = 2;
constexpr size_t kDigestSize = 32;

// An entry is the digest of its bytes and then the bytes, so that a damaged one is baked again.
std::optional<std::string> WholeEntry(const std::string& entry) {
    if (entry.size() < kDigestSize) return std::nullopt;
    std::string bytes = entry.substr(kDigestSize);
    if (Md5::Of(bytes) != std::string_view(entry).substr(0, kDigestSize)) return std::nullopt;
    return bytes;
}

}  // namespace

Bakery::Bakery(std::string sourceFolder, std::string cacheFolder)
    : sourceFolder_(std::move(sourceFolder)), cacheFolder_(std::move(cacheFolder)) {}

std::string Bakery::ReadSource(const std::string& path) const {
    return ReadFile(path.starts_with('/') ? path : sourceFolder_ + "/" + path);
}

std::string Bakery::Cached(std::string_view inputs, const std::function<std::string()>& bake) const {
    if (cacheFolder_.empty()) return bake();
    const std::string path = fmt::format("{}/{}-{}", cacheFolder_, kBakersVersion, Md5::Of(inputs));
    if (FileExists(path)) {
        if (std::optional<std::string> bytes = WholeEntry(ReadFile(path))) return std::move(*bytes);
    }

    std::string bytes = bake();
    // Not ReplaceFile: a cache is not worth a sync for each of its files.
    const std::string partial = fmt::format("{}.{}", path, getpid());
    WriteFile(partial, Md5::Of(bytes) + bytes);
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
