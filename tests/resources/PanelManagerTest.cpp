/*
 * Opens panels through PanelManager and follows them from loading to destruction, with Lua tables
 * receiving the events. The fixture writes the bundles, builds the "GuiCamera" root that panels
 * are placed under, and defines Lua globals that record what happened in `heard`. Most tests open
 * "Bag", step for half a second and then compare that record, the log and the reference counts of
 * the bundles. Lua globals such as `opened_panel` and `behaviour` carry objects from one script
 * chunk to the next. The last test repeats opening and closing and compares live object counts to
 * find leaks.
 */
#include "resources/panels/PanelManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "resources/panels/LuaBehaviour.h"
#include "support/LuaManagerTest.h"
#include "tools/pack/BundleWriter.h"
#include "uitoolkit/pointer/ZuGuideStep.h"

namespace helvon {
namespace {

// The panel "Bag" has a button "Buy" that is a guide step, and a plain object "Note" without a text.
constexpr const char* kBagPanel = R"({"name": "BagPanel", "children": [
    {"name": "Buy", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ZuGuideStep", "fields": {"stepID": 4}}]},
    {"name": "Note"}]})";

// The manager here comes from AppFacade and is not made by the test, because the panel code must
// load through the same one whose counts are checked.
class PanelTest : public LuaManagerTest {
protected:
    // The files are written before Initialize reads the manifest. "ui/bagpanel" depends on
    // "atlas/common", which lets the tests see whether a panel's references also reach a
    // dependency and are given back.
    PanelTest() {
        Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
        BundleWriter manifest("StreamingAssets");
        manifest.AddDescribed({BundleManifest::kAssetName, "BundleManifest"}, ParseJson(R"({"dependencies": {
            "ui/bagpanel.orrin3d": ["atlas/common.orrin3d"], "atlas/common.orrin3d": [], "ui/notice.orrin3d": []}})"));
        WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
        WriteTemplate("ui/bagpanel", kBagPanel);
        WriteTemplate("ui/notice", R"({"name": "Notice"})");
        WriteTemplate("atlas/common", R"({"name": "Common"})");
        bool isReady = false;
        resources->Initialize("StreamingAssets", [&] { isReady = true; });
        EXPECT_TRUE(StepUntil([&] { return isReady; }));

        // Panels are placed under a child of this root: in the tests below the third argument 1
        // leads to "Panel" and 2 to "PopPanel".
        const Ref<SceneObject> root = SceneObject::Create("GuiCamera");
        root->SetTag("GuiCamera");
        root->AddComponent<Canvas>();
        for (const char* child : {"Panel", "PopPanel", "BG"}) SceneObject::Create(child, &root->GetTransform());
        // The tables BagPanel and Notice carry the names of the panels, and their functions
        // receive the panels' events. `hear` joins its arguments with spaces after tostring, so a
        // missing parent leaves no word or a "nil" in the line and does not raise an error.
        EXPECT_TRUE(Runs(R"lua(
            heard = {}
            local function hear(...) local words = {} for _, word in ipairs { ... } do words[#words + 1] = tostring(word) end heard[#heard + 1] = table.concat(words, " ") end
            panels = LuaHelper.GetPanelManager()
            BagPanel = {
                Awake = function(panel)
                    hear("Awake", panel.name, panel.activeSelf, panel.transform.parent and panel.transform.parent.name)
                    behaviour = panel:GetComponent("LuaBehaviour")
                end,
                OnDestroy = function(panel) hear("OnDestroy", panel.name) end,
            }
            GuideManager = { OnClick = function(step) hear("guide", step) end }
            Notice = { Awake = function(panel) hear("Awake", panel.name) end }
            function opened(panel, flag) hear("opened", panel.name, flag, panel.activeSelf) opened_panel = panel end
        )lua"));
    }

    // The asset name is read from the template's own "name", so the two cannot drift apart: the
    // bundle "ui/bagpanel" holds the asset "BagPanel".
    void WriteTemplate(const std::string& name, const char* json) const {
        BundleWriter bundle(name + ".orrin3d");
        const std::string asset = ParseJson(json)["name"].AsString();
        bundle.AddDescribed({asset, BundleIndex::kTemplate}, ParseJson(json));
        WriteFile(home / ("packaged/" + name + ".orrin3d"), bundle.Finish());
    }

    // Names are cut at the first dot, so "ui/bagpanel.orrin3d" is listed as "ui/bagpanel". The
    // manifest's bundle is left out because it stays loaded and would show up in every table.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> counts;
        for (const auto& [name, info] : resources->Bundles().loaded)
            counts[name.substr(0, name.find('.'))] = info->m_ReferencedCount;
        counts.erase("StreamingAssets");
        return counts;
    }

    // UnloadResource only asks for a pass; the half second of frames lets it finish.
    void Pass() {
        resources->UnloadResource();
        StepSeconds(0.5);
    }

    using Table = std::map<std::string, int>;

    Ref<ResourceManager> resources = AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource);
};

TEST_F(PanelTest, OpensAwakesHandsOverAndGivesItsReferencesBack) {
    // The 7 is not used for placement; it comes back as the second argument of `opened`.
    EXPECT_TRUE(Runs("panels:CreatePanel('Bag', 7, 2, opened)"));
    StepSeconds(0.5);
    // The order is part of the check: Awake runs first and already sees the parent, and the
    // callback follows.
    EXPECT_TRUE(Runs("same(heard, { 'Awake BagPanel true PopPanel', 'opened BagPanel 7 true' })"));
    EXPECT_TRUE(Runs("assert(behaviour.abName == 'ui/BagPanel.orrin3d')"));
    // Only the first release of a bundle reaches its dependencies.
    EXPECT_EQ(Counts(), (Table{{"atlas/common", 0}, {"ui/bagpanel", 0}}));

    // Destroy takes effect with the next step, so OnDestroy can be heard only after it.
    EXPECT_TRUE(Runs("SceneObject.Destroy(opened_panel)"));
    Step();
    EXPECT_TRUE(Runs("same(heard[3], 'OnDestroy BagPanel')"));
    EXPECT_EQ(log.Take(LogType::Log, "~BagPanel was destroy!"), 1);
    // Both bundles stand at 0 but are still loaded; the pass is what removes them from the table.
    Pass();
    EXPECT_EQ(Counts(), Table());
}

TEST_F(PanelTest, AnInactivePanelWakesLaterAndAnOtherPanelStaysAtTheTop) {
    // Two panels load side by side and may finish in either order, so the record is sorted before
    // it is compared. "Awake BagPanel" is absent because the panel was opened inactive.
    EXPECT_TRUE(Runs("panels:CreatePanelNotAcitve('Bag', 1, 1, opened) panels:CreateOtherPanel('Notice', 0, nil)"));
    StepSeconds(0.5);
    EXPECT_TRUE(Runs("table.sort(heard) same(heard, { 'Awake Notice', 'opened BagPanel 1 false' })"));
    // No frame is stepped before the next check, so switching the panel on must run Awake within
    // the call.
    EXPECT_TRUE(Runs("opened_panel:SetActive(true)"));
    EXPECT_TRUE(Runs("same(heard[3], 'Awake BagPanel true Panel')"));
    // The waking gives back one more reference.
    EXPECT_EQ(Counts()["ui/bagpanel"], -1);
    EXPECT_TRUE(Runs("assert(SceneObject.Find('Notice').transform.parent == nil)"));
}

TEST_F(PanelTest, RefusesANameOfTheRootAndAMissingRoot) {
    // Without a callback the panel is refused with an error, although the root is still present
    // here.
    EXPECT_TRUE(Runs("panels:CreatePanel('Bag', 0, 1, nil)"));
    StepSeconds(0.5);
    EXPECT_EQ(log.Take(LogType::Error, "CreatePanel func == null Error abName:ui/BagPanel.orrin3d|assetName:BagPanel"),
              1);
    // The root must be gone before the next request, so it is destroyed immediately and not at the
    // end of a frame. With no parent, `opened` is not called, and the parent's name in the message
    // is empty.
    DestroyImmediate(SceneObject::Find("GuiCamera"));
    EXPECT_TRUE(Runs("heard = {} panels:CreatePanel('Bag', 0, 1, opened)"));
    StepSeconds(0.5);
    EXPECT_TRUE(Runs("same(heard, {})"));
    EXPECT_EQ(
        log.Take(
            LogType::Error,
            "CreatePanel Parent.FindChild Error abName:ui/BagPanel.orrin3d|assetName:BagPanel|Parent name:|name:Bag"),
        1);
}

TEST_F(PanelTest, BindsButtonsWithTheGuideAndReportsMissingParts) {
    EXPECT_TRUE(Runs("panels:CreatePanel('Bag', 0, 1, opened)"));
    StepSeconds(0.5);
    // The script also covers refusals: SetImageArray raises an error when its lists differ in
    // length (2, 1 and 2 here), AddComp gives nil for this component name, and Load falls back to
    // its second argument for an unknown key. `heard` is emptied last, so that the clicks below
    // start from a clean record.
    EXPECT_TRUE(Runs(R"lua(
        local buy, note = opened_panel.transform:Find("Buy").gameObject, opened_panel.transform:Find("Note").gameObject
        behaviour:AddClick(buy, function() heard[#heard + 1] = "first" end, true)
        behaviour:AddClick(buy, function(go, t) heard[#heard + 1] = "bought " .. t.what end, { what = "sword" }, true)
        behaviour:SetText(note, "hi")
        behaviour:SetTextColor(note, 3)
        behaviour:OnBtnDown(buy, function() end)
        behaviour:OnBtnUp(buy, function() end)
        assert(not pcall(behaviour.SetImageArray, behaviour, { buy, note }, { "atlas/common" }, { "a", "b" }))
        assert(behaviour:AddComp(note, "boxcollider") == nil)
        behaviour:Save("k", "v")
        assert(behaviour:Load("k", "d") == "v" and behaviour:Load("other", "d") == "d")
        heard = {}
    )lua"));
    // Setting text or a text colour on an object without the needed component logs one error that
    // names the panel, the object and the component, and the script goes on.
    EXPECT_EQ(log.Take(LogType::Error, "BagPanel的预设的Note对象并没有Text组件"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "BagPanel的预设的Note对象并没有KeFontColor组件"), 1);

    const Ref<SceneObject> buy = SceneObject::Find("GuiCamera/Panel/BagPanel/Buy");
    ASSERT_TRUE(buy);
    // In the template "Buy" has no children, so this child comes from the binding calls. Binding
    // the same button several times must not add a second one.
    EXPECT_EQ(buy->GetTransform().ChildCount(), 1);
    // The guide hears the button's own click, at most once in 0.1 s of game time.
    const auto click = [&] { buy->GetComponent<Button>()->OnPointerClick({}); };
    // The first click counts. The next comes 0.05 s later and is dropped, and the third, 0.15 s
    // after the first, counts again.
    click();
    StepSeconds(0.05);
    click();
    StepSeconds(0.1);
    click();
    // Without its marker, the button goes on reporting the step that the marker held last.
    buy->GetComponent<ZuGuideStep>()->stepID = 6;
    StepSeconds(0.2);
    click();
    // The marker is removed at once, so the last click finds no step on the button and has to use
    // the remembered 6.
    DestroyImmediate(buy->GetComponent<ZuGuideStep>());
    StepSeconds(0.2);
    click();
    // Five clicks give four lines, since the second one fell within the waiting time.
    EXPECT_TRUE(Runs("same(heard, { 'guide 4', 'guide 4', 'guide 6', 'guide 6' })"));
}

TEST_F(PanelTest, EveryOperationIsReachableFromLua) {
    EXPECT_TRUE(Runs("panels:CreatePanel('Bag', 0, 1, opened)"));
    StepSeconds(0.5);
    // Some calls aim at "Note" on purpose, which has neither Toggle, ScrollRect nor Image. They
    // must log an error and let the script go on, or the later calls would not be reached. The
    // enable and disable handlers are compared in the same chunk, so they have to run within
    // SetActive.
    EXPECT_TRUE(Runs(R"lua(
        local buy, note = opened_panel.transform:Find("Buy").gameObject, opened_panel.transform:Find("Note").gameObject
        calls = {}
        local function note_call(what) return function() calls[#calls + 1] = what end end
        behaviour:AddOnEnableHandle(note_call "enabled")
        behaviour:AddOnDisableHandle(note_call "disabled")
        behaviour:AddClick_Old(buy, note_call "old", { }, false)
        behaviour:AddPressClick(buy, note_call "down", note_call "again", note_call "up", nil)
        behaviour:AddToggle(note, note_call "toggled", nil)
        behaviour:ClearToggleClick(note)
        behaviour:AddDragOnValueChangeEvent(note, note_call "scrolled", nil)
        behaviour:SetImage(buy, "atlas/common", "missing")
        behaviour:SetImageNativeSize(note, "atlas/common", "missing")
        behaviour:SetWWWImage(buy, "")
        behaviour:SetImageArray({ buy }, { "atlas/common" }, { "missing" })
        assert(behaviour:IsDestroy(note) == false and behaviour:IsDestroy(behaviour) == false)
        behaviour:RemoveBtnDown(buy)
        behaviour:RemoveBtnUp(buy)
        behaviour:ClearClick()
        behaviour.textureABName = "atlas/common"
        assert(behaviour.assetObj == nil)
        opened_panel:SetActive(false)
        opened_panel:SetActive(true)
        same(calls, { "disabled", "enabled" })
        behaviour:MoveGameObject(note, Vector3.New(0, 0, 0), Vector3.New(10, 0, 0), 0.5)
        local drag = panels:AddDragLuaBehaviour(note)
        assert(drag ~= panels:AddDragLuaBehaviour(note), "each call adds another")
    )lua"));
    // The move lasts 0.5 s, so one second is enough for it to end, and the object must then rest
    // at x = 10.
    StepSeconds(1);
    EXPECT_NEAR(SceneObject::Find("GuiCamera/Panel/BagPanel/Note")->GetTransform().LocalPosition().x, 10, 1e-3);
    for (const char* missing : {"Toggle", "ScrollRect", "Image"}) {
        // Toggle is missed twice, once by AddToggle and once by ClearToggleClick; the other
        // components are missed by one call each.
        EXPECT_EQ(log.Take(LogType::Error, fmt::format("的预设的Note对象并没有{}组件", missing)),
                  missing == std::string("Toggle") ? 2 : 1)
            << missing;
    }
    // SetImage and SetImageArray both ask for "missing" on "Buy", yet one error is logged.
    EXPECT_EQ(log.Take(LogType::Error, "不存在资源：missing"), 1) << "the two requests of one frame load once";
}

TEST_F(PanelTest, OpeningAndClosingAThousandTimesLeavesNothingBehind) {
    // A snapshot of everything that opening a panel can create. The defaulted comparison covers
    // all fields, so a field added later is checked as well.
    struct Census {
        int objects;
        int bundles;
        int templates;
        int textures;
        int handles;
        bool operator==(const Census&) const = default;
    };
    // The numbers count live objects overall and not those of one panel, so a leftover of any
    // round shows up in the difference.
    const auto census = [&] {
        const Assets::Counts assets = Assets::Current().LiveCounts();
        return Census{Entity::LiveCount(), assets.bundles, assets.templates, Texture::LiveCount(),
                      manager->State().HandleCount()};
    };
    // These handlers create new Lua functions on each opening and hand them to native code. If a
    // destroyed panel kept hold of them, the handle count would grow with the rounds.
    EXPECT_TRUE(Runs(R"lua(
        BagPanel.Awake = function(panel)
            local behaviour = panel:GetComponent("LuaBehaviour")
            local buy = panel.transform:Find("Buy").gameObject
            behaviour:AddClick(buy, function() end, { n = 1 }, true)
            behaviour:OnBtnDown(buy, function() end)
            behaviour:AddOnEnableHandle(function() end)
        end
        BagPanel.OnDestroy = function() end
        function open() panels:CreatePanel("Bag", 0, 1, function(panel) opened_panel = panel end) end
        function close() SceneObject.Destroy(opened_panel) opened_panel = nil end
    )lua"));
    // The baseline is taken after a pass, so that bundles waiting to be unloaded are not part of
    // it.
    Pass();
    const Census before = census();
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(Runs("open()"));
        // close() sets `opened_panel` to nil, so this wait ends with the panel of the current
        // round and not with that of the round before.
        ASSERT_TRUE(StepUntil([&] { return Runs("assert(opened_panel)"); }));
        EXPECT_TRUE(Runs("close()"));
        Step();
        // A pass follows every 50th round (i = 49, 99, and so on). In between, the panel is
        // reopened while its bundles may still be loaded, so both ways of opening are covered.
        if (i % 50 == 49) Pass();
    }
    Pass();
    // Lua may still hold objects that nothing uses any more; collecting them first keeps them out
    // of the comparison.
    EXPECT_TRUE(Runs("collectgarbage()"));
    EXPECT_EQ(census(), before);
    EXPECT_EQ(log.Take(LogType::Log, "was destroy!"), 1000);
}

}  // namespace
}  // namespace helvon
