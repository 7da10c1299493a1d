#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/Util.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"

namespace helvon {
namespace {

struct Census {
    int objects;
    int bundles;
    int templates;
    int textures;
    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.objects << " objects, " << census.bundles << " bundles, " << census.templates << " templates, "
         << census.textures << " textures";
}

// The sample's own scenes, opened from the camp and left again as a player does, with the fighters, walkers,
// effects, cut-scene cast and overlays that each brings.
class SampleScenes : public AppTest {
protected:
    static void Await(const char* path, double seconds = 20) {
        ASSERT_TRUE(Player::WaitUntil([&] { return Player::IsVisible(path); }, seconds)) << path;
    }

    static void VisitTown() {
        Player::Tap("HomePanel/Town");
        ASSERT_TRUE(Player::WaitUntil([] { return static_cast<bool>(Player::TryFind("Walker(Clone)(Clone)")); }, 10));
        Player::Wait(0.5);
        Player::Tap("TownPanel/Back");
        Await("HomePanel/Town");
    }
    static void WatchTheBattle() {
        Player::Tap("HomePanel/Battle");
        ASSERT_TRUE(Player::WaitUntil(
            [] { return Player::TryFind("Field") && Player::ActiveChildren(Player::Find("Field")).size() == 14; }, 10));
        Player::Wait(2);
        Player::Tap("BattlePanel/Back");
        Await("HomePanel/Battle");
    }
    static void SkipTheTale() {
        Player::Tap("HomePanel/Tale");
        Await("XuMuUI/Top/Skip");
        Player::Tap("XuMuUI/Top/Skip");
        Await("HomePanel/Tale");
    }
    // After a release pass, which gives back the bundles of the scenes that were left.
    static Census Count() {
        bool isDone = false;
        LuaHelper::GetResManager()->UnloadResource([&] { isDone = true; });
        EXPECT_TRUE(Player::WaitUntil([&] { return isDone; }, 10));
        Player::Wait(0.5);
        const Assets::Counts assets = Assets::Current().LiveCounts();
        return {Entity::LiveCount(), assets.bundles, assets.templates, Texture::LiveCount()};
    }
};

TEST_F(SampleScenes, OpeningAndLeavingEachAHundredTimesLeavesTheCountsFlat) {
    ChooseLanguageIn(home.Path());
    Launch();
    Await("HomePanel/Town", 60);
    // The first round fills the caches of characters and effects, and the tale's end puts the camp's own scene in
    // place of the start.
    VisitTown();
    WatchTheBattle();
    SkipTheTale();
    const Census before = Count();
    for (int i = 1; i < 100; ++i) {
        SCOPED_TRACE(i);
        VisitTown();
        WatchTheBattle();
        SkipTheTale();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(Count(), before);
}

// The back key may come before the scene has opened; what arrives afterwards goes again at once.
TEST_F(SampleScenes, ASceneLeftWhileItLoadsLeavesNothingBehind) {
    ChooseLanguageIn(home.Path());
    Launch();
    Await("HomePanel/Town", 60);
    VisitTown();
    WatchTheBattle();
    const Census before = Count();
    for (const char* manager : {"MainSceneManager", "BattleManager"}) {
        SCOPED_TRACE(manager);
        Util::CallMethod(manager, "Open");
        Util::CallMethod(manager, "Close");
        EXPECT_TRUE(Player::IsVisible("HomePanel/Town")) << "the camp shows again at once";
        Player::Wait(3);
        EXPECT_FALSE(Player::TryFind("Town Camera"));
        EXPECT_FALSE(Player::TryFind("Battle Camera"));
        EXPECT_FALSE(Player::TryFind("Walker(Clone)(Clone)"));
        EXPECT_FALSE(Player::TryFind("Field"));
    }
    EXPECT_EQ(Count(), before);
    VisitTown();
}

}  // namespace
}  // namespace helvon
