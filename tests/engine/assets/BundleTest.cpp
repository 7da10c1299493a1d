/*
 * Packs a small set of Lua content into bundles and checks how they open, load, share, unload and
 * fail. The fixture packs first, then creates a stepped world and opens the built-in content in
 * it; each test opens further bundles through Open and drives asynchronous requests frame by frame
 * through Await. The content is linked in a chain, Town to the Row template to the Coin sprite, so
 * the tests can follow dependencies from bundle to bundle.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "support/Stepping.h"
#include "support/TestContent.h"
#include "support/WorldTest.h"
#include "tools/pack/BundleWriter.h"

namespace helvon {

// An asset with a plain list and a reference to another asset, which here lies in another bundle.
struct BundleTestTable : Asset {
    std::vector<int> prices;
    std::shared_ptr<Sprite> icon;
};

REFLECT(BundleTestTable, Asset) {
    type.field("prices", &BundleTestTable::prices, Content).field("icon", &BundleTestTable::icon, Content);
}

// Refers to a component inside a template, so that a reference from one template or scene into
// another can be tested.
struct BundleTestList : Component {
    Ref<Image> row;
};

REFLECT(BundleTestList, Component) {
    type.field("row", &BundleTestList::row, Content);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BundleTest : public testing::Test {
protected:
    BundleTest() {
        content.Write("other/folder.lua", "");
        content.Write("other/main.lua", "sprite 'unseen' { emoji = '🍋' }");
        // What comes before the first bundle line, the Menu scene, goes into the built-in content;
        // each bundle line directs what follows into that bundle. Names are lowered for the files:
        // "ui/Bag" becomes ui/bag.orrin3d.
        content.Write("game/main.lua", R"(
            scene "Menu" { ui.icon "Logo" { sprite = "🍇" } }
            bundle "art"
            sprite "Coin" { emoji = "🪙" }
            bundle "ui/Bag"
            config "Prices" { class = "BundleTestTable", prices = { 3, 5 }, icon = sprite "Coin" }
            template(ui.icon "Row" { sprite = "Coin" })
            template(object "Bag" { with = { BundleTestList = { row = template "Row" } } })
            bundle "scenes/Town"
            scene "Town" { object "logic" { with = { BundleTestList = { row = template "Row" } } } })");
        content.Pack();
        // The world must exist before Assets::Current() is used, and the content must be packed
        // before it is opened.
        world.emplace(Clock::Mode::Stepped);
        Assets::Current().OpenBuiltIn(content.Packaged());
    }

    std::shared_ptr<Bundle> Open(const std::string& name) const { return Bundle::Open(content.Cdn(name + ".orrin3d")); }

    template <class Request>
    static std::shared_ptr<Request> Await(std::shared_ptr<Request> request) {
        // A request must not be done at once, even one that is bound to fail. A test that awaits a
        // request therefore must not step frames between making it and this call.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepFramesUntil([&] { return request->IsDone(); }, 10));
        return request;
    }

    TestContent content;
    LogCapture log;
    std::optional<World> world;
};

TEST_F(BundleTest, TheManifestListsBundlesAndIndirectDependencies) {
    const auto bundle = Await(Bundle::OpenAsync(content.Packaged("StreamingAssets")))->bundle;
    const auto manifest = bundle->Load<BundleManifest>(BundleManifest::kAssetName);
    EXPECT_THAT(manifest->GetAllAssetBundles(), ElementsAre("art.orrin3d", "scenes/town.orrin3d", "ui/bag.orrin3d"));
    // Town names only the Row template of ui/bag; art comes in through the sprite of that row. An
    // unknown bundle has no dependencies and raises no error.
    EXPECT_THAT(manifest->GetAllDependencies("scenes/town.orrin3d"), ElementsAre("art.orrin3d", "ui/bag.orrin3d"));
    EXPECT_THAT(manifest->GetAllDependencies("unknown"), ElementsAre());
}

TEST_F(BundleTest, AssetsAreSharedAcrossBundlesAndFoundByNameAndType) {
    const auto bag = Open("ui/bag");
    // Row needs the Coin sprite of art, and a bundle does not open its dependencies by itself: the
    // load fails until art is open.
    EXPECT_THAT(ErrorOf([&] { bag->LoadTemplate("Row"); }), HasSubstr("art.orrin3d, which is not open"));
    const auto art = Open("art");

    // Two requests for one asset overlap, with different case and with a base type against the
    // exact type. Both must yield the same object. Only the second is awaited, so the first has to
    // be done by then.
    const auto first = bag->LoadAsync("prices", TypeOf<Asset>());
    const auto second = Await(bag->LoadAsync("Prices", TypeOf<BundleTestTable>()));
    const auto table = Unbox<std::shared_ptr<BundleTestTable>>(first->asset);
    EXPECT_EQ(table, Unbox<std::shared_ptr<BundleTestTable>>(second->asset));
    EXPECT_EQ(table->name, "Prices");
    EXPECT_THAT(table->prices, ElementsAre(3, 5));
    EXPECT_EQ(table->icon, art->Load<Sprite>("coin"));
    EXPECT_EQ(table->icon, bag->LoadTemplate("Bag")->RequireComponent<BundleTestList>().row->GetSprite());

    EXPECT_TRUE(bag->Contains("ROW"));
    // Contains answers for the bundle's own assets, not for those of its dependencies.
    EXPECT_FALSE(bag->Contains("Coin"));
    // The name exists but not as a Sprite, so the request ends with nil.
    EXPECT_TRUE(Await(bag->LoadAsync("Row", TypeOf<Sprite>()))->asset.IsNil());
}

TEST_F(BundleTest, TheBuiltInBundleDecodesOnlyWhatASceneUses) {
    EXPECT_EQ(Texture::LiveCount(), 0);
    EXPECT_EQ(Await(Assets::Current().LoadScene("Menu"))->Failure(), "");
    EXPECT_TRUE(SceneObject::Find("Logo")->RequireComponent<Image>().GetSprite());
    // One texture, that of the logo; the sprite of other/main.lua has not been decoded.
    EXPECT_EQ(Texture::LiveCount(), 1);

    // Town is packed, but its bundle is not open. The failed load must leave the scene that is up
    // in place.
    EXPECT_THAT(Await(Assets::Current().LoadScene("Town"))->Failure(), HasSubstr("no open bundle has a scene Town"));
    EXPECT_TRUE(SceneObject::Find("Logo"));
}

TEST_F(BundleTest, UnloadingKeepsWhatIsInUseAndFreesTheRest) {
    const auto art = Open("art");
    const auto bag = Open("ui/bag");
    const Ref<SceneObject> original = bag->LoadTemplate("Bag");
    const Ref<SceneObject> copy = original->Instantiate();
    const Ref<Image> row = copy->RequireComponent<BundleTestList>().row;
    // With false, the bundle closes but what was loaded from it lives on until UnloadUnused.
    bag->Unload(false);
    EXPECT_TRUE(original);

    Await(Assets::Current().UnloadUnused());
    // A Ref does not keep its object alive. Nothing in the world uses the Bag template any more,
    // so it goes, while Row stays because the copy refers to its image.
    EXPECT_FALSE(original);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetSprite(), art->Load<Sprite>("Coin"));

    DestroyImmediate(copy);
    Await(Assets::Current().UnloadUnused());
    const Assets::Counts counts = Assets::Current().LiveCounts();
    // Only the open art bundle is left. With the copy gone, nothing holds Row, its sprite or the
    // texture.
    EXPECT_THAT((std::array{counts.bundles, counts.assets, counts.templates, Texture::LiveCount()}),
                ElementsAre(1, 0, 0, 0));
}

TEST_F(BundleTest, UnloadingWithTheObjectsDestroysTemplatesAndFailsLoadsInFlight) {
    // The result may be dropped: art stays open, or loading Row below would fail.
    Open("art");
    const auto bag = Open("ui/bag");
    const Ref<SceneObject> row = bag->LoadTemplate("Row");
    const auto request = bag->LoadAsync("Bag", TypeOf<SceneObject>());
    // With true, loaded templates are destroyed at once. The pending request still ends, with a
    // failure on a later frame, so whoever waits for it is not left hanging.
    bag->Unload(true);
    EXPECT_FALSE(row);
    EXPECT_THAT(Await(request)->Failure(), HasSubstr("has been unloaded"));
}

TEST_F(BundleTest, DamageIsReportedWithFileAndCause) {
    const std::string path = content.Out() + "/damaged";
    const std::string whole = ReadFile(content.Cdn("art.orrin3d"));
    // An empty file, a web page in place of the bundle, and a download cut off halfway.
    for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2)}) {
        WriteFile(path, bytes);
        EXPECT_THAT(Await(Bundle::OpenAsync(path))->Failure(), HasSubstr("cannot open the bundle " + path));
    }

    std::string flipped = whole;
    // Changes one bit inside the compressed data of the picture. The bundle still opens, as its
    // structure is whole; the checksum of the PNG chunk gives the damage away only when the sprite
    // is loaded.
    flipped[whole.find("IDAT") + 100] ^= 1;
    WriteFile(path, flipped);
    EXPECT_THAT(Await(Bundle::Open(path)->LoadAsync("Coin", TypeOf<Sprite>()))->Failure(),
                AllOf(HasSubstr(path), HasSubstr("atlas0.png"), HasSubstr("CRC")));

    BundleWriter writer("forged");
    writer.Add({"picture", "Texture", ".png"}, "not a picture");
    writer.Add({"Cut", "Scene", ".json"}, "[{\"name\":");
    // A sprite whose texture is the sprite itself: the loader has to notice the circle rather than
    // recurse without end.
    writer.AddDescribed({"loop", "Sprite"}, ParseJson(R"({"texture": {"$asset": "loop", "type": "Sprite"}})"));
    WriteFile(path, writer.Finish());
    const auto forged = Bundle::Open(path);
    EXPECT_THAT(ErrorOf([&] { forged->Load<Texture>("picture"); }), HasSubstr(path + ": Texture/picture.png"));
    EXPECT_THAT(ErrorOf([&] { forged->Load<Sprite>("loop"); }), HasSubstr("refers to itself"));
    EXPECT_THAT(Await(Scenes::Current().Load("Cut"))->Failure(), HasSubstr(path + ": Scene/Cut.json"));
}

}  // namespace
}  // namespace helvon
