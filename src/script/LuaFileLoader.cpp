/*
 * Finds the text of a Lua file by its name, in bundle mode only among the registered bundles,
 * otherwise in the search folders in the order they were added. ReadFile returns nothing for a
 * file it cannot find, and MissingFileMessage builds the matching error text with the same name
 * helpers.
 */
#include "script/LuaFileLoader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace helvon {
namespace {

// "Logic/UI/Main" gives "lua_logic_ui", and a name without a folder gives "lua". Keys passed to
// AddSearchBundle must have this form.
std::string BundleKey(std::string_view fileName) {
    const size_t slash = fileName.rfind('/');
    return slash == std::string_view::npos ? "lua" : "lua_" + ReplaceAll(ToLower(fileName.substr(0, slash)), "/", "_");
}

std::string AssetName(std::string_view fileName) {
    return LuaFileLoader::WithExtension(FileName(fileName)) + ".bytes";
}

}  // namespace

void LuaFileLoader::AddSearchBundle(const std::string& key, std::shared_ptr<Bundle> bundle) {
    bundles_[key] = std::move(bundle);
}

void LuaFileLoader::UnloadBundles() {
    // The map is emptied before the first bundle is unloaded, so no lookup can reach one that is
    // going away.
    for (const auto& [key, bundle] : std::exchange(bundles_, {})) bundle->Unload(true);
}

std::optional<std::string> LuaFileLoader::ReadFromBundle(std::string_view fileName) const {
    const auto found = bundles_.find(BundleKey(fileName));
    // A bundle that is registered but no longer open counts as absent.
    if (found == bundles_.end() || !found->second->IsOpen()) return std::nullopt;
    const auto asset = found->second->Load<TextAsset>(AssetName(fileName));
    return asset ? std::optional(asset->text) : std::nullopt;
}

void LuaFileLoader::AddSearchPath(std::string folder) {
    // A folder added twice keeps its first place in the order.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
    searchPaths_.push_back(std::move(folder));
}

std::optional<std::string> LuaFileLoader::ReadFile(std::string_view fileName) {
    if (bundleMode_) return ReadFromBundle(fileName);
    for (const std::string& folder : searchPaths_) {
        const std::optional<std::string> path = PathInside(folder, WithExtension(fileName));
        // The qualifier picks the free function; the bare name would mean this method.
        if (path && FileExists(*path)) return helvon::ReadFile(*path);
    }
    return std::nullopt;
}

std::string LuaFileLoader::MissingFileMessage(std::string_view fileName) const {
    if (bundleMode_)
        return fmt::format("\n\tno asset '{}' in the bundle '{}'", AssetName(fileName), BundleKey(fileName));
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
