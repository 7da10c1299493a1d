/*
 * Tests how ResourceManager finds, loads, counts and unloads bundles, using a small dependency
 * tree written to a temporary folder. The fixture waits until the manifest is read; after that Ask
 * requests text assets and collects the answers in `heard`, Counts shows the references held, and
 * Pass runs an unloading round. Releasing a bundle lowers its count, while the unloading itself
 * waits for such a round. The tests therefore depend on the order of asking, releasing, passing
 * and stepping frames.
 */
#include "resources/ResourceManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "platform/Settings.h"
#include "support/LuaTest.h"
#include "support/Paths.h"
#include "tools/pack/BundleWriter.h"
#include "updater/DataFolder.h"

namespace helvon {
namespace {

using testing::ElementsAre;

// "ui/bag" and "ui/shop" both need "atlas/common", which needs "atlas/base". "ui/lost" needs a bundle without a file.
class ResourceManagerTest : public LuaTest {
protected:
    // "role/bag" is listed in the manifest but gets no file here, which the failure test relies
    // on. Initialize comes last because it reads the files written before it.
    ResourceManagerTest() {
        Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
        BundleWriter manifest("StreamingAssets");
        manifest.AddDescribed({BundleManifest::kAssetName, "BundleManifest"}, ParseJson(R"({"dependencies": {
            "atlas/base.orrin3d": [], "atlas/common.orrin3d": ["atlas/base.orrin3d"],
            "ui/bag.orrin3d": ["atlas/common.orrin3d"], "ui/shop.orrin3d": ["atlas/common.orrin3d"],
            "role/bag.orrin3d": [], "ui/lost.orrin3d": ["atlas/none.orrin3d"]}})"));
        WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
        // Each note contains the name of its own bundle, so `heard` tells which bundle an answer
        // came from.
        for (const char* name : {"atlas/base", "atlas/common", "ui/bag", "ui/shop", "ui/lost"})
            WriteBundle("packaged/", name, name);

        bool isReady = false;
        resources->Initialize("StreamingAssets", [&] { isReady = true; });
        EXPECT_TRUE(StepUntil([&] { return isReady; }));
    }

    // The folder decides which copy is written: "packaged/" for the shipped one, "helvon/" for a
    // downloaded one. The template is stored inactive, so an active copy must have been switched
    // on by the loader.
    void WriteBundle(const std::string& folder, const std::string& name, const std::string& note) const {
        BundleWriter bundle(name + ".orrin3d");
        bundle.Add({"note", "TextAsset"}, note);
        bundle.AddDescribed({"Panel", BundleIndex::kTemplate}, ParseJson(R"({"name": "Panel", "active": false})"));
        WriteFile(home / (folder + name + ".orrin3d"), bundle.Finish());
    }

    // What arrives is appended to `heard`.
    void Ask(const std::string& bundle, std::vector<std::string> names = {"note"}) {
        // One request is answered with a list of one value per name. A name that the bundle lacks
        // arrives as nil and is noted as "nil", so the positions are kept.
        resources->LoadAsset<TextAsset>(bundle, std::move(names), [this](const Value::List& assets) {
            for (const Value& asset : assets)
                heard.push_back(asset.IsNil() ? "nil" : Unbox<std::shared_ptr<TextAsset>>(asset)->text);
        });
    }

    // Of the loaded bundles, without the manifest's.
    std::map<std::string, int> Counts() const {
        // The part from the first dot on is cut off, which turns "ui/bag.orrin3d" into "ui/bag".
        std::map<std::string, int> counts;
        for (const auto& [name, info] : resources->Bundles().loaded)
            counts[name.substr(0, name.find('.'))] = info->m_ReferencedCount;
        counts.erase("StreamingAssets");
        return counts;
    }

    // The frames after the request are needed because unloading does not finish within the call.
    void Pass() {
        resources->UnloadResource();
        StepSeconds(0.5);
    }

    using Table = std::map<std::string, int>;

    TemporaryFolder home;
    Ref<ResourceManager> resources = Make<ResourceManager>();
    std::vector<std::string> heard;
};

TEST_F(ResourceManagerTest, ResolvesNames) {
    // A path with a slash is lowercased and accepted even though the manifest has no "ui/any". A
    // bare name is searched for, and "Bag" must give the one under "ui" although "role/bag"
    // matches as well.
    for (auto [name, full] : {std::pair{"StreamingAssets", "StreamingAssets"},
                              {"UI/Any.orrin3d", "ui/any.orrin3d"},
                              {"Bag", "ui/bag.orrin3d"},
                              {"common.ORRIN3D", "atlas/common.orrin3d"}}) {
        EXPECT_EQ(resources->GetRealAssetPath(name), full);
    }
    // The manifest's name is recognised in its exact spelling. With a small first letter it is
    // treated as an ordinary bundle name, gets the extension and is not found.
    EXPECT_EQ(resources->GetRealAssetPath("streamingAssets"), std::nullopt);
    EXPECT_EQ(log.Take(LogType::Error, "GetRealAssetPath Error:>>streamingassets.orrin3d"), 1);
}

TEST_F(ResourceManagerTest, LoadsSideBySideCountEveryRequestAndEveryDependentOnce) {
    // All requests start before the first frame, so they share loads that are still under way.
    Ask("common");
    Ask("bag");
    Ask("bag", {"missing", "note"});
    Ask("shop");
    resources->LoadMoreAssetBundle({"shop"}, {});
    EXPECT_THAT(heard, testing::IsEmpty());
    StepSeconds(1);
    // Loads side by side may finish in any order, so the order of the answers is left open.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("atlas/common", "ui/bag", "nil", "ui/bag", "ui/shop"));
    EXPECT_EQ(log.Take(LogType::Error, "!ab.Contains(assetPath)资源加载错误 ab：ui/bag.orrin3d，不存在资源：missing"),
              1);
    // "ui/bag" has 2 for its two requests, however many names each held. "atlas/common" has its
    // own request plus bag and shop, which makes 3. "atlas/base" also has 3: common, and bag and
    // shop through common. Loading "shop" without asking for an asset adds nothing.
    EXPECT_EQ(Counts(), (Table{{"atlas/base", 3}, {"atlas/common", 3}, {"ui/bag", 2}, {"ui/shop", 1}}));

    // Only a bundle's first release reaches its dependencies, and only a pass unloads.
    resources->UnloadAssetBundle("bag", false);
    resources->UnloadAssetBundle("bag", false);
    EXPECT_EQ(Counts(), (Table{{"atlas/base", 2}, {"atlas/common", 2}, {"ui/bag", 0}, {"ui/shop", 1}}));
    Pass();
    EXPECT_FALSE(Counts().contains("ui/bag"));
    // Releasing shop takes common and base from 2 to 1, and releasing common takes both to 0, so
    // one pass can unload all that is left.
    resources->UnloadAssetBundle("shop", false);
    resources->UnloadAssetBundle("common", false);
    Pass();
    EXPECT_EQ(Counts(), Table());
    // The one live bundle is the manifest's, which Counts leaves out.
    EXPECT_EQ(Assets::Current().LiveCounts().bundles, 1);
}

TEST_F(ResourceManagerTest, ABundleThatIsWantedAgainSurvivesThePass) {
    Ask("base");
    StepSeconds(1);
    resources->UnloadAssetBundle("base", true);
    // The second UnloadResource comes before this round has ended and takes its place, so
    // "replaced" is not heard.
    resources->UnloadResource([this] { heard.emplace_back("replaced"); });
    Ask("base");
    resources->UnloadResource([this] { heard.emplace_back("done"); });
    StepSeconds(1);
    // "done" stands before the second answer: the pass ends without waiting for the new request.
    EXPECT_THAT(heard, ElementsAre("atlas/base", "done", "atlas/base"));

    // The release puts the bundle in the queue with a count of 0, and the request raises it to 1
    // again before the pass. The pass must then drop the queue entry and keep the bundle.
    resources->UnloadAssetBundle("base", true);
    Ask("base");
    Pass();
    EXPECT_EQ(Counts(), (Table{{"atlas/base", 1}}));
    EXPECT_TRUE(resources->Bundles().unloadQueue.empty());
}

TEST_F(ResourceManagerTest, FailuresAreLoggedAndNeverAnswered) {
    Ask("lost");
    Ask("role/bag");
    StepSeconds(1);
    // The file now exists, but the earlier failure is remembered: the request fails again, which
    // explains the 2 errors for "role/bag" below.
    WriteBundle("packaged/", "role/bag", "too late");
    Ask("role/bag");
    StepSeconds(1);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(
        log.Take(LogType::Error, "load assetbundle fail--->>>atlas/none.orrin3d\n url is " + home / "packaged/atlas"),
        1);
    EXPECT_EQ(log.Take(LogType::Error, "OnLoadAsset--->>>ui/lost.orrin3d"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "OnLoadAsset--->>>role/bag.orrin3d"), 2);

    // An asset of another type takes back the references of its whole list; a callback that throws harms no other.
    resources->LoadPrefab("base", "note", [](const Value::List&) { throw Error("oops"); });
    Ask("base");
    StepSeconds(1);
    EXPECT_THAT(heard, ElementsAre("atlas/base"));
    // The two requests would leave a count of 2, but the prefab request finds a text asset under
    // its name and takes back both.
    EXPECT_EQ(Counts().at("atlas/base"), 0);
    EXPECT_EQ(log.Take(LogType::Exception, "oops"), 1);
}

TEST_F(ResourceManagerTest, ADownloadedBundleTakesThePlaceOfThePackagedOne) {
    WriteBundle("helvon/", "atlas/base", "downloaded");
    WriteBundle("helvon/", "ui/bag", "never recorded");
    DataFolder::Current().ReadFiles();
    // Only "atlas/base" is recorded as local data. The "ui/bag" file in the same folder is
    // ignored, and the packaged one is loaded.
    DataFolder::Current().manifest->SetLocalData({"atlas/base.orrin3d"});
    Ask("base");
    Ask("bag");
    StepSeconds(1);
    EXPECT_THAT(heard, ElementsAre("downloaded", "ui/bag"));
}

TEST_F(ResourceManagerTest, LuaLoadsTemplatesAndCopies) {
    lua.Globals().Set("resources", Box(resources));
    // The first form takes one bundle with several names and hands over the templates themselves.
    // The second pairs the bundles with the names and hands over copies. In the third the lists
    // differ in length, so it is logged and its callback, which would raise an error, is not
    // called.
    ASSERT_TRUE(Passes(lua, R"lua(
        resources:LoadPrefab("bag", { "missing", "Panel" }, function(assets) templates = assets end)
        resources:LoadPrefab({ "bag", "shop" }, { "Panel", "Panel" }, function(objects) copies = objects end)
        resources:LoadPrefab({ "bag" }, {}, function() error("called") end))lua"));
    StepSeconds(1);
    EXPECT_EQ(log.Take(LogType::Error, "LoadPrefab:长度不一致"), 1);
    // The length is read from `n`, because the nil at index 1 makes Lua's # unreliable. The count
    // of 2 comes from the two successful calls above, and the two releases bring it back to 0.
    ASSERT_TRUE(Passes(lua, R"lua(
        same({ templates.n, templates[1] == nil, templates[2].name }, { 2, true, "Panel" })
        same({ copies.n, copies[2].name, copies[2].activeSelf }, { 2, "Panel(Clone)", true })
        same(resources.m_LoadedAssetBundles["ui/bag.orrin3d"].m_ReferencedCount, 2)
        local atOnce
        resources:LoadMoreAssetBundle({ "bag", "shop" }, function() atOnce = true end)
        assert(atOnce)
        resources:UnloadAssetBundle("bag", true)
        resources:UnloadAssetBundle("bag", true)
        resources:Close():Start(resources))lua"));
    StepSeconds(1);
    // Unloading with `true` destroys the templates, so reading one raises an error, while the
    // copies made from them live on.
    EXPECT_TRUE(Passes(
        lua,
        R"lua(fails("destroyed", function() return templates[2].name end) same(copies[1].name, "Panel(Clone)"))lua"));
}

}  // namespace
}  // namespace helvon
