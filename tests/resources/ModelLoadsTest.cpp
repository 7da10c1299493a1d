/*
 * Loads models, effects and cameras through ResourceManager and checks what has been attached to
 * the copies by the time the caller gets them. The fixture writes a manifest and small bundles
 * into a temporary folder, points the settings at it and waits until the manager is ready. The
 * tests then request objects by name and step frames until the callback has run. A repeated
 * request is answered from the cache within the call, which several tests use to go on without
 * stepping.
 */
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/render/Camera.h"
#include "platform/Settings.h"
#include "presentation/battle/RoleBehaviour.h"
#include "presentation/camera/CameraFlow.h"
#include "presentation/navigation/NavBehaviour.h"
#include "presentation/tweens/AutoLoadEffect.h"
#include "resources/ResourceManager.h"
#include "shell/facade/AppFacade.h"
#include "shell/facade/Names.h"
#include "support/LuaTest.h"
#include "support/Paths.h"
#include "tools/pack/BundleWriter.h"

namespace helvon {
namespace {

// The one effect bundle holds "Spark" and "Smoke"; "camera/battle" holds the camera "battle".
class ModelLoads : public LuaTest {
protected:
    // The order matters: the settings name the folder, the files must lie in it, and only then may
    // Initialize read the manifest. A bundle added here also needs its entry in the manifest's
    // dependency table.
    ModelLoads() {
        Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
        BundleWriter manifest("StreamingAssets");
        manifest.AddDescribed(
            {BundleManifest::kAssetName, "BundleManifest"},
            ParseJson(
                R"({"dependencies": {"effect.orrin3d": [], "camera/battle.orrin3d": [], "role/knight.orrin3d": []}})"));
        WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
        WriteBundle("effect", {"Spark", "Smoke"});
        WriteBundle("camera/battle", {"battle"});
        WriteBundle("role/knight", {"knight"});
        // Initialize answers through a callback after some frames. Waiting here lets each test
        // start loading at once.
        bool isReady = false;
        resources->Initialize("StreamingAssets", [&] { isReady = true; });
        EXPECT_TRUE(StepUntil([&] { return isReady; }));
    }

    // A name such as "role/knight" becomes packaged/role/knight.orrin3d, the same spelling as in
    // the manifest. Each template gets a child "Eye", so it is a small tree and not a lone object.
    void WriteBundle(const std::string& name, std::vector<std::string> templates) const {
        BundleWriter bundle(name + ".orrin3d");
        for (const std::string& each : templates) {
            bundle.AddDescribed({each, BundleIndex::kTemplate},
                                ParseJson(R"({"name": ")" + each + R"(", "children": [{"name": "Eye"}]})"));
        }
        WriteFile(home / ("packaged/" + name + ".orrin3d"), bundle.Finish());
    }

    // An empty reference turns into "", which keeps it distinct from a placeholder object whose
    // name is "null".
    std::vector<std::string> NamesOf(const std::vector<Ref<SceneObject>>& copies) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& copy : copies) names.push_back(copy ? copy->Name() : "");
        return names;
    }

    // Members are destroyed in reverse order, so the folder outlives the manager declared after
    // it.
    TemporaryFolder home;
    Ref<ResourceManager> resources = Make<ResourceManager>();
};

TEST_F(ModelLoads, EffectsComeAsFreshCopiesInTheOrderAskedWithAPlaceholderForAMissingOne) {
    std::vector<Ref<SceneObject>> answer;
    int answers = 0;
    resources->LoadEffect({"Spark", "Nowhere", "Spark", "Smoke"}, [&](const auto& copies) {
        answer = copies;
        ++answers;
    });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    // The answer has one slot per requested name, and the missing effect fills slot 1 with a
    // placeholder so that the later indexes still match the request. The doubled "(Clone)" shows
    // that the caller gets a copy of a copy.
    EXPECT_THAT(NamesOf(answer),
                testing::ElementsAre("Spark(Clone)(Clone)", "null", "Spark(Clone)(Clone)", "Smoke(Clone)(Clone)"));
    // Asking twice for "Spark" must give two objects, or moving one effect would move the other.
    EXPECT_NE(answer[0].Get(), answer[2].Get());
    EXPECT_EQ(log.Take(LogType::Error, "Load Effect Fail Name = Nowhere"), 1);
    log.Take(LogType::Error);

    // From the cache, within the call.
    resources->LoadEffect({"Smoke"}, [&](const auto& copies) {
        answer = copies;
        ++answers;
    });
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(answer.at(0)->IsActiveSelf());
}

TEST_F(ModelLoads, CharactersComeWithTheirBattleView) {
    std::vector<Ref<SceneObject>> answer;
    // The same name twice in one request also gives two separate characters, each with its own
    // RoleBehaviour.
    resources->LoadRole({"knight", "knight"}, [&](const auto& copies) { answer = copies; });
    ASSERT_TRUE(StepUntil([&] { return !answer.empty(); }));
    ASSERT_EQ(answer.size(), 2U);
    for (const Ref<SceneObject>& copy : answer) EXPECT_TRUE(copy->GetComponent<RoleBehaviour>());
    EXPECT_NE(answer[0].Get(), answer[1].Get());
}

TEST_F(ModelLoads, MainSceneCharactersWalkAndOnlyThePlayersOwnTakesTheCamera) {
    // The camera has to exist before the player's character arrives, since that load ties the
    // character and the camera to each other.
    const Ref<Camera> camera = Make<Camera>("Main Camera");
    camera->GetObject().SetTag("MainCamera");
    // Each call adds one row: the first copy at 1, the count at 2 and the first parameter at 3.
    // The checks below read the rows by these indexes.
    lua.DoString(R"(
        got = {}
        function onRoles(copies, names, count, param) got[#got + 1] = { copies[1], count, param[1] } end
    )");
    resources->LoadMainSceneMyRole({"knight"}, {"me"}, lua.GetFunction("onRoles"));
    ASSERT_TRUE(StepUntil([&] { return lua.GetTable("got").Length() == 1; }));
    resources->LoadMainSceneOtherRole({"knight"}, {"them"}, lua.GetFunction("onRoles"));
    ASSERT_EQ(lua.GetTable("got").Length(), 2) << "from the cache, within the call";

    const LuaTable mine = lua.GetTable("got").Get<LuaTable>(1);
    EXPECT_EQ(mine.Get<int>(2), 1);
    EXPECT_EQ(mine.Get<std::string>(3), "me");
    const Ref<SceneObject> me = mine.Get<Ref<SceneObject>>(1);
    const Ref<NavBehaviour> myNav = me->GetComponent<NavBehaviour>();
    ASSERT_TRUE(myNav);
    EXPECT_TRUE(myNav->isMainRole);
    EXPECT_EQ(myNav->sceneCamera.Get(), camera.Get());
    ASSERT_TRUE(myNav->agent);
    EXPECT_FLOAT_EQ(myNav->agent->speed, 35);
    EXPECT_FALSE(me->GetComponent<RoleBehaviour>()) << "no battle view in the town";
    // The test adds no CameraFlow itself, so finding one shows that loading the player's character
    // put it on the camera.
    const Ref<CameraFlow> flow = camera->GetObject().GetComponent<CameraFlow>();
    ASSERT_TRUE(flow);
    EXPECT_EQ(flow->target.Get(), &me->GetTransform());

    const LuaTable theirs = lua.GetTable("got").Get<LuaTable>(2);
    EXPECT_EQ(theirs.Get<std::string>(3), "them");
    // Other characters walk too, but without a scene camera and without the main role flag.
    const Ref<NavBehaviour> otherNav = theirs.Get<Ref<SceneObject>>(1)->GetComponent<NavBehaviour>();
    ASSERT_TRUE(otherNav);
    EXPECT_FALSE(otherNav->isMainRole);
    EXPECT_FALSE(otherNav->sceneCamera);
    EXPECT_EQ(flow->target.Get(), &me->GetTransform()) << "the camera stays with the player";
}

TEST_F(ModelLoads, ATemplateHangsItsListedEffectsOnItsChildren) {
    // The loader is given no manager directly, so the manager must be registered under this name
    // before the panel is switched on.
    AppFacade::Instance().AddManager(ManagerName::Resource, resources);
    const Ref<SceneObject> panel = SceneObject::Create("SkillPanel");
    // The panel stays inactive until the loader's lists are filled. Switching it on earlier would
    // start the loader with empty lists.
    panel->SetActive(false);
    SceneObject::Create("Hand", panel->GetTransform());
    SceneObject::Create("Foot", panel->GetTransform());
    const Ref<AutoLoadEffect> loader = panel->AddComponent<AutoLoadEffect>();
    // The three lists run in parallel. Entry 0 puts "Spark" on "Hand" at x = 1, entry 1 puts
    // "Spark" on "Foot" at x = 2, and entry 2 puts "Smoke" on "Hand" at x = 3.
    loader->effectName = {"Spark", "Spark", "Smoke"};
    loader->parentPaths = {"Hand", "Foot", "Hand"};
    loader->poss = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    panel->SetActive(true);
    // "Smoke" is the last entry, so the checks below count on both sparks being in place once it
    // can be found.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(loader->GetObj("Smoke")); }));

    // With two effects of the same name, the lookup gives the first one. The second still hangs in
    // the scene, and the repeated name is logged as a warning.
    const Ref<SceneObject> spark = loader->GetObj("Spark");
    EXPECT_EQ(spark->GetTransform().Parent()->GetObject().Name(), "Hand");
    EXPECT_EQ(spark->GetTransform().LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(panel->GetTransform().Find("Foot")->ChildCount(), 1) << "the second copy hangs on the second path";
    EXPECT_EQ(log.Take(LogType::Warning, "SkillPanel|加载了同样的光效:Spark"), 1);
}

TEST_F(ModelLoads, ACameraGoesOntoItsMountOrIsDestroyed) {
    const Ref<SceneObject> role = SceneObject::Create("Role");
    SceneObject::Create("Head", role->GetTransform());
    // The callback notes the parent's name at the moment it runs, which proves that the camera was
    // mounted before it was handed over.
    lua.DoString("mounted = {} function onCamera(camera) mounted[#mounted + 1] = camera.transform.parent.name end");
    resources->LoadCameraToRole("battle", role, "Head", lua.GetFunction("onCamera"));
    ASSERT_TRUE(StepUntil([&] { return lua.GetTable("mounted").Length() == 1; }));
    EXPECT_EQ(lua.GetTable("mounted").Get<std::string>(1), "Head");

    // A copy left without a mount would remain as an extra root, so comparing the number of roots
    // reveals it.
    const size_t before = SceneObject::Roots().size();
    resources->LoadCameraToRole("battle", role, "Tail", lua.GetFunction("onCamera"));
    // The bundle is already loaded, so one frame is enough for the copy to be made and destroyed
    // again.
    Step();
    EXPECT_EQ(lua.GetTable("mounted").Length(), 1);
    EXPECT_EQ(SceneObject::Roots().size(), before) << "the copy for a missing mount is destroyed";
    // A missing mount must not be reported as an empty model name, hence the count of 0.
    EXPECT_EQ(log.Take(LogType::Error, "第0模型名字为空"), 0);
}

}  // namespace
}  // namespace helvon
