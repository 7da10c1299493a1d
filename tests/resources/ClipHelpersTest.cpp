/*
 * Plays a hand-made clip through the static animation helpers and reads the object's position to
 * tell how far the clip has run. It also checks that the helpers accept missing objects,
 * components and clips.
 */
#include "engine/world/animation/Animation.h"
#include "resources/script/GameObjectTool.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class ClipHelpers : public WorldTest {
protected:
    ClipHelpers() {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "wave";
        // The empty path means the object itself. It moves 8 units in 2 s, so x divided by 4 is
        // the time within the clip.
        clip->curves.push_back({.path = "", .times = {0, 2}, .values = {{0, 0, 0, 0}, {8, 0, 0, 0}}});
        clip->RecalculateLength();
        animation->AddClip(clip, "wave");
    }

    Ref<Animation> animation = Make<Animation>("Hero");
    // Taken from `animation`, so it must be declared after it: members are initialized in order of
    // declaration.
    Ref<SceneObject> hero = &animation->GetObject();
};

TEST_F(ClipHelpers, PlayWithTheGivenSpeedModeAndStart) {
    GameObjectTool::PlayerAniByTime(hero, "wave", 1, 2, static_cast<int>(WrapMode::Loop));
    EXPECT_TRUE(GameObjectTool::IsPlayingAni(hero, "wave"));
    StepSeconds(0.5);  // From 1 s, twice as fast: at 2 s, the end of the first round.
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 0, 0.3F);
    // A further 0.25 s at double speed is 0.5 s into the second round, and 0.5 * 4 = 2.
    StepSeconds(0.25);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 2, 0.3F) << "it loops";
    // This is the clip's length, which the doubled speed does not change.
    EXPECT_FLOAT_EQ(GameObjectTool::GetAniTime(hero, "wave"), 2);

    GameObjectTool::StopAni(hero);
    EXPECT_FALSE(GameObjectTool::IsPlayingAni(hero, "wave"));
    GameObjectTool::PlayAni(hero, "wave", 1, static_cast<int>(WrapMode::Once));
    StepSeconds(2.5);
    EXPECT_FALSE(GameObjectTool::IsPlayingAni(hero, "wave"));
}

TEST_F(ClipHelpers, MissingObjectsComponentsAndClipsDoNothing) {
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    // The three cases are no object, an object without an Animation, and one whose Animation lacks
    // the clip. GetAniTime logs for each of them, hence the three errors.
    for (const Ref<SceneObject>& obj : {Ref<SceneObject>(), bare, hero}) {
        GameObjectTool::PlayAni(obj, "none", 1, 2);
        GameObjectTool::StopAni(obj);
        EXPECT_FALSE(GameObjectTool::IsPlayingAni(obj, "none"));
        EXPECT_EQ(GameObjectTool::GetAniTime(obj, "none"), 0);
    }
    EXPECT_EQ(log.Take(LogType::Error, "GetAniTime不存在动画：none"), 3);
}

}  // namespace
}  // namespace helvon
