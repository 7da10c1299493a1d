/*
 * Drives a ResourceManager through loading, activating and unloading scenes, from bundles that the
 * fixture packs into a temporary folder. Lua callbacks append to the globals `opened` and
 * `closed`, and the tests step frames until those tables reach an expected length, since a load
 * finishes some frames after it is asked for. Scene state is then read from Scenes and
 * SceneObject, bundle state from the manager's reference counts. A callback tells only that its
 * scene has come or gone; the bundle behind it stays until a release pass unloads it.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "support/LuaTest.h"
#include "support/Paths.h"
#include "tools/pack/BundleWriter.h"

namespace helvon {
namespace {

// "scenes/town" holds a town with its root "logic"; "scenes/field" a scene without one.
class SceneLoads : public LuaTest {
protected:
    SceneLoads() {
        // The settings go in before Initialize, because the manager looks for its manifest and its
        // bundles under packagedContent.
        Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
        BundleWriter manifest("StreamingAssets");
        manifest.AddDescribed(
            {BundleManifest::kAssetName, "BundleManifest"},
            ParseJson(R"({"dependencies": {"scenes/town.orrin3d": [], "scenes/field.orrin3d": []}})"));
        WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
        WriteScene("town", R"([{"name": "logic", "children": [{"name": "Gate"}]}, {"name": "Well"}])");
        WriteScene("field", R"([{"name": "Grass"}])");
        bool isReady = false;
        resources->Initialize("StreamingAssets", [&] { isReady = true; });
        EXPECT_TRUE(StepUntil([&] { return isReady; }));
        // A load in mode 0 clears away the objects of the open scenes, and the manager has to
        // outlive the loads it runs.
        resources->GetObject().KeepAlive();
        // onOpen notes the first child of the root it is given, so "Gate" proves that the town's
        // own "logic" arrived. A nil root is noted as "none", which keeps the length of `opened`
        // equal to the number of calls.
        lua.DoString(R"(
            opened, closed = {}, {}
            function onOpen(logic) opened[#opened + 1] = logic and logic.transform:GetChild(0).name or "none" end
            function onClose(name) closed[#closed + 1] = name end
        )");
    }

    // The manager turns "town" into scenes/town.orrin3d, so the file path, the bundle's name and
    // the asset inside are all built from the one name.
    void WriteScene(const std::string& name, const std::string& objects) const {
        BundleWriter bundle("scenes/" + name + ".orrin3d");
        bundle.AddDescribed({name, BundleIndex::kScene}, ParseJson(objects));
        WriteFile(home / ("packaged/scenes/" + name + ".orrin3d"), bundle.Finish());
    }
    int Count(const char* table) { return lua.GetTable(table).Length(); }
    // Only for a bundle that is still loaded: the result of GetLoaded is used without a check, and
    // after a release pass it can be empty.
    int References(const std::string& bundle) {
        return resources->Bundles().GetLoaded("scenes/" + bundle + ".orrin3d")->m_ReferencedCount;
    }

    TemporaryFolder home;
    Ref<ResourceManager> resources = Make<ResourceManager>();
};

TEST_F(SceneLoads, ASceneOpensInPlaceOfTheOthersAndHandsOverItsLogic) {
    Make<Transform>("Before");
    resources->LoadLevelAdd("town", lua.GetFunction("onOpen"));
    ASSERT_TRUE(StepUntil([&] { return Count("opened") == 1; }));
    EXPECT_EQ(lua.GetTable("opened").Get<std::string>(1), "Gate");
    EXPECT_EQ(Scenes::Current().Active().Name(), "town");
    EXPECT_FALSE(SceneObject::Find("Before")) << "mode 0 replaces the open scenes";
    EXPECT_TRUE(SceneObject::Find("Well"));
    EXPECT_EQ(resources->GetCurSceneName(), "town");
    EXPECT_EQ(resources->GetCurSceneIndex(), 1);
    EXPECT_EQ(References("town"), -1) << "given back for the next release pass";

    // No release pass has run in between, so the second load finds the bundle still in memory and
    // its count goes on from -1 to -2.
    resources->LoadLevelAdd("town", lua.GetFunction("onOpen"));
    ASSERT_TRUE(StepUntil([&] { return Count("opened") == 2; }));
    EXPECT_EQ(resources->GetCurSceneIndex(), 2);
    EXPECT_EQ(References("town"), -2);
    EXPECT_TRUE(resources->Bundles().unloadQueue.Contains("scenes/town.orrin3d"));
}

TEST_F(SceneLoads, AnAddedSceneWithoutLogicIsStillReportedAndTheLastOneUnloads) {
    resources->LoadLevelAdd("town", lua.GetFunction("onOpen"));
    ASSERT_TRUE(StepUntil([&] { return Count("opened") == 1; }));
    resources->LoadLevelAdd("field", lua.GetFunction("onOpen"), 1);
    // The field has no "logic" root, yet its callback runs, with nil; without that call, Lua code
    // waiting for the scene would hang.
    ASSERT_TRUE(StepUntil([&] { return Count("opened") == 2; }));
    EXPECT_EQ(lua.GetTable("opened").Get<std::string>(2), "none");
    EXPECT_EQ(log.Take(LogType::Error, "LoadLevelAdd:>> obj == null"), 1);
    EXPECT_TRUE(SceneObject::Find("Well")) << "mode 1 adds";
    EXPECT_EQ(Scenes::Current().Active().Name(), "field");

    resources->UnLoadLastScene(lua.GetFunction("onClose"));
    ASSERT_TRUE(StepUntil([&] { return Count("closed") == 1; }));
    EXPECT_EQ(lua.GetTable("closed").Get<std::string>(1), "field");
    EXPECT_FALSE(SceneObject::Find("Grass"));
    EXPECT_EQ(resources->GetCurSceneName(), "field") << "unloading leaves the current name";

    resources->LoadLevelAdd("nowhere", lua.GetFunction("onOpen"));
    // No callback will come to wait for, so a fixed number of frames gives the failure time to
    // show.
    Step(3);
    EXPECT_EQ(Count("opened"), 2) << "a bundle that cannot be read calls nothing back";
    EXPECT_EQ(log.Take(LogType::Error, "OnLoadLevel--->>>scenes/nowhere.orrin3d"), 1);
    // Clears the log of the other errors that the failed read left behind.
    log.Take(LogType::Error);
}

TEST_F(SceneLoads, ARequestForASceneBundleThatCannotBeReadIsDroppedWithTheScene) {
    bool isAnswered = false;
    resources->LoadLevelAdd("nope", lua.GetFunction("onOpen"));
    // The prefab request names the same bundle as the scene load before it. Both fail together,
    // and each logs its own message, OnLoadLevel and OnLoadAsset, without calling back.
    resources->LoadPrefab("scenes/nope", "x", [&](const Value::List&) { isAnswered = true; });
    Step(3);
    EXPECT_FALSE(isAnswered);
    EXPECT_EQ(Count("opened"), 0);
    EXPECT_EQ(log.Take(LogType::Error, "OnLoadLevel--->>>scenes/nope.orrin3d"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "OnLoadAsset--->>>scenes/nope.orrin3d"), 1);
    log.Take(LogType::Error);
}

TEST_F(SceneLoads, TheActiveSceneCanBeChosenAndUnloaded) {
    resources->LoadLevelAdd("town", lua.GetFunction("onOpen"));
    // Asked for while the town is still loading. The requests are served in order, so the field
    // opens last and becomes the active scene.
    resources->LoadLevelAdd("field", lua.GetFunction("onOpen"), 1);
    ASSERT_TRUE(StepUntil([&] { return Count("opened") == 2; }));
    log.Take(LogType::Error, "LoadLevelAdd:>> obj == null");
    EXPECT_EQ(Scenes::Current().Active().Name(), "field");
    resources->SetLevelSceneActive("town");
    EXPECT_EQ(Scenes::Current().Active().Name(), "town");
    resources->SetLevelSceneActive("nowhere");
    EXPECT_EQ(Scenes::Current().Active().Name(), "town") << "a scene that is not open changes nothing";

    // The town goes although the field was opened after it: what counts here is the active scene,
    // not the latest load.
    resources->UnLoadCurrentScene(lua.GetFunction("onClose"));
    ASSERT_TRUE(StepUntil([&] { return Count("closed") == 1; }));
    EXPECT_EQ(lua.GetTable("closed").Get<std::string>(1), "town");
    EXPECT_FALSE(SceneObject::Find("Well"));
    EXPECT_TRUE(SceneObject::Find("Grass")) << "the other scene stays open";
}

TEST_F(SceneLoads, AReleasePassWaitsForASceneThatIsOpening) {
    resources->LoadLevelAdd("town", lua.GetFunction("onOpen"));
    // Its bundle is in, and the scene itself is still opening.
    ASSERT_TRUE(StepUntil([&] {
        // The entry for the bundle is tested apart from the bundle it holds, so the wait ends only
        // when the file itself has been loaded.
        const std::shared_ptr<AssetBundleInfo> bundle = resources->Bundles().GetLoaded("scenes/town.orrin3d");
        return bundle && bundle->m_AssetBundle;
    }));
    ASSERT_EQ(Count("opened"), 0);
    // -1 stands for "not released yet". Zero cannot, since it is the very count that a pass ending
    // too early would record.
    int openedWhenReleased = -1;
    resources->UnloadResource([&] { openedWhenReleased = Count("opened"); });
    ASSERT_TRUE(StepUntil([&] { return openedWhenReleased >= 0; }));
    EXPECT_EQ(openedWhenReleased, 1) << "the pass ends only after the scene has opened";
    EXPECT_FALSE(resources->Bundles().GetLoaded("scenes/town.orrin3d"))
        << "and it unloads the bundle that the opened scene gave back";
    EXPECT_TRUE(SceneObject::Find("Well")) << "while the scene stays open";
}

TEST_F(SceneLoads, OpeningAndClosingAHundredTimesLeavesTheCountsFlat) {
    // What must not grow over the rounds. The defaulted comparison lets one EXPECT_EQ cover all
    // the counts together.
    struct Census {
        int objects;
        int bundles;
        int templates;
        int textures;
        bool operator==(const Census&) const = default;
    };
    const auto census = [] {
        const Assets::Counts assets = Assets::Current().LiveCounts();
        return Census{Entity::LiveCount(), assets.bundles, assets.templates, Texture::LiveCount()};
    };
    // Starts a release pass and gives it half a second of frames to finish, so that a census taken
    // afterwards does not count bundles on their way out.
    const auto pass = [&] {
        resources->UnloadResource();
        StepSeconds(0.5);
    };
    resources->LoadLevelAdd("field", nullptr);  // The stage on which the town comes and goes.
    Step(3);
    pass();
    const Census before = census();
    // Mode 1 keeps the field open under the town. A pass follows rounds 10, 20 and so on up to
    // 100, so the town is opened both with its bundle still waiting for release and just after a
    // pass.
    for (int i = 0; i < 100; ++i) {
        resources->LoadLevelAdd("town", lua.GetFunction("onOpen"), 1);
        ASSERT_TRUE(StepUntil([&] { return Count("opened") == i + 1; }));
        ASSERT_TRUE(SceneObject::Find("Well"));
        resources->UnLoadScene("town", lua.GetFunction("onClose"));
        ASSERT_TRUE(StepUntil([&] { return Count("closed") == i + 1; }));
        if (i % 10 == 9) pass();
    }
    EXPECT_FALSE(SceneObject::Find("Well"));
    // The index counts loads and is not lowered by unloading: 1 for the field and 100 for the
    // town.
    EXPECT_EQ(resources->GetCurSceneIndex(), 101);
    // Lua values left from the rounds may still hold on to native objects, so they are collected
    // before the last pass and the final census.
    lua.DoString("collectgarbage()");
    pass();
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace helvon
