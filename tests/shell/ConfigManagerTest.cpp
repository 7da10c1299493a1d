/*
 * Packs a small text asset into a bundle, starts the shell on that content and checks that a
 * configuration is missing right after Init and arrives some steps later. The resource manager has
 * to have its manifest before the configurations are asked for.
 */
#include "shell/managers/ConfigManager.h"

#include "engine/assets/TextAsset.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"
#include "support/HomeTest.h"
#include "support/TestContent.h"

namespace helvon {
namespace {

// A base of its own, so that it packs before the world exists.
struct PackedConfig {
    PackedConfig() {
        content.Write("game/rules.lua", R"(bundle "config/Rules" text_asset "Rules" { text = "be kind" })");
        content.Pack();
    }

    TestContent content;
};

// Base classes are built in the order written, so PackedConfig must stay in front.
class ConfigAssets : protected PackedConfig, public HomeTest {};

TEST_F(ConfigAssets, ArriveFromTheirBundlesAfterInit) {
    settings.packagedContent = content.Packaged();
    Settings::Install(settings);
    SceneObject::Create("GameManager");
    AppFacade::Instance().Init();
    bool hasManifest = false;
    LuaHelper::GetResManager()->Initialize("StreamingAssets", [&] { hasManifest = true; });
    ASSERT_TRUE(StepUntil([&] { return hasManifest; }));

    const Ref<ConfigManager> configs = LuaHelper::GetConfigManager();
    configs->AddConfigName("Rules");
    configs->Init();
    // Init only starts the loading. Until it is done, asking for the configuration gives an empty
    // reference and logs one error.
    EXPECT_FALSE(configs->HasConfig("Rules"));
    EXPECT_FALSE(configs->GetConfig("Rules"));
    EXPECT_EQ(log.Take(LogType::Error, "ConfigManager 找不到配置,name:Rules"), 1);

    ASSERT_TRUE(StepUntil([] { return ConfigManager::FindConfig("Rules") != nullptr; }));
    EXPECT_TRUE(configs->HasConfig("Rules"));
    EXPECT_EQ(dynamic_cast<TextAsset&>(*configs->GetConfig("Rules")).text, "be kind");
}

}  // namespace
}  // namespace helvon
