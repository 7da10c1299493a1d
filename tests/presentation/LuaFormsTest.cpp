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
