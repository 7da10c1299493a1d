/*
 * Offers itself to the toolkit as its configuration source when it is created, and answers each
 * request from a map by name. The map is filled from `configs` on the first request.
 */
#include "games/audit/text/AuditConfigManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "shell/sdk/BuiltInGame.h"

namespace helvon {

void AuditConfigManager::OnCreate() {
    BuiltInGame::Current().SetConfigSource(this, [this](const std::string& name) { return GetConfig(name); });
}

std::shared_ptr<Asset> AuditConfigManager::GetConfig(const std::string& name) {
    // Assets put into `configs` after the first request are not found.
    if (!built_) {
        for (const auto& asset : configs) {
            if (asset) _configMap.Add(asset->name, asset);
        }
        built_ = true;
    }
    if (const auto* found = _configMap.Find(name)) return *found;
    Log::Error("获取配置表失败，name:{}", name);
    return nullptr;
}

REFLECT(AuditConfigManager, Component) {
    type.field("configs", &AuditConfigManager::configs, Content);
}

}  // namespace helvon
