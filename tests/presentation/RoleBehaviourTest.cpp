/*
 * Drives one battle character through moves, skills and wounds and checks its state, the clip that
 * plays and the Lua functions it calls back. Each action sets a state and a clip, runs on physics
 * steps, and falls back to standing when it ends. Completion is counted through the Lua table
 * `calls`, which grows over the whole test.
 */
#include <cmath>

#include "engine/world/animation/Animation.h"
#include "presentation/battle/RoleBehaviour.h"
#include "support/LuaTest.h"

namespace helvon {
namespace {

class BattleRole : public LuaTest {
protected:
    BattleRole() {
        const Ref<Animation> animation = Make<Animation>("Knight");
        for (const char* name : {"stand", "wound", "run", "attack"}) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = name;
            clip->length = 1;
            animation->AddClip(clip, name);
        }
        role = animation->GetObject().AddComponent<RoleBehaviour>();
        anim = animation;
        // The function has to be defined before GetFunction can fetch it. Without an argument it
        // still adds an entry, so the length of `calls` counts every call.
        lua.DoString("calls = {} function note(x) calls[#calls + 1] = x or 'call' end");
        note = lua.GetFunction("note");
    }

    int Calls() { return lua.GetTable("calls").Length(); }
    // One physics step at a time.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) StepFrames(1);
    }

    Ref<RoleBehaviour> role;
    Ref<Animation> anim;
    LuaFunction note;
};

TEST_F(BattleRole, MovesArriveNearTheTargetOrWhenTheyPassIt) {
    role->MoveTo("run", {3, 0, 0}, 1, note);
    EXPECT_TRUE(anim->IsPlaying("run"));
    Steps(1);
    EXPECT_EQ(role->State, RoleBehaviour::RoleState::Stand) << "within 3.5 at once";
    EXPECT_EQ(role->GetTransform().LocalPosition(), (Vector3{3, 0, 0}));
    EXPECT_TRUE(anim->IsPlaying("stand"));
    EXPECT_EQ(Calls(), 1);

    // At this speed a single step leads far beyond x 30, so arrival has to be noticed by passing
    // the target, not by being near it.
    role->MoveTo("run", {30, 0, 0}, 10000, note);
    Steps(2);
    EXPECT_EQ(role->GetTransform().LocalPosition(), (Vector3{30, 0, 0})) << "snapped back after passing";
    EXPECT_EQ(Calls(), 2);

    // A time of zero would make the speed a division by zero, hence the check for NaN before the
    // place is compared.
    role->MoveToByTime("run", {-40, 0, 0}, 0, note);
    Steps(2);
    const Vector3 at = role->GetTransform().LocalPosition();
    EXPECT_FALSE(std::isnan(at.x));
    EXPECT_EQ(at, (Vector3{-40, 0, 0})) << "no time arrives on the next step";
    EXPECT_EQ(Calls(), 3);
}

TEST_F(BattleRole, SkillsReportOneHitAStepAndEndOnTime) {
    lua.DoString("hits = 0 function hit() hits = hits + 1 end");
    // Two hits are due at 0 and one at 0.9, which lies after the skill's end at 0.5.
    role->PlaySkill("attack", "", 0.5F, {0.0F, 0.0F, 0.9F}, lua.GetFunction("hit"), note);
    EXPECT_EQ(role->State, RoleBehaviour::RoleState::Skill);
    EXPECT_TRUE(anim->IsPlaying("attack"));
    // Two hits fall due at once: each skill step reports one of them.
    const auto hits = [&] { return lua.GetTable("_G").Get<int>("hits"); };
    // Stepped by hand, so no time passes between the calls and the third hit cannot fall due.
    role->SkillUpdata();
    EXPECT_EQ(hits(), 1) << "one hit a step";
    role->SkillUpdata();
    EXPECT_EQ(hits(), 2);
    role->SkillUpdata();
    EXPECT_EQ(hits(), 2) << "the third is not due yet";
    StepSeconds(1);
    EXPECT_EQ(lua.GetTable("_G").Get<int>("hits"), 2) << "the hit after the end is dropped";
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(role->State, RoleBehaviour::RoleState::Stand);
}

TEST_F(BattleRole, AWoundEndsInStandingAndMissingPartsAreNamed) {
    role->PlayWound(0, "", 0.3F);
    EXPECT_EQ(role->State, RoleBehaviour::RoleState::Wound);
    StepSeconds(0.4);
    EXPECT_EQ(role->State, RoleBehaviour::RoleState::Stand);
    EXPECT_TRUE(anim->IsPlaying("stand"));

    role->PlayAnimation("dance", 2, 1);
    EXPECT_EQ(log.Take(LogType::Error, "Knight不存在动画：dance"), 1);
    // This fixture has no resource manager, so asking for an effect by name has to fail with a
    // message that says what is lacking.
    EXPECT_THAT(ErrorOf([&] { role->PlayWound(1, "Blood", 1); }), testing::HasSubstr("no resource manager"));
}

TEST_F(BattleRole, AttachedObjectsAreFoundWithoutTheirCloneMark) {
    const Ref<SceneObject> root = SceneObject::Create("root", role->GetTransform());
    SceneObject::Create("Fire(Clone)", root->GetTransform());
    SceneObject::Create("Fireball", root->GetTransform());
    EXPECT_EQ(role->GetRoleGameObject("root", "Fire")->Name(), "Fire(Clone)");
    EXPECT_FALSE(role->GetRoleGameObject("nowhere", "Fire"));
    // Part of a name is enough here: "Fireb" begins "Fireball" but not "Fire(Clone)", so one of
    // the two children remains.
    role->DestroyGameObject("root", "Fireb");
    EXPECT_EQ(root->GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace helvon
