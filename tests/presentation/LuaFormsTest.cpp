/*
 * Runs Lua chunks against the client's bound classes and checks that each member answers in the
 * call form games use. The C++ side builds objects, hands them over as Lua globals with Box, and
 * lets Passes run a chunk whose own asserts decide the result. Where an engine step or a pointer
 * event has to come between, the test drives it from C++ and then runs a second chunk. Locals end
 * with their chunk, so whatever the next chunk needs, such as `heard` or `turned`, has to be a
 * global.
 */
#include "engine/reflect/Boxing.h"
#include "engine/ui/controls/Button.h"
#include "resources/panels/LuaBehaviour.h"
#include "support/LuaTest.h"
#include "uitoolkit/buttons/UIBtnCloud.h"
#include "uitoolkit/pointer/EventTriggerListener.h"

namespace helvon {
namespace {

// A Lua game calls the client's members in the form that the game was written against: `Class.Op()` for what
// belongs to the class, `object:Op()` for what a game asks of one component.
class LuaForms : public LuaTest {};

// Walks through many bindings in one chunk, and later blocks reuse objects made earlier: `holder`
// gets its second component near the end, `effect` serves the particles, the box collider and the
// loop template, and `press` carries several handlers. Moving a block means moving what it uses.
// Asserts that a member is nil are part of the contract too: they fail as soon as somebody binds a
// member that is meant to stay native.
TEST_F(LuaForms, MembersAnswerInTheFormAGameCallsThem) {
    // Some numbers traced. ScaleParticles by 2 and then by 3 leaves 3, not 6, so the factor
    // replaces the last one. GetIntervel is the second time less the first, in seconds and signed:
    // 0:59:50 to 1:00:05 gives 15, second 20 to second 5 gives -15. In the handler loop each
    // method runs with an event and then with none before the next method comes, which is why
    // `pressed` reads down, down, up, up.
    EXPECT_TRUE(Passes(lua, R"lua(
        local holder = SceneObject.New("Holder")
        local hud = holder:AddComponent("HUDText")
        HUDText.SetLowerDevice(true)
        HUDText.SetSpeedUp(true)
        HUDText.SetLowerRate(2)
        HUDText.SetDelete(true)
        HUDText.SetMaxCount(3)
        HUDText.SetClose(true)
        assert(HUDText.mIsLowerDevice and HUDText.mIsSpeedUp and HUDText.mLowerRate == 2)
        assert(HUDText.mIsDelete and HUDText.mMaxCount == 3 and HUDText.mIsClose)
        local older, newer = HudFont.New(), HudFont.New()
        older.movementStart, newer.movementStart = 1, 2
        assert(HUDText.Comparison(older, newer) == -1 and HUDText.Comparison(newer, older) == 1)
        hud:SetCurseByValueType(older, 5)
        assert(older.acTotalTime == 1.5 and older.m_acScaleCurve_Current ~= nil)
        older:ResetTime()
        assert(older:GetCurrentTime() == 0 and not older:CanDelete())
        older.acTotalTime = -1
        assert(older:CanDelete())
        -- The sped-up curves of a weak device age an entry twice as fast, and only while both switches are on.
        older.time, older.acTotalTime = older.time - 1, 1.5
        assert(math.abs(older:GetCurrentTime() - 2) < 1e-3 and older:CanDelete())
        HUDText.SetSpeedUp(false)
        assert(math.abs(older:GetCurrentTime() - 1) < 1e-3 and not older:CanDelete())
        HUDText.SetSpeedUp(true)
        assert(hud.mFontList.n == 0)

        local joystick = SceneObject.New("Joystick"):AddComponent("ScrollCircle")
        local role = SceneObject.New("Role")
        local nav = role:AddComponent("NavBehaviour")
        assert(math.abs(NavBehaviour.UPLOAD_INTERVAL - 0.1) < 1e-6)
        nav:SetUploadRateTime(0.5)
        assert(NavBehaviour.UPLOAD_INTERVAL == 0.5)
        nav:SetCircleSensitive(9)
        nav:SetCircleMoveSensitive(4)
        nav:SetCirCleMoveDisTimes(2)
        nav:SetRemoteFixAddDis(3)
        assert(joystick.mSensitive == 9 and joystick.mMoveSensitive == 4 and joystick.Dis == 2)
        assert(joystick.fixAdditonDis == 3)
        assert(nav:GetCircleObj() == joystick.gameObject and nav:GetFlowCamera() == nil)
        assert(joystick:getMainRole() == nil)
        nav.isMainRole = true
        assert(joystick:getMainRole() == nav)
        local building = SceneObject.New("Building")
        nav:AddNavClickComponent(building)
        nav:AddBoxColliderComponent(building)
        nav:AddCapsuleColliderComponent(building)
        nav:AddNavBehaviourComponent(building)
        nav:AddObjectComponent(building, "RenderObjVisible")
        for _, name in ipairs { "NavClick", "BoxCollider", "CapsuleCollider", "NavBehaviour", "RenderObjVisible" } do
            assert(building:GetComponent(name), name)
        end

        local rig = SceneObject.New("Rig")
        for _, name in ipairs { "SceneMove", "ChangJingMove" } do
            local move = rig:AddComponent(name)
            assert(move:IsButtonDown() == false and move:IsButtonUp() == false and move:IsButtonDrag() == false)
            assert(move:GetDeltaX() == 0 and move:GetDeltaY() == 0 and move:IsClickUI() == false)
        end
        local town = rig:GetComponent("ChangJingMove")
        assert(town.ChangeToXMove == nil and town.ChangeToZMove == nil and town.SetMoveAngle == nil, "no x, z or angle")
        assert(town.ChangeToYMove == nil and town.SetChangeYMove ~= nil)
        assert(rig:GetComponent("SceneMove").SetMoveAngle ~= nil)

        local effect = SceneObject.New("Effect")
        local sparks = effect:AddComponent("ParticleSystem")
        CSLuaTool.ScaleParticles(effect, 2)
        assert(sparks.startSizeMultiplier == 2)
        CSLuaTool.ScaleParticles(effect.transform, 3)
        assert(sparks.startSizeMultiplier == 3)
        assert(Util.ScaleParticles == nil and ResourceManager.CreateNullObject == nil, "left to native code")
        assert(ZuScrollRect2 == nil and ZuScrollRect ~= nil, "the twin is set up in content alone")

        local visible = holder:AddComponent("RenderObjVisible")
        local made = visible:GetBoxCollider(effect, 1, 2, 30, 40)
        assert(made.size.x == 30 and visible:GetBoxCollider(effect) == made)

        -- Drag and pointer handlers take the event as the engine hands it, or nothing.
        local model = SceneObject.New("Model")
        local spin = SceneObject.New("Spinner"):AddComponent("SpanLuaBehaviour")
        spin:SetOffModel(model)
        spin:OnBeginDrag({ delta = Vector2.New(0, 0) })
        spin:OnDrag({ delta = Vector2.New(90, 0) })
        spinner, turned = spin, model
        local pressed = {}
        local pager = SceneObject.New("Pager")
        pager:AddComponent("ScrollRect")
        local press = SceneObject.New("Press")
        press:AddComponent("Button")
        local hold = press:AddComponent("ButtonPressTool")
        hold:AddPressClick(press, function() pressed[#pressed + 1] = "down" end, function() end,
            function() pressed[#pressed + 1] = "up" end, nil)
        local handlers = {
            { pager:AddComponent("DragLuaBehaviour"), "OnBeginDrag", "OnEndDrag" },
            { SceneObject.New("Strip"):AddComponent("ScrollDragPosition"), "OnBeginDrag", "OnEndDrag" },
            { hold, "OnPointerDown", "OnPointerUp" },
            { press:AddComponent("ButtonScaleAnim"), "OnPointerDown", "OnPointerUp" },
            { press:AddComponent("GroupScaleAnim"), "OnPointerDown", "OnPointerUp" },
            { press:AddComponent("ButtonSoundPlay"), "OnPointerUp" },
        }
        for _, handler in ipairs(handlers) do
            for i = 2, #handler do
                handler[1][handler[i]](handler[1], { position = Vector2.New(1, 1) })
                handler[1][handler[i]](handler[1])
            end
        end
        same(pressed, { "down", "down", "up", "up" })

        -- A date and time passes as a table of its fields, or as a record made with New.
        local before = DateTime.New()
        before.year, before.month, before.day, before.minute, before.second = 2026, 12, 29, 59, 50
        assert(GameObjectTool.GetIntervel(before, { year = 2026, month = 12, day = 29, hour = 1, second = 5 }) == 15)
        assert(GameObjectTool.GetIntervel({ year = 2026, second = 20 }, { year = 2026, second = 5 }) == -15)

        -- Of a language switch Lua changes the language, asks a text and sets the id; the rest stays native.
        local label = SceneObject.New("Label"):AddComponent("ZuLanguageSetting")
        label.TextId = 8
        assert(label.TextId == 8 and label.SetText == nil and ZuLanguageSetting.ChangeAlltext == nil)
        assert(ZuLanguageSetting.ChangeLanguage ~= nil and ZuLanguageSetting.GetText ~= nil)

        local list = SceneObject.New("List")
        list:AddComponent("ZuScrollRect")
        local loop = list:AddComponent("ZuLoopDrag")
        loop.itemTemplate = effect
        assert(loop.itemTemplate == effect)
    )lua"));
    // The turn made by OnDrag is read only after this engine step, so the drag and its check
    // cannot share one chunk.
    Step();
    // `turned` and `spinner` were assigned without `local` in the chunk above, which is what keeps
    // them within reach here. A drag of 90 to the right turns the model by -90 about y, read back
    // as 270. OnEndDrag is called last, without an event.
    EXPECT_TRUE(Passes(lua, R"lua(
        assert(math.abs(turned.transform.localEulerAngles.y - 270) < 1e-3, "turned by the drag")
        spinner:OnEndDrag()
    )lua"));
}

// Puts the same questions to four IsDestroy entry points, two on classes and two on components. It
// tells two kinds of gone component apart: one that went with its object, and one destroyed alone
// while `keeper` lives on and still has to answer false. A string raises an error instead of
// counting as destroyed. The last two checks show the contrast: other members raise when they meet
// a destroyed object, where IsDestroy answers true.
TEST_F(LuaForms, IsDestroyAnswersForNilAndForWhatIsGone) {
    const Ref<SceneObject> panel = SceneObject::Create("ShopPanel");
    // LuaBehaviour's IsDestroy is called on an instance, so the chunk needs a live panel component
    // under this name. The asks run in the order of `pairs`, which Lua leaves open, so each assert
    // message carries the name of its entry point.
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

// Binds functions to five controls, takes them away by each of the removal calls, and then presses
// every control. The case to watch is C, with two functions bound: the panel holds the first
// alone, so RemoveBtnUp(C) silences "C down", while "C up" outlives both that call and the later
// ClearClick.
TEST_F(LuaForms, APressAfterARemoveReachesNoLuaFunction) {
    const Ref<SceneObject> panel = SceneObject::Create("ShopPanel");
    std::vector<Ref<SceneObject>> controls;
    // Each control becomes a Lua global under its own name, so that the chunk can write plain A to
    // E. The vector keeps the same objects for the presses made from C++ afterwards.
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
    // Every control gets both a down and an up, whichever of them was bound, so a function left
    // behind on either event would show up in `heard`.
    for (const Ref<SceneObject>& control : controls) {
        // The test adds just a Button; the listener comes with the binding calls. It has to be
        // there after the removal as well, or the silence that follows would prove nothing.
        const Ref<EventTriggerListener> listener = control->GetComponent<EventTriggerListener>();
        ASSERT_TRUE(listener) << control->Name();
        // The handlers are called directly with an empty event, so neither the pointer's position
        // nor the layout of the controls matters.
        listener->OnPointerDown({});
        listener->OnPointerUp({});
    }
    // `heard` gathers entries over all five controls, so this one comparison also proves that A,
    // B, D and E stayed silent.
    EXPECT_TRUE(Passes(lua, "same(heard, { 'C up' })"));
}

// Assigns whole events from Lua: first another button's event, then nil. Three taps, each followed
// by a check of everything heard so far, show which listeners are attached at that moment.
TEST_F(LuaForms, AGameWritesTheFloatingButtonsEvents) {
    const Ref<SceneObject> holder = SceneObject::Create("Cloud");
    const Ref<UIBtnCloud> cloud = holder->AddComponent<UIBtnCloud>();
    lua.SetGlobal("cloud", Box(cloud));
    lua.SetGlobal("other", Box(SceneObject::Create("Other")->AddComponent<UIBtnCloud>()));
    // A click needs the down and the up on the same component, in this order.
    const auto tap = [&] {
        cloud->OnPointerDown({});
        cloud->OnPointerUp({});
    };
    // The button's own listener is added first, so that the first tap can show it gone once
    // `onClick` is replaced. Assigning `onPress` to itself covers an event written back unchanged.
    EXPECT_TRUE(Passes(lua, R"lua(
        heard = {}
        cloud.onClick:AddListener(function() heard[#heard + 1] = "own" end)
        other.onClick:AddListener(function() heard[#heard + 1] = "other's" end)
        cloud.onClick = other.onClick
        cloud.onPress = cloud.onPress
    )lua"));
    tap();
    // The comparison runs before the assignment in the same chunk, so it judges the first tap
    // while the borrowed event is still in place.
    EXPECT_TRUE(Passes(lua, "same(heard, { \"other's\" }) cloud.onClick = nil"));
    // With `onClick` set to nil this tap must neither fail nor add an entry.
    tap();
    // After the nil, `onClick` still reads as an event that takes listeners: AddListener works on
    // it at once, and the next tap reaches the new function.
    EXPECT_TRUE(Passes(lua, R"lua(
        same(heard, { "other's" })
        cloud.onClick:AddListener(function() heard[#heard + 1] = "again" end)
    )lua"));
    tap();
    EXPECT_TRUE(Passes(lua, "same(heard, { \"other's\", 'again' })"));
}

}  // namespace
}  // namespace helvon
