#include "shell/managers/ConfigManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "resources/ResourceManager.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/BuiltInGame.h"

namespace helvon {

std::shared_ptr<Asset> ConfigManager::FindConfig(const std::string& name) {
    if (AppConst::Current().AuditMode) return BuiltInGame::Current().GetConfig(name);
    const Ref<ConfigManager> manager = AppFacade::Instance().GetManager<ConfigManager>(ManagerName::Config);
    return manager ? manager->GetConfig(name) : nullptr;
}

void ConfigManager::Init() {
    for (const std::string& name : _configNames) {
        LoadConfig("config/" + name, name,
                   [self = Ref(*this), name](const Value::List& loaded) { self->Store(name, loaded); });
    }
}

void ConfigManager::LoadConfig(const std::string& assetBundleName, const std::string& assetName,
                               AssetsCallback callback) {
    GetResManager()->LoadAsset<Asset>(assetBundleName, {assetName}, std::move(callback));
}

std::shared_ptr<Asset> ConfigManager::GetConfig(const std::string& name) const {
    if (const std::shared_ptr<Asset>* config = _configs.Find(name)) return *config;
    Log::Error("ConfigManager 找不到配置,name:{}", name);
    return nullptr;
}

void ConfigManager::Store(const std::string& name, const Value::List& loaded) {
    if (!_configs.Add(name, Unbox<std::shared_ptr<Asset>>(At(loaded, 0)))) {
        throw Error("the configuration \"{}\" has been loaded twice", name);
    }
}

REFLECT(ConfigManager, Manager) {
    type.exported("Helvon")
        .method("AddConfigName", &ConfigManager::AddConfigName, Lua)
        .method("Init", &ConfigManager::Init, Lua)
        .method("LoadConfig", &ConfigManager::LoadConfig, Lua)
        .method("GetConfig", &ConfigManager::GetConfig, Lua)
        .method("HasConfig", &ConfigManager::HasConfig, Lua);
}

}  // namespace helvon
