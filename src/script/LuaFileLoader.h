#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace helvon {

class Bundle;

// Where a state's sources come from. A file is named by its module path ("Logic/Game"), with or without ".lua".
// In bundle mode, "a/b/c" is the asset "c.lua.bytes" of the bundle with the key "lua_a_b", and "c" one of "lua";
// otherwise it is a file below one of the search paths.
class LuaFileLoader {
public:
    virtual ~LuaFileLoader() = default;

    bool IsBundleMode() const { return bundleMode_; }
    void SetBundleMode(bool bundleMode) { bundleMode_ = bundleMode; }
    void AddSearchBundle(const std::string& key, std::shared_ptr<Bundle> bundle);
    void UnloadBundles();

    // Folders are searched in the order in which they were added.
    void AddSearchPath(std::string folder);

    // Nothing when there is no such file.
    virtual std::optional<std::string> ReadFile(std::string_view fileName);
    // Says where the file was looked for.
    virtual std::string MissingFileMessage(std::string_view fileName) const;

    static std::string WithExtension(std::string_view fileName);

private:
    std::optional<std::string> ReadFromBundle(std::string_view fileName) const;

    bool bundleMode_ = false;
    std::map<std::string, std::shared_ptr<Bundle>> bundles_;
    std::vector<std::string> searchPaths_;
};

}  // namespace helvon
