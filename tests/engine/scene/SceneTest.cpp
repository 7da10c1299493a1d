/*
 * Follows objects and components through their lives, mostly by the hooks they hear. HookProbe
 * writes each hook into the shared list heard and can then run an action chosen by the test, which
 * is how hooks come to destroy or throw. Templates are built from JSON and hear nothing
 * themselves; their copies do. Further tests step the world or move objects to check scene
 * loading, lookups, events, timers and the placement of transforms.
 */
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/WiredEvent.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;

// Empties the list as it hands it over, so each expectation covers just the hooks since the last
// call.
std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

// Notes each hook, and does in it what the test asks.
class HookProbe : public Component {
public:
    std::function<void(const std::string& hook)> react;
    Ref<HookProbe> partner;
    std::vector<Ref<SceneObject>> friends;
    int number = 0;
    WiredEvent<int> onPing;

    // The hook is noted before react runs, so it is on record even when react throws or destroys
    // the probe.
    void Note(const std::string& hook) {
        heard.push_back(Name() + "." + hook);
        if (react) react(hook);
    }
    void SetNumber(int value) { number = value; }

private:
    // With a partner set, the note carries the partner's number and so shows whether the partner
    // was already filled in.
    void OnCreate() override { Note(partner ? fmt::format("create({})", partner->number) : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Note is left out here, which is why a message of that name reaches nothing.
REFLECT(HookProbe, Component) {
    type.field("partner", &HookProbe::partner, Content)
        .field("friends", &HookProbe::friends, Content)
        .field("number", &HookProbe::number, Content)
        .event<&HookProbe::onPing>("onPing")
        .method("SetNumber", &HookProbe::SetNumber, Content);
}

// The $object indices count a parent before its children, so A is 0 and B is 1. The second place
// in friends is there for a test to fill.
constexpr const char* kPair = R"([{"name": "A", "components": [{"type": "HookProbe", "fields": {
        "partner": {"$object": 1}, "friends": [{"$object": 1}, false],
        "onPing": [{"target": {"$object": 1}, "method": "SetNumber"}]}}],
    "children": [{"name": "B", "components": [{"type": "HookProbe", "fields": {"number": 7}}]}]}])";

class SceneTest : public WorldTest {
protected:
    SceneTest() { heard.clear(); }

    static Ref<SceneObject> Template(const char* json) {
        return BuildObjects(ParseJson(json), Scenes::Current().Templates()).at(0);
    }
};

TEST_F(SceneTest, HooksWaitForActivationAndRunInOrderOfCreation) {
    const auto sleeper = SceneObject::Create("B");
    // This comes before the component is added, or its create and enable would run at once.
    sleeper->SetActive(false);
    sleeper->AddComponent<HookProbe>();
    const auto first = Make<HookProbe>("A");
    sleeper->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("A.create", "A.enable", "B.create", "B.enable"));

    // Destroy takes effect at the end of the step, so B still takes part in all of it.
    Destroy(sleeper);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("A.start", "B.start", "A.fixed", "B.fixed", "A.update", "B.update", "A.late",
                                     "B.late", "B.disable", "B.destroy"));
    first->SetEnabled(false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("A.disable"));
}

TEST_F(SceneTest, AComponentThatWasNeverCreatedHearsNothingOfItsEnd) {
    const auto object = SceneObject::Create("A");
    object->SetActive(false);
    const auto probe = object->AddComponent<HookProbe>();
    DestroyImmediate(object);
    EXPECT_THAT(Heard(), IsEmpty());

    Make<HookProbe>();  // Takes over the freed slots.
    // The slot is in use again, but the old reference must not take the new probe for its own.
    EXPECT_FALSE(probe);
    EXPECT_THAT(ErrorOf([&] { probe->SetNumber(1); }), HasSubstr("destroyed HookProbe"));
}

TEST_F(SceneTest, AnyHookMayDestroyItsOwnObjectOrItsParent) {
    for (const char* fatal : {"start", "fixed", "update", "late", "disable", "destroy"}) {
        const auto parent = Make<HookProbe>("Parent");
        const auto child = Make<HookProbe>("Child", parent->GetTransform());
        // The bare pointer is captured because the reference child is dead once its object is
        // destroyed. Reading the path after that touches the component while its own hook is still
        // running.
        child->react = [&, self = child.Get()](const std::string& hook) {
            if (hook != fatal) return;
            if (parent) DestroyImmediate(parent->GetObject());
            self->number = Count(self->Path());
        };
        Step();
        // No step brings on disable or destroy by itself, so those two rounds begin here, with the
        // parent destroyed from inside the end of its child.
        if (child) DestroyImmediate(child->GetObject());
        Step();
        EXPECT_EQ(Entity::LiveCount(), 0) << fatal;
        const auto all = Heard();
        for (const char* once : {"Child.disable", "Child.destroy", "Parent.disable", "Parent.destroy"}) {
            EXPECT_EQ(std::count(all.begin(), all.end(), once), 1) << fatal << ": " << once;
        }
    }
}

TEST_F(SceneTest, AThrowingHookIsLoggedWithItsPathAndStopsNoOther) {
    Make<HookProbe>("Bad", SceneObject::Create("Top")->GetTransform())->react = [](const std::string& hook) {
        if (hook == "update") throw Error("broken");
    };
    Make<HookProbe>("Good");
    Step();
    EXPECT_EQ(log.Take(LogType::Exception, "Top/Bad"), 1);
    // Bad.late shows that throwing costs the probe the rest of that one hook and not the hooks
    // after it.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"Good.update", "Bad.late"}));
}

TEST_F(SceneTest, ACopyPointsAtItsOwnPartsAndIsCompleteBeforeItsFirstHook) {
    const auto original = Template(kPair);
    const auto outsider = SceneObject::Create("Outsider");
    // The outsider is not part of the copied tree, so the copy must keep this reference, while
    // those to B turn to the new B.
    original->GetComponent<HookProbe>()->friends[1] = outsider;
    EXPECT_THAT(Heard(), IsEmpty());

    const auto copy = original->Instantiate()->GetComponent<HookProbe>();
    // The 7 is the number of B, read in the first hook of A before B has had any.
    EXPECT_THAT(Heard(), ElementsAre("A(Clone).create(7)", "A(Clone).enable", "B.create", "B.enable"));
    EXPECT_THAT(copy->friends, ElementsAre(copy->FindChild("B"), outsider));

    copy->onPing.Invoke(42);
    EXPECT_EQ(copy->Child<HookProbe>("B").number, 42);
    EXPECT_EQ(original->Child<HookProbe>("B").number, 7);
}

TEST_F(SceneTest, WrongDescriptionsAreRefusedByPlaceAndLeaveNothing) {
    for (const auto& [component, error] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"type": "Nonsense"})", "a.lua:3: A: there is no class Nonsense"},
             {R"({"type": "HookProbe", "fields": {"numbr": 1}})", "no field \"numbr\""},
             {R"({"type": "HookProbe", "fields": {"number": 1.5}})", "a.lua:3: A: HookProbe: number: expected a whole"},
             {R"({"type": "HookProbe", "fields": {"partner": {"$object": 9}}})", "partner: index 9 is out of range"},
             {R"({"type": "HookProbe", "fields": {"onPing": [{"target": {"$object": 0}, "method": "Nope"}]}})",
              "A has no method Nope"}}) {
        // The doubled braces come out single, and source is the place that the messages begin
        // with.
        const auto json = fmt::format(R"([{{"name": "A", "source": "a.lua:3", "components": [{}]}}])", component);
        EXPECT_THAT(ErrorOf([&] { Template(json.c_str()); }), HasSubstr(error));
        EXPECT_EQ(Entity::LiveCount(), 0);
    }
}

TEST_F(SceneTest, SceneChangesHappenNextFrameAndSpareKeptObjects) {
    Scenes& scenes = Scenes::Current();
    scenes.SetSource([](Scene& scene) {
        if (scene.Name() == "Broken") throw Error("damaged");
        SceneObject::Create(scene.Name() + "Root", scene);
    });
    const auto passing = SceneObject::Create("Passing");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAlive();

    const auto broken = scenes.Load("Broken");
    Step();
    EXPECT_EQ(broken->Failure(), "damaged");

    scenes.Load("Town");
    scenes.Load("Fight", LoadMode::Add);
    // The failed load has cleared nothing, and the load of Town waits for the next step.
    EXPECT_TRUE(passing);
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept && SceneObject::Find("TownRoot") && SceneObject::Find("FightRoot"));

    scenes.Unload("Town");
    Step();
    EXPECT_FALSE(SceneObject::Find("TownRoot"));
    EXPECT_EQ(scenes.Active().Name(), "Fight");
}

TEST_F(SceneTest, OnlyAPathBelowAnObjectSeesInactiveOnes) {
    const auto top = Template(kPair)->Instantiate();
    EXPECT_TRUE(SceneObject::Find("B"));
    // A leading slash asks for a root object, and B is a child.
    EXPECT_FALSE(SceneObject::Find("/B"));
    top->Child("B").SetActive(false);
    EXPECT_FALSE(SceneObject::Find("A(Clone)/B"));
    EXPECT_TRUE(top->FindChild("B"));
    // Neither the inactive B nor the template counts, which leaves the probe on A.
    EXPECT_EQ(SceneObject::FindAllOfType<HookProbe>().size(), 1U);
}

TEST_F(SceneTest, ListenersEndWithTheirOwnerAndMayChangeTheList) {
    const auto source = Make<HookProbe>();
    const auto owner = Make<HookProbe>();
    int calls = 0;
    source->onPing.AddListener(owner, [&](int) { calls += 100; });
    source->onPing.AddListener(source, [&](int step) {
        calls += step;
        // The third listener is not reached after this, and the first went with its owner, so
        // calls stays at 1.
        source->onPing.RemoveAllListeners();
    });
    source->onPing.AddListener(source, [&](int) { calls += 10; });
    DestroyImmediate(owner);
    source->onPing.Invoke(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, MessagesReachContentMethodsByName) {
    const auto probe = Make<HookProbe>();
    EXPECT_TRUE(probe->SendMessage("SetNumber", 5));
    EXPECT_FALSE(probe->SendMessage("Note", "not for content"));
    EXPECT_EQ(probe->number, 5);
}

TEST_F(SceneTest, RepeatingCallsCatchUpAndGoOnWhileInactive) {
    const auto probe = Make<HookProbe>();
    int ticks = 0;
    int once = 0;
    // A frame is longer than the interval, so some frames must run the call more than once: 1 /
    // 0.02 = 50.
    probe->InvokeRepeating(0.02, 0.02, [&] { ++ticks; });
    probe->Invoke(0.5, [&] { ++once; });
    probe->Invoke(0.5, [&] { once += 10; }).Cancel();
    probe->GetObject().SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(once, 1);

    // However long, one step counts as a third of a second here, so 1.333 / 0.02 = 66.7 gives 66
    // ticks.
    world.Step(60);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 3, 1e-6);
    EXPECT_EQ(ticks, 66);
    DestroyImmediate(probe);
    Step();
    EXPECT_EQ(ticks, 66);
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    Transform& bar = SceneObject::Create("Bar", parent)->GetTransform();
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5F, 1});
    bar.SetSizeDelta({-20, 50});
    EXPECT_EQ(bar.Position(), Vector3{});

    parent.SetSizeDelta({200, 400});
    // The bar is as wide as its parent less 20. Its pivot at the top middle puts the corner at
    // -180 / 2 and -50, and the top edge of the parent lies 400 / 2 above its centre.
    EXPECT_EQ(bar.GetRect(), (Rect{-90, -50, 180, 50}));
    EXPECT_EQ(bar.Position(), (Vector3{0, 200, 0}));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlacementIfAsked) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = SceneObject::Create("Child")->GetTransform();
    child.SetPosition({14, 0, 0});

    child.SetParent(parent);
    // The forward of the parent points along +x and its scale of 2 halves the distance of 4. The
    // turn of -90 degrees is reported as 270.
    EXPECT_LT(Distance(child.LocalPosition(), Vector3{0, 0, 2}), 1e-5);
    EXPECT_LT(Distance(child.LocalEulerAngles(), Vector3{0, 270, 0}), 1e-3);
    EXPECT_EQ(child.LocalScale(), (Vector3{0.5F, 0.5F, 0.5F}));
    EXPECT_THAT(ErrorOf([&] { parent.SetParent(child); }), HasSubstr("below itself"));
}

}  // namespace
}  // namespace helvon
