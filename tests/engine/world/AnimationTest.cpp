/*
 * Runs clips that slide one object from the origin and checks its position, the states that play
 * and the events it hears. Slide() builds the clips, the fixture adds them to an Animation as
 * "right" and "up", and stepping the world moves them on. Each slide covers 9 units in 1 second,
 * so a position tells the clip's time. EventLog sits on the same object and receives the clips'
 * events, and the last test drives the same clips through an Animator's states.
 */
#include "engine/reflect/Reflect.h"
#include "engine/world/animation/Animation.h"
#include "engine/world/animation/Animator.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

// Keeps what the clips' events send it.
class EventLog : public Component {
public:
    void Hit(const std::string& what) {
        // Noted before the destruction, because this component goes with its object and its fields
        // may not be touched afterwards.
        heard.push_back(what);
        if (destroysOnHit) DestroyImmediate(Ref<SceneNode>(&GetObject()));
    }
    std::vector<std::string> heard;
    bool destroysOnHit = false;
};

// Clip events name their method by string, so Hit has to be registered under that name to be
// found.
REFLECT(EventLog, Component) {
    type.method("Hit", &EventLog::Hit, Content);
}

std::shared_ptr<AnimationClip> Slide(const std::string& name, Vector3 to, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->curves.push_back({.path = "",
                            .channel = ClipChannel::Position,
                            .times = {0, seconds},
                            .values = {{0, 0, 0, 0}, {to.x, to.y, to.z, 0}}});
    // The length follows from the curve's times, so it is worked out after the curve is in place.
    clip->RecalculateLength();
    return clip;
}

class Clips : public WorldTest {
protected:
    Clips() {
        animation->AddClip(Slide("right", {9, 0, 0}, 1), "right");
        animation->AddClip(Slide("up", {0, 9, 0}, 1), "up");
    }

    Vector3 Place() const { return animation->GetTransform().LocalPosition(); }

    // Declared before the log, whose initializer adds it to this object; both exist when the
    // constructor adds the clips.
    Ref<Animation> animation = Make<Animation>("Mover");
    Ref<EventLog> events = animation->GetObject().AddComponent<EventLog>();
};

TEST_F(Clips, PlayOnceStopsAtTheEndAndLoopGoesRound) {
    ASSERT_TRUE(animation->Play("right"));
    // Asking for an unknown clip returns false and leaves the one that plays undisturbed.
    EXPECT_FALSE(animation->Play("missing"));
    StepSeconds(0.5);
    EXPECT_NEAR(Place().x, 4.5F, 1e-3);
    // 1.5 seconds in all, past the clip's end: it stops, and the object stays at 9.
    StepSeconds(1);
    EXPECT_FALSE(animation->IsPlaying("right"));
    EXPECT_NEAR(Place().x, 9, 1e-3);

    const std::shared_ptr<AnimationState> up = animation->GetState("up");
    up->wrapMode = WrapMode::Loop;
    up->speed = 2;
    animation->Play("up");
    // At speed 2 this is 2.4 seconds of clip time, and the 0.4 left after two rounds gives 0.4 * 9
    // = 3.6.
    StepSeconds(1.2);  // Two rounds and two fifths.
    EXPECT_TRUE(animation->IsPlaying("up"));
    EXPECT_NEAR(Place().y, 3.6F, 1e-3);

    up->wrapMode = WrapMode::PingPong;
    up->speed = 1;
    // A quarter of a second into the way back is the same place as 0.75 on the way out, 6.75.
    // Sample() applies it without a step.
    up->time = 1.25F;
    animation->Sample();
    EXPECT_NEAR(Place().y, 6.75F, 1e-3);
}

TEST_F(Clips, ACrossFadeBlendsAndThenStopsTheOther) {
    // ClampForever keeps a clip playing at its end. Otherwise "right" would have stopped after its
    // second, with nothing left to fade from.
    animation->GetState("right")->wrapMode = WrapMode::ClampForever;
    animation->GetState("up")->wrapMode = WrapMode::ClampForever;
    animation->Play("right");
    StepSeconds(1);
    ASSERT_TRUE(animation->CrossFade("up", 1));
    StepSeconds(0.5);
    // Half of each: "right" held at its end, "up" half way.
    EXPECT_NEAR(Place().x, 4.5F, 0.2F);
    EXPECT_NEAR(Place().y, 2.25F, 0.2F);
    // The fade is over after 1.1 seconds, so "up" rules alone, and its curve also holds x at 0.
    StepSeconds(0.6);
    EXPECT_FALSE(animation->IsPlaying("right"));
    EXPECT_TRUE(animation->IsPlaying("up"));
    EXPECT_NEAR(Place().x, 0, 1e-3);
    EXPECT_NEAR(Place().y, 9, 1e-3);
}

TEST_F(Clips, EventsReachTheObjectOncePerPass) {
    const std::shared_ptr<AnimationClip> right = animation->GetClip("right");
    // Added out of order on purpose: they must be heard by time. The event without a matching
    // method may not stop the others.
    right->AddEvent({.time = 0.75F, .functionName = "Hit", .stringParameter = "late"});
    right->AddEvent({.time = 0.25F, .functionName = "Hit", .stringParameter = "early"});
    right->AddEvent({.time = 1, .functionName = "Hit", .stringParameter = "end"});
    right->AddEvent({.time = 0.5F, .functionName = "NoSuchMethod"});

    animation->Play("right");
    StepSeconds(2);
    EXPECT_EQ(events->heard, (std::vector<std::string>{"early", "late", "end"}));

    events->heard.clear();
    animation->GetState("right")->wrapMode = WrapMode::Loop;
    animation->Play("right");
    StepSeconds(2.1);
    // The 0.1 seconds of the third round do not reach "early". An event right at the clip's length
    // is not heard when a loop goes round, unlike in the single play above.
    EXPECT_EQ(events->heard, (std::vector<std::string>{"early", "late", "early", "late"}));
}

TEST_F(Clips, AnEventMayDestroyTheAnimatedObject) {
    events->destroysOnHit = true;
    animation->GetClip("right")->AddEvent({.time = 0.1F, .functionName = "Hit", .stringParameter = "x"});
    // This one must stay unheard, since the first event has already destroyed the object in the
    // middle of playing.
    animation->GetClip("right")->AddEvent({.time = 0.2F, .functionName = "Hit", .stringParameter = "y"});
    animation->Play("right");
    Step(10);
    EXPECT_FALSE(animation);
}

TEST_F(Clips, AnAnimatorFollowsItsParameters) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{.name = "ButtonDown", .type = AnimatorParameterType::Bool},
                              {.name = "Jump", .type = AnimatorParameterType::Trigger}};
    // Speed 0 holds Idle at the start of its clip, so movement shows that Pressed is playing.
    controller->states = {{.name = "Idle", .clip = "right", .speed = 0}, {.name = "Pressed", .clip = "up"}};
    controller->transitions = {
        {.from = "Idle", .to = "Pressed", .conditions = {{.parameter = "ButtonDown"}}, .duration = 0},
        {.from = "Pressed",
         .to = "Idle",
         .conditions = {{.parameter = "ButtonDown", .mode = AnimatorConditionMode::IfNot}}},
        {.from = "", .to = "Pressed", .conditions = {{.parameter = "Jump"}}, .duration = 0},
    };
    const Ref<Animator> animator = animation->GetObject().AddComponent<Animator>();
    animator->controller = controller;
    // The component was added without a controller, so it is switched off and on to start with
    // this one, in the first state listed.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetBool("ButtonDown", true);
    StepSeconds(0.5);
    EXPECT_EQ(animator->CurrentState(), "Pressed");
    // Half a second of "up" is about 4.5; the looser bound leaves room for the frame the
    // transition takes.
    EXPECT_GT(Place().y, 3);
    animator->SetBool("ButtonDown", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("Jump");
    // One step and no more: ButtonDown is still false, so the way back to Idle is open again.
    Step();
    EXPECT_EQ(animator->CurrentState(), "Pressed");
    EXPECT_FALSE(animator->GetBool("Jump")) << "the trigger is spent";
    EXPECT_THAT(ErrorOf([&] { animator->Play("Nowhere"); }), testing::HasSubstr("no state \"Nowhere\""));
}

}  // namespace
}  // namespace helvon
