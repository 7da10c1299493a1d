/*
 * Builds a clip and a hero in C++, then hands one Lua chunk to the fixture's interpreter and lets
 * the asserts in that chunk decide. The other objects are created and used only from Lua;
 * afterwards C++ checks nothing but whether the chunk passed.
 */
#include "engine/world/animation/Animation.h"
#include "support/LuaTest.h"

namespace helvon {
namespace {

class WorldBinding : public LuaTest {};

// What the Lua game does with models, clips, colliders, agents and particles, through the binding alone.
TEST_F(WorldBinding, TheThreeDimensionalClassesWorkFromLua) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "stand";
    clip->length = 2;
    Make<Animation>("Hero")->AddClip(clip, "stand");
    // The box at z = 10 is 1 deep, so its near face lies at 9.5. That is the distance expected
    // although the ray's direction was given with length 3, so distances do not count in multiples
    // of it. Mask 512 is 1 << 9, the wall's layer; 256 is 1 << 8 and misses it.
    EXPECT_TRUE(Passes(lua, R"lua(
        local hero = SceneObject.Find("Hero")
        local anim = hero:GetComponent("Animation")
        local state = anim:GetState("stand")
        state.wrapMode = WrapMode.Loop
        state.speed = 2
        assert(anim:Play("stand"))
        assert(anim:IsPlaying("stand") and state.length == 2)
        assert(not anim:Play("missing"))

        local wall = SceneObject.New("Wall")
        wall.layer = 9
        local box = wall:AddComponent("BoxCollider")
        box.size = Vector3.New(4, 4, 1)
        wall.transform.position = Vector3.New(0, 0, 10)
        local ray = Ray.New(Vector3.New(0, 0, 0), Vector3.New(0, 0, 3))
        local hit, info = Physics.Raycast(ray, 100, 512)
        assert(hit and math.abs(info.distance - 9.5) < 1e-4 and info.collider.gameObject.name == "Wall")
        assert(not Physics.Raycast(ray, 100, 256))
        assert(Physics.RaycastAll(ray).n == 1)

        local sparks = SceneObject.New("Sparks"):AddComponent("ParticleSystem")
        sparks.rateOverTime = 0
        sparks:Emit(5)
        assert(sparks.particleCount == 5)
        sparks:Stop(true, true)
        assert(sparks.particleCount == 0)

        assert(NavMesh.SamplePosition(Vector3.New(0, 0, 0), 1) == false)
        local agent = SceneObject.New("Walker"):AddComponent("NavMeshAgent")
        agent.speed = 5
        assert(agent:SetDestination(Vector3.New(1, 0, 1)) == false and not agent.hasPath)
    )lua"));
}

}  // namespace
}  // namespace helvon
