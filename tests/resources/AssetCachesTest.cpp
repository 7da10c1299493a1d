/*
 * Writes small bundles to a temporary home, starts the resource manager on them and checks its
 * caches for roles, effects, sprites and shared templates, along with web images and the plain
 * object pools. Most loads answer through callbacks, so the tests step frames until an answer or
 * an error has come. Cache entries and bundle reference counts are checked side by side, since
 * dropping an entry must not take a reference that somebody else holds. The files must be on disk
 * before Initialize is called.
 */
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "resources/caches/ObjectPool.h"
#include "support/LuaManagerTest.h"
#include "support/ScriptedServer.h"
#include "tools/pack/BundleWriter.h"
#include "uitoolkit/buttons/ClickScreenCloseTool.h"
#include "uitoolkit/buttons/CommonPrefabTool.h"

namespace helvon {
namespace {

using testing::ElementsAre;

// "atlas/icons" holds the sprites "coin" and "gem"; "atlas/more" another "coin"; "role/hero" and "role/hero2" a
// template each.
class AssetCaches : public LuaManagerTest {
protected:
    AssetCaches() {
        Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
        BundleWriter manifest("StreamingAssets");
        // The manifest lists all five bundles with no dependencies, so a bundle's count is not
        // raised by the loading of another.
        manifest.AddDescribed({BundleManifest::kAssetName, "BundleManifest"}, ParseJson(R"({"dependencies": {
            "atlas/icons.orrin3d": [], "atlas/more.orrin3d": [], "role/hero.orrin3d": [], "role/hero2.orrin3d": [],
            "ui/common.orrin3d": []}})"));
        WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
        WriteSprites("atlas/icons", {"coin", "gem"});
        WriteSprites("atlas/more", {"coin"});
        for (const char* name : {"role/hero", "role/hero2", "ui/common"}) {
            BundleWriter bundle(std::string(name) + ".orrin3d");
            // Adding 5 skips "role/", so "role/hero2" gives the asset "hero2". The comparison goes
            // through std::string because `name` is a plain pointer.
            const std::string asset = name == std::string("ui/common") ? "Tip" : name + 5;
            bundle.AddDescribed({asset, BundleIndex::kTemplate}, ParseJson(fmt::format(R"({{"name": "{}"}})", asset)));
            if (asset == "Tip") {
                bundle.AddDescribed({"clickscreenclose", BundleIndex::kTemplate},
                                    ParseJson(R"({"name": "clickscreenclose"})"));
            }
            WriteFile(home / ("packaged/" + std::string(name) + ".orrin3d"), bundle.Finish());
        }
        bool isReady = false;
        resources->Initialize("StreamingAssets", [&] { isReady = true; });
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(StepUntil([&] { return isReady; }));
    }

    // The sprites of a bundle share one 8 by 8 sheet and cover it whole, so they differ by name
    // alone.
    void WriteSprites(const std::string& name, const std::vector<std::string>& sprites) const {
        BundleWriter bundle(name + ".orrin3d");
        bundle.Add({"sheet", "Texture", ".png"}, Bitmap(8, 8, {255, 0, 0, 255}).EncodePng());
        for (const std::string& sprite : sprites) {
            bundle.AddDescribed(
                {sprite, "Sprite"},
                ParseJson(R"({"texture": {"$asset": "sheet", "type": "Texture"}, "rect": [0, 0, 8, 8]})"));
        }
        WriteFile(home / ("packaged/" + name + ".orrin3d"), bundle.Finish());
    }

    // Gives -100 for a bundle that is not loaded, which keeps that case apart from a loaded bundle
    // with a count of 0.
    int Count(const std::string& bundle) const {
        const auto info = resources->Bundles().GetLoaded(bundle + ".orrin3d");
        return info ? info->m_ReferencedCount : -100;
    }

    // One cleaning pass. The half second of frames afterwards lets the removals and bundle unloads
    // it sets off take effect before a test looks.
    void Pass() {
        resources->UnloadResource();
        StepSeconds(0.5);
    }

    // Member initializers run before the constructor's body, so the manager is already at hand
    // when the body calls Initialize.
    Ref<ResourceManager> resources = AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource);
};

TEST_F(AssetCaches, TrimOldestFirstAndReleaseTheirBundles) {
    resources->LoadMoreAssetBundle({"role/hero", "role/hero2"}, {});
    StepSeconds(0.5);
    ResBuff& roles = resources->RoleBuff();
    std::vector<Ref<SceneObject>> stored;
    for (const char* name : {"hero", "hero2", "ogre"}) {
        stored.push_back(SceneObject::Create(name));
        roles.AddRes(name, stored.back(), nullptr, std::string("role/") + name);
    }
    // Storing an object switches it off; what GetRes hands out is a separate, active copy.
    EXPECT_FALSE(stored[0]->IsActiveSelf());
    const Ref<SceneObject> copy = roles.GetRes("hero");
    EXPECT_TRUE(copy && copy->IsActiveSelf());
    EXPECT_EQ(roles.GetRes("nobody"), nullptr);

    // A purge by substring takes the entry recorded as role/hero with that of role/hero2.
    resources->UnloadAssetBundle("role/hero2", true);
    EXPECT_THAT(roles.Keys(), ElementsAre("ogre"));
    // The keys are gone at once, but the stored objects are checked after a frame has passed.
    Step();
    EXPECT_FALSE(stored[0]);
    EXPECT_FALSE(stored[1]);

    ResBuff& effects = resources->EffectBuff();
    // The entries are fx0 to fx40, one more than the 40 that survive the pass, so fx0 as the
    // oldest has to go.
    for (int i = 0; i < 41; ++i) effects.AddRes(fmt::format("fx{}", i), SceneObject::Create("fx"), nullptr, "");
    Pass();
    EXPECT_TRUE(roles.Keys().empty());
    EXPECT_EQ(effects.Count(), 40);
    EXPECT_FALSE(effects.HaveRes("fx0"));
    EXPECT_TRUE(copy) << "a copy that was handed out belongs to the caller";

    const Ref<SceneObject> gone = SceneObject::Create("gone");
    effects.AddRes("gone", gone, nullptr, "");
    // The new limits let all 41 effects survive the pass, so losing "gone" leaves 40. Under the
    // earlier limit the pass would have taken fx1 as well, and 39 would be left.
    resources->SetResBuffMaxCount(0, 50, 1000, 0);
    Pass();
    // The object is destroyed behind the cache's back; HaveRes must notice that and not report a
    // dead entry.
    DestroyImmediate(gone);
    EXPECT_FALSE(effects.HaveRes("gone"));
    EXPECT_EQ(effects.Count(), 40);
}

TEST_F(AssetCaches, ALimitBelowZeroKeepsNoEntry) {
    // A count of 0 is still above -1, so trimming has to stop when nothing is left to remove and
    // not just when the limit is met.
    resources->SetResBuffMaxCount(-1, -1, -1, -1);
    Pass();  // Every cache is empty already.
    resources->RoleBuff().AddRes("ogre", SceneObject::Create("ogre"), nullptr, "");
    resources->EffectBuff().AddRes("fx", SceneObject::Create("fx"), nullptr, "");
    // Sprites are held by shared pointers and not as scene objects, so this covers the other kind
    // of entry.
    resources->SpriteBuff().AddRes("coin", std::make_shared<Sprite>(), "atlas/icons");
    Pass();
    EXPECT_EQ(resources->RoleBuff().Count(), 0);
    EXPECT_EQ(resources->EffectBuff().Count(), 0);
    EXPECT_EQ(resources->SpriteBuff().Count(), 0);
}

TEST_F(AssetCaches, AStoredCopyDestroyedFromOutsideLeavesTheBundleCountsAlone) {
    // The role loads have given their load references back already: "role/hero" is held by nothing, "role/hero2"
    // by a template load of the game's own.
    bool isHeld = false;
    resources->LoadPrefab("role/hero2", "hero2", [&](const Value::List&) { isHeld = true; });
    int answers = 0;
    // Both roles are answered by one callback, hence the wait for a single answer.
    resources->LoadRole({"hero", "hero2"}, [&](const std::vector<Ref<SceneObject>>&) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return isHeld && answers == 1; }));
    // Storing the role adds no lasting reference, so the 1 on "role/hero2" belongs to LoadPrefab
    // alone.
    EXPECT_EQ(Count("role/hero"), 0);
    EXPECT_EQ(Count("role/hero2"), 1);

    ResBuff& roles = resources->RoleBuff();
    // Stored copies live among the kept roots and are inactive, which is how they are told from
    // other kept objects.
    for (const Ref<SceneObject>& kept : Scenes::Current().Kept().Roots()) {
        if (!kept->IsActiveSelf()) DestroyImmediate(kept);  // The two stored copies.
    }
    EXPECT_FALSE(roles.HaveRes("hero"));
    EXPECT_FALSE(roles.HaveRes("hero2"));
    EXPECT_TRUE(roles.Keys().empty());
    EXPECT_EQ(Count("role/hero2"), 1) << "the game's own reference is not taken";
    Pass();
    // The pass unloads by count: "role/hero2" stays with its 1, while "role/hero" goes with 0.
    EXPECT_TRUE(resources->Bundles().GetLoaded("role/hero2.orrin3d"));
    EXPECT_FALSE(resources->Bundles().GetLoaded("role/hero.orrin3d")) << "a bundle that nothing holds does not stay";
}

TEST_F(AssetCaches, SpritesArriveOnceForEachPairAndComeFromTheCacheAfterwards) {
    // The first request has three pairs, one of them repeated, and gets three sprites in the order
    // asked. The second names one bundle for two sprites, so it logs a length error and its
    // callback does not run.
    EXPECT_TRUE(Runs(R"lua(
        heard = {}
        resMgr = LuaHelper.GetResManager()
        resMgr:LoadSprite({ "atlas/icons", "atlas/icons", "atlas/icons" }, { "coin", "gem", "coin" }, function(sprites)
            heard[#heard + 1] = sprites.n .. " " .. sprites[1].name .. " " .. sprites[3].name
        end)
        resMgr:LoadSprite({ "atlas/icons" }, { "coin", "gem" }, function() heard[#heard + 1] = "never" end)
    )lua"));
    StepSeconds(0.5);
    EXPECT_EQ(log.Take(LogType::Error, "LoadSprite:长度不一致"), 1);
    // The results are compared right after the calls with no frame between, so cached sprites have
    // to be delivered before the call returns.
    EXPECT_TRUE(Runs(R"lua(
        same(heard, { "3 coin coin" })
        resMgr:LoadSprite({ "atlas/icons", "atlas/icons" }, { "gem", "gem" }, function(sprites) heard[#heard + 1] = "cached " .. sprites.n end)
        same(heard[2], "cached 2")
        resMgr:LoadSpriteOneByOne({ "atlas/icons" }, { "gem" }, function(data)
            heard[#heard + 1] = data.textureName .. " " .. data.sprite.name
        end)
        same(heard[3], "gem gem")
    )lua"));
    EXPECT_EQ(log.Take(LogType::Error, "无需加载:gem"), 2);
    // Two distinct sprites were loaded, coin and gem. Neither the repeated coin nor the later
    // cache hits raised the count.
    EXPECT_EQ(Count("atlas/icons"), 2);

    // The queue loads what a frame asked for together, and answers every request.
    resources->SpriteBuff().UnloadAssetBundle("atlas/icons.orrin3d");
    EXPECT_EQ(resources->SpriteBuff().Count(), 0);
    std::vector<std::string> answers;
    const auto note = [&](const std::string& tag) {
        // The tag is captured by copy because `note` has returned by the time the callback runs,
        // whereas `answers` outlives the waiting below.
        return [&answers, tag](const std::vector<std::shared_ptr<Sprite>>& sprites) {
            answers.push_back(tag + " " + sprites.front()->name);
        };
    };
    resources->AddSpriteLoadQueue("atlas/icons", "gem", note("a"));
    resources->AddSpriteLoadQueue("atlas/icons", "gem", note("b"));
    resources->AddSpriteLoadQueue("atlas/more", "coin", note("c"));
    resources->AddSpriteLoadQueue("atlas/icons", "coin", note("d"));
    StepSeconds(0.5);
    // Sorted because the order in which bundles finish is not part of what is tested.
    std::ranges::sort(answers);
    // There are six answers to four requests. Gem, asked twice of one bundle, answers once for a
    // and once for b; coin, asked of two bundles, answers twice for c and twice for d.
    EXPECT_THAT(answers, ElementsAre("a gem", "b gem", "c coin", "c coin", "d coin", "d coin"));
    // The count goes from 2 to 4: gem, shared by a and b, and coin for d were loaded afresh from
    // this bundle.
    EXPECT_EQ(Count("atlas/icons"), 4);
}

TEST_F(AssetCaches, AWebImageIsDecodedFromTheReply) {
    // Covers three outcomes: a real image, a successful reply whose body is no image, and a 404.
    const ScriptedServer server([](const Exchange& exchange) {
        if (exchange.Path() == "/wide.png") return exchange.Answer(Bitmap(256, 128, {0, 200, 0, 255}).EncodePng());
        if (exchange.Path() == "/page.html") return exchange.Answer("<html></html>");
        exchange.Answer("", "404 Not Found");
    });
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Passed as both callbacks of a load, so one good image adds the same sprite twice and a
    // failed load adds none.
    const auto keep = [&](std::shared_ptr<Sprite> sprite) { sprites.push_back(std::move(sprite)); };
    for (const char* path : {"wide.png", "page.html", "missing.png"})
        resources->LoadWWWSprite(server.Url(path), keep, keep);
    // Counts by reading the messages and leaves them in the log, so it can be polled and the final
    // Take still finds both.
    const auto failures = [&] {
        int count = 0;
        for (const std::string& message : log.Messages(LogType::Error)) count += Contains(message, "加载网络图片失败");
        return count;
    };
    ASSERT_TRUE(StepUntil([&] { return failures() == 2 && sprites.size() == 2; }));
    ASSERT_EQ(sprites.size(), 2);
    EXPECT_EQ(sprites[0], sprites[1]);
    // The sprite takes its size from the decoded picture, 256 by 128, and its pivot lies in the
    // middle.
    EXPECT_EQ(sprites[0]->rect.width, 256);
    EXPECT_EQ(sprites[0]->rect.height, 128);
    EXPECT_EQ(sprites[0]->pivot, (Vector2{0.5F, 0.5F}));
    EXPECT_EQ(log.Take(LogType::Error, "加载网络图片失败，www.error："), 2);
}

TEST_F(AssetCaches, AWebImageFromAServerThatNeverAnswersFailsInTime) {
    const ScriptedServer server([](const Exchange& exchange) { exchange.Stall(); });
    bool answered = false;
    // The second callback may be null. The first must stay silent, since a load that timed out has
    // no sprite to give.
    resources->LoadWWWSprite(server.Url("slow.png"), [&](auto) { answered = true; }, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return log.Take(LogType::Error, "加载网络图片失败，www.error：Request timeout") == 1; }, 15));
    EXPECT_FALSE(answered);
}

TEST_F(AssetCaches, CommonTemplatesAreFoundWhateverTheirCase) {
    // The two registrations differ in case alone and must end up as one entry, which the registry
    // count of 1 confirms later. Calling the loader before anything is registered still gets an
    // answer.
    EXPECT_TRUE(Runs(R"lua(
        resMgr = LuaHelper.GetResManager()
        loaded = 0
        resMgr:LoadCommonPrefabs(function() loaded = loaded + 1 end)
        resMgr:AddCommonPrefabData("UI/Common", "Tip")
        resMgr:AddCommonPrefabData("ui/common", "TIP")
        resMgr:LoadCommonPrefabs(function() loaded = loaded + 1 end)
    )lua"));
    StepSeconds(0.5);
    // Assigning a new registry from Lua drops the old templates at once, so "Tip" is nil before
    // the next load. The new entry has no asset until that load has run.
    EXPECT_TRUE(Runs(R"lua(
        assert(loaded == 2 and resMgr:GetCommonPrefab("tIP").name == "Tip")
        resMgr:LoadCommonPrefabs(function() loaded = loaded + 1 end)
        assert(loaded == 2, "nothing is left to load")
        local registry = resMgr.mTotalCommonPrefabs
        assert(registry.n == 1 and registry[1].abName == "ui/common" and registry[1].asset.name == "Tip")
        resMgr.mTotalCommonPrefabs = { { abName = "ui/common", assetName = "clickscreenclose" } }
        assert(resMgr:GetCommonPrefab("Tip") == nil)
        resMgr:LoadCommonPrefabs(function() loaded = loaded + 1 end)
    )lua"));
    StepSeconds(0.5);
    // Two calls were made since `loaded` stood at 2 and one was answered: a call with nothing left
    // to load gets no callback.
    EXPECT_TRUE(Runs(R"lua(
        assert(loaded == 3 and resMgr:GetCommonPrefab("clickscreenclose").name == "clickscreenclose")
        resMgr:ClearCommonPrefab()
        assert(resMgr:GetCommonPrefab("clickscreenclose") == nil)
    )lua"));
}

TEST_F(AssetCaches, SharedTemplatesTakeTheirPlacesInAPanel) {
    resources->AddCommonPrefabData("ui/common", "clickscreenclose");
    resources->AddCommonPrefabData("ui/common", "Tip");
    bool isLoaded = false;
    resources->LoadCommonPrefabs([&] { isLoaded = true; });
    ASSERT_TRUE(StepUntil([&] { return isLoaded; }));

    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<SceneObject> frame = SceneObject::Create("Frame", &panel->GetTransform());
    frame->GetTransform().SetSizeDelta({600, 1200});
    const Ref<SceneObject> holder = SceneObject::Create("Holder", &panel->GetTransform());
    holder->SetActive(false);
    holder->AddComponent<ClickScreenCloseTool>()->frame = frame;
    const Ref<SceneObject> stand = SceneObject::Create("Stand", &panel->GetTransform());
    stand->SetActive(false);
    stand->GetTransform().SetLocalPosition({5, 6, 0});
    const Ref<CommonPrefabTool> standIn = stand->AddComponent<CommonPrefabTool>();
    standIn->needChange = true;
    standIn->commonPrefabName = "TIP";
    SceneObject::Create("Last", &panel->GetTransform());
    holder->SetActive(true);
    stand->SetActive(true);

    // The offset is half the frame's height of 1200 plus 20 more: -(600 + 20) = -620.
    EXPECT_EQ(frame->Child("clickscreenclose(Clone)").GetTransform().LocalPosition().y, -620);
    EXPECT_FALSE(stand);
    const Transform& copy = panel->GetTransform().GetChild(2);
    EXPECT_EQ(copy.Name(), "Stand");
    EXPECT_EQ(copy.LocalPosition(), (Vector3{5, 6, 0}));
}

TEST(ObjectPool, HandsOutWhatWasReleasedAndComplainsOfATwiceReleasedOne) {
    LogCapture log;
    int got = 0;
    ObjectPool<int> pool([&](int&) { ++got; });
    // This pool was given no way to make a new item, so Get on an empty one throws. The failed
    // call does not run the hook, which is why `got` is 1 at the end.
    EXPECT_THROW(pool.Get(), Error);
    pool.Release(4);
    pool.Release(4);
    EXPECT_EQ(log.Take(LogType::Error, "Internal error. Trying to destroy object that is already released to pool."),
              1);
    // A second release of the same value is logged but still stored, so two items wait.
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.Get(), 4);
    EXPECT_EQ(got, 1);

    // Unlike the pool above, this one makes a list when it is empty. Nothing is given back, so
    // both lists count as active.
    ListObjectPool<std::vector<int>> lists;
    lists.Get();
    lists.Get();
    EXPECT_EQ(lists.countAll, 2);
    EXPECT_EQ(lists.countActive(), 2);
}

}  // namespace
}  // namespace helvon
