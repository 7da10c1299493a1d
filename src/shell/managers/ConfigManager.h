#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "resources/bundles/LoadAssetRequest.h"
#include "shell/facade/Base.h"

namespace helvon {

// Configuration assets by name. Each comes from the bundle "config/<name>", some frames after Init.
class ConfigManager : public Manager {
public:
    // From whoever keeps them in this run: the built-in game in audit mode, otherwise the manager.
    static std::shared_ptr<Asset> FindConfig(const std::string& name);

    void AddConfigName(const std::string& name) { _configNames.push_back(name); }
    void Init();
    void LoadConfig(const std::string& assetBundleName, const std::string& assetName, AssetsCallback callback);
    // Logs an error for one that has not been loaded.
    std::shared_ptr<Asset> GetConfig(const std::string& name) const;
    // Whether it has been loaded; logs nothing.
    bool HasConfig(const std::string& name) const { return _configs.Find(name) != nullptr; }

private:
    void Store(const std::string& name, const Value::List& loaded);

    std::vector<std::string> _configNames;
    OrderedMap<std::string, std::shared_ptr<Asset>> _configs;
};

}  // namespace helvon
