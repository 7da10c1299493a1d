#include "engine/reflect/Boxing.h"
#include "engine/ui/controls/Button.h"
#include "resources/panels/LuaBehaviour.h"
#include "support/LuaTest.h"
#include "uitoolkit/pointer/EventTriggerListener.h"

namespace helvon {
namespace {

// A Lua game calls the client's members in the form that the game was written against: `Class.Op()` for what
// belongs to the class, `object:Op()` for what a game asks of one component.
class LuaForms : public LuaTest {};

TEST_F(LuaForms, IsDestroyAnswersForNilAndForWhatIsGone) {
    const Ref<SceneObject> panel = SceneObject::Create("ShopPanel");
    lua.SetGlobal("behaviour", Box(panel->AddComponent<LuaBehaviour>()));
    EXPECT_TRUE(Passes(lua, R"lua(
        local nav = SceneObject.New("Role"):AddComponent("NavBehaviour")
        local live, gone, keeper = SceneObject.New("Live"), SceneObject.New("Gone"), SceneObject.New("Keeper")
        local goneWithItsObject, goneAlone = gone:AddComponent("NavClick"), keeper:AddComponent("NavClick")
        SceneObject.DestroyImmediate(gone)
        SceneObject.DestroyImmediate(goneAlone)
        local asks = {
            GameObjectTool = GameObjectTool.IsDestroy,
            GameObjcectTool = GameObjcectTool.IsDestroy,
            LuaBehaviour = function(x) return behaviour:IsDestroy(x) end,
            NavBehaviour = function(x) return nav:IsDestroy(x) end,
        }
        for name, ask in pairs(asks) do
            assert(ask(nil) == true, name .. ": nil")
            assert(ask(live) == false and ask(live.transform) == false and ask(keeper) == false, name .. ": live")
            assert(ask(gone) == true, name .. ": a destroyed object")
            assert(ask(goneWithItsObject) == true and ask(goneAlone) == true, name .. ": a destroyed component")
            fails("expected a scene object or component", ask, "Live")
        end
        fails("found a destroyed object", GameObjectTool.SetParent, gone, live)
        fails("the object has been destroyed", function() return gone.name end)
    )lua"));
}

TEST_F(LuaForms, APressAfterARemoveReachesNoLuaFunction) {
    const Ref<SceneObject> panel = SceneObject::Create("ShopPanel");
    std::vector<Ref<SceneObject>> controls;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        controls.push_back(SceneObject::Create(name, panel->GetTransform()));
        controls.back()->AddComponent<Button>();
        lua.SetGlobal(name, Box(controls.back()));
    }
    lua.SetGlobal("behaviour", Box(panel->AddComponent<LuaBehaviour>()));
    EXPECT_TRUE(Passes(lua, R"lua(
        heard = {}
        local function note(what) return function() heard[#heard + 1] = what end end
        behaviour:OnBtnDown(A, note "A down")
        behaviour:RemoveBtnDown(A)
        behaviour:OnBtnUp(B, note "B up")
        behaviour:RemoveClick(B)
        -- The panel keeps one function for each control, the first bound: removing the up disposes the down.
        behaviour:OnBtnDown(C, note "C down")
        behaviour:OnBtnUp(C, note "C up")
        behaviour:RemoveBtnUp(C)
        behaviour:OnBtnDown(D, note "D down")
        behaviour:OnBtnUp(E, note "E up")
        behaviour:ClearClick()
    )lua"));
    for (const Ref<SceneObject>& control : controls) {
        const Ref<EventTriggerListener> listener = control->GetComponent<EventTriggerListener>();
        ASSERT_TRUE(listener) << control->Name();
        listener->OnPointerDown({});
        listener->OnPointerUp({});
    }
    EXPECT_TRUE(Passes(lua, "same(heard, { 'C up' })"));
}

}  // namespace
}  // namespace helvon
