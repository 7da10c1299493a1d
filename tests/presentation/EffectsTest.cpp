/*
 * Checks the small effects that run for a time and then clean up: projectiles, movers, wound
 * effects, camera shake and particle scaling. Projectiles and movers tell Lua about their arrival,
 * and the fixture's hear function records each call, so a test can prove that it came exactly
 * once. The others are judged by what they leave behind, such as parents and positions put back or
 * a component that is gone.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/world/particles/ParticleSystem.h"
#include "presentation/effects/FlyItem.h"
#include "presentation/effects/Move2TargetPos.h"
#include "presentation/effects/ScaleParticles.h"
#include "presentation/effects/ShakeCamera.h"
#include "presentation/effects/WoundEffect.h"
#include "presentation/effects/WoundRoleEffect.h"
#include "support/LuaTest.h"

namespace helvon {
namespace {

class Effects : public LuaTest {
protected:
    Effects() {
        // A nil argument is stored as 'nothing'. Storing nil would leave the length of the table
        // unchanged, and a call without a parameter would not be counted.
        lua.DoString("heard = {} function hear(x) heard[#heard + 1] = x or 'nothing' end");
        hear = lua.GetFunction("hear");
    }

    int Heard() { return lua.GetTable("heard").Length(); }
    // Lua tables count from 1, so the length is also the index of the newest entry. Call it only
    // after something was heard.
    Value Last() { return lua.GetTable("heard").Get(Heard()); }

    LuaFunction hear;
};

TEST_F(Effects, AProjectileReportsItsNumberOnceWhenItArrivesOrPasses) {
    const Ref<FlyItem> shot = Make<FlyItem>("Shot");
    // Ten units at speed 20 take half a second, so the shot has arrived well within the second
    // below.
    shot->CreateAndAutoDestroy({10, 0, 0}, 20, 7, nullptr, hear);
    EXPECT_NEAR(shot->GetTransform().Forward().x, 1, 1e-4) << "it faces its target";
    StepSeconds(1);
    EXPECT_EQ(Heard(), 1);
    EXPECT_EQ(Last().AsNumber(), 7);
    EXPECT_FALSE(shot) << "gone on arrival";

    const Ref<FlyItem> stuck = Make<FlyItem>("Stuck");
    // At speed 0 it can't arrive, which leaves the time limit to end it: nothing at 4.9 seconds,
    // the callback at 5.1. This variant switches off the component and keeps the object.
    stuck->CreateAndDoNotDestroy({10, 0, 0}, 0, 8, nullptr, hear);
    StepSeconds(4.9);
    EXPECT_EQ(Heard(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Heard(), 2) << "five seconds at most";
    EXPECT_TRUE(stuck);
    EXPECT_FALSE(stuck->IsEnabled());
}

TEST_F(Effects, AMoverArrivesOnceEvenWhenItIsStoppedOnTheWay) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    // Three units at a speed of 6 take half a second, so the box is about half way, at 1.5, after
    // 0.25.
    Move2TargetPos::Move2Pos(box, {3, 0, 0}, -6, hear, nullptr);
    StepSeconds(0.25);
    EXPECT_NEAR(box->GetTransform().LocalPosition().x, 1.5F, 0.21F) << "a negative speed counts as positive";
    StepSeconds(1);
    EXPECT_EQ(box->GetTransform().LocalPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(Heard(), 1);
    EXPECT_FALSE(box->GetComponent<Move2TargetPos>());

    const LuaTable parameter = lua.NewTable();
    Move2TargetPos::Move2Pos(box, {0, 0, 0}, 1, hear, parameter);
    Step(3);
    // Three frames are far too few for three units at speed 1. Switching the object off counts as
    // the end of the move, and the callback gets its parameter at once, without waiting for a
    // frame.
    box->SetActive(false);
    EXPECT_EQ(Heard(), 2);
    EXPECT_TRUE(lua.GetTable("heard").Get<LuaTable>(2) == parameter);
    Step();
    // Waking the box must neither resume the move nor report it a second time.
    box->SetActive(true);
    Step(10);
    EXPECT_EQ(Heard(), 2);
    EXPECT_FALSE(box->GetComponent<Move2TargetPos>());
}

// The callback starts a second move on the same object while the first is still finishing. The
// clean-up of the first must therefore not remove the second. The legs take 0.25 and 0.5 seconds,
// so at 0.5 the second is under way and at 1.5 it is done.
TEST_F(Effects, AMoveStartedFromTheArrivalCallbackRunsToItsOwnEnd) {
    EXPECT_TRUE(Passes(lua, R"lua(
        local box = SceneObject.New("Box")
        Move2TargetPos.Move2Pos(box, Vector3.New(1, 0, 0), 4, function()
            hear("first")
            Move2TargetPos.Move2Pos(box, Vector3.New(1, 2, 0), 4, hear, nil)
        end, nil)
    )lua"));
    StepSeconds(0.5);
    EXPECT_EQ(Heard(), 1);
    const Ref<SceneObject> box = SceneObject::Find("Box");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->GetComponent<Move2TargetPos>()) << "the second leg is still under way";
    StepSeconds(1);
    EXPECT_EQ(Heard(), 2);
    EXPECT_EQ(box->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_FALSE(box->GetComponent<Move2TargetPos>());
}

TEST_F(Effects, WoundEffectsEndAtTheirDeadlineAndPutCarriedCharactersBack) {
    const Ref<WoundEffect> hit = Make<WoundEffect>("Hit");
    hit->mDelTime = 0.5F;
    StepSeconds(0.45);
    EXPECT_TRUE(hit);
    StepSeconds(0.1);
    EXPECT_FALSE(hit);

    const Ref<WoundRoleEffect> grab = Make<WoundRoleEffect>("Grab");
    grab->mDelTime = 2;
    const Ref<SceneObject> mount = SceneObject::Create("TargetPoint2", grab->GetTransform());
    mount->GetTransform().SetPosition({0, 5, 0});
    const Ref<SceneObject> camp = SceneObject::Create("Camp");
    const Ref<SceneObject> carried = SceneObject::Create("Carried", camp->GetTransform());
    carried->GetTransform().SetPosition({1, 0, 0});
    const Ref<SceneObject> second = SceneObject::Create("Second", camp->GetTransform());
    const Ref<SceneObject> unmounted = SceneObject::Create("Unmounted");
    unmounted->GetTransform().SetPosition({4, 0, 0});
    // Roles and mount numbers pair up by index, and number 2 stands for the child "TargetPoint2".
    // A null role is skipped without shifting the pairs after it.
    grab->SetRole({carried, Ref<SceneObject>(), second, unmounted}, {2, 2, 2, 9});
    EXPECT_EQ(carried->GetTransform().Parent().Get(), &mount->GetTransform());
    EXPECT_EQ(unmounted->GetTransform().Parent().Get(), nullptr) << "no mount 9";

    grab->GetTransform().SetPosition({0, 3, 0});
    // Carrying keeps the world position: the character stays at y 0, five below its mount, and
    // follows the rise of 3 to y 3. Snapped to the mount it would be at 8.
    EXPECT_NEAR(carried->GetTransform().Position().y, 3, 1e-4) << "it moves with the mount";
    unmounted->GetTransform().SetPosition({6, 0, 0});
    StepSeconds(2.1);
    EXPECT_FALSE(grab);
    EXPECT_EQ(carried->GetTransform().Parent().Get(), &camp->GetTransform());
    EXPECT_EQ(carried->GetTransform().Position(), (Vector3{1, 0, 0}));
    // Even a role without a mount goes back to where it stood when SetRole was called, undoing the
    // move to x 6.
    EXPECT_EQ(unmounted->GetTransform().Position(), (Vector3{4, 0, 0}));
}

TEST_F(Effects, ACarriedCharacterWhoseParentIsGoneGoesToTheTop) {
    const Ref<WoundRoleEffect> grab = Make<WoundRoleEffect>("Grab");
    SceneObject::Create("TargetPoint1", grab->GetTransform());
    const Ref<SceneObject> camp = SceneObject::Create("Camp");
    const Ref<SceneObject> carried = SceneObject::Create("Carried", camp->GetTransform());
    grab->SetRole({carried}, {1});
    // The camp can be destroyed without taking the character along, since the character hangs
    // under the mount by now.
    DestroyImmediate(camp);
    // The character has to be detached before the effect's children go, or it would be destroyed
    // with the mount.
    grab->DestroyImmediate();
    ASSERT_TRUE(carried);
    EXPECT_FALSE(carried->GetTransform().Parent());
}

TEST_F(Effects, AShakeSwingsOnRealTimeAndPutsTheCameraBack) {
    const Ref<Camera> camera = Make<Camera>("Camera");
    camera->GetTransform().SetLocalPosition({1, 2, 3});
    const Ref<ShakeCamera> shake = Make<ShakeCamera>("Shaker");
    EXPECT_THAT(ErrorOf([&] { shake->Shake(3, 1); }), testing::HasSubstr("call SetCamera first"));
    shake->SetCamera(&camera->GetObject());
    // With game time at a tenth, a shake that followed it would be far from done after the ten
    // frames below.
    Time::SetTimeScale(0.1F);
    shake->Shake(3, 1);
    shake->Shake(9, 9);  // Ignored.
    std::vector<float> swings;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        const float x = camera->GetTransform().LocalPosition().x;
        // Frames in which the camera has not moved are dropped, leaving one entry per swing. The
        // camera starts at x 1, so three swings of 0.1 to either side give 0.9, 1.1 and 0.9 before
        // it is back at 1.
        if (swings.empty() || swings.back() != x) swings.push_back(x);
    }
    EXPECT_THAT(swings, testing::ElementsAre(testing::FloatNear(0.9F, 1e-5), testing::FloatNear(1.1F, 1e-5),
                                             testing::FloatNear(0.9F, 1e-5), testing::FloatNear(1, 1e-5)));
    EXPECT_FALSE(shake->isshakeCamera);
}

TEST_F(Effects, ScalingReachesTheParticlesWhenShown) {
    const Ref<ScaleParticles> scale = Make<ScaleParticles>("Effect");
    const Ref<ParticleSystem> sparks = Make<ParticleSystem>("Sparks", scale->GetTransform());
    const Ref<ParticleSystem> hidden = Make<ParticleSystem>("Hidden", scale->GetTransform());
    hidden->GetObject().SetActive(false);
    scale->size = 2.5F;
    // The size is applied when the component is enabled, so it must be set before the object is
    // switched off and on.
    scale->GetObject().SetActive(false);
    scale->GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(sparks->startSizeMultiplier, 2.5F);
    EXPECT_FLOAT_EQ(hidden->startSizeMultiplier, 1) << "only active children";
}

}  // namespace
}  // namespace helvon
