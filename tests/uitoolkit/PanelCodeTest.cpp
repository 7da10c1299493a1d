/*
 * Checks the code drafted from a panel's marked controls, whose names start with an underscore.
 * The first fixture builds a small panel, compares the lookups found in it, then runs the drafted
 * Lua script against the same panel. The second takes a C++ component that the build drafted from
 * a real panel, checks its text, and attaches the compiled class to copies of that panel.
 */
#include "app/GeneratePanelCode.h"
#include "engine/core/Files.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "platform/Settings.h"
#include "resources/panels/LuaBehaviour.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/BuiltInGame.h"
#include "support/LuaManagerTest.h"
#include "support/Player.h"
#include "uitoolkit/text/ZuFontConfig.h"
#include "uitoolkit/tools/CreateUICodeAuto.h"
#include "uitoolkit/tools/MarkedControls.h"

namespace helvon {
namespace {

// A shop panel: a marked title, a body whose four marked controls make it a node of its own, a marked row two levels
// down under a box of only three, and a plain object that nothing looks up.
class PanelCodeTest : public LuaManagerTest {
protected:
    PanelCodeTest() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<EventSystem>();
        Add<Text>("_Title", *panel)->SetText("Shop");
        SceneObject& body = *SceneObject::Create("Body", panel->GetTransform());
        Add<Image>("_Icon", body);
        for (const char* name : {"_Buy", "_Sell"}) {
            Add<Image>(name, body);
            // Passing false puts the Button on the object that already has the Image, so one
            // marked name leads to two controls and needs two distinct fields.
            Add<Button>(name, body, false);
        }
        body.Child<Transform>("_Buy").SetAnchoredPosition({-200, 0});
        body.Child<Transform>("_Buy").SetSizeDelta({160, 80});
        Add<Toggle>("_Auto", body)->SetIsOn(true);
        SceneObject& box = *SceneObject::Create("Box", panel->GetTransform());
        SceneObject& shelf = *SceneObject::Create("Shelf", box.GetTransform());
        Add<VerticalLayoutGroup>("_Row", shelf);
        // The space and brackets cannot stand in an identifier. The field becomes _Note_old, while
        // the lookup path keeps the name as it is.
        Add<Text>("_Note (old)", box);
        SceneObject::Create("Plain", panel->GetTransform());
    }

    template <class T>
    static Ref<T> Add(const char* name, SceneObject& parent, bool isNew = true) {
        const Ref<SceneObject> object = isNew ? SceneObject::Create(name, parent.GetTransform()) : parent.Find(name);
        return object->AddComponent<T>();
    }

    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    // A template stands alone, as the generator sees it.
    Ref<SceneObject> panel = SceneObject::Create("ShopPanel");
};

TEST_F(PanelCodeTest, MarkedControlsAreFoundOnceEachThroughTheNodesThatLeadToFourOrMore) {
    std::vector<std::string> lookups;
    for (const UIObjInfo& info : FindMarkedControls(*panel)) {
        // Each entry reads as the node to search from, the path below it, the field name and the
        // type. Body has four marked controls, _Icon, _Buy, _Sell and _Auto, and so gets a lookup
        // of its own from which theirs start. Those under Box are reached by a longer path from
        // the root. Buttons carry a running number, _Buy0 and _Sell1, which keeps them apart from
        // the images of the same name.
        lookups.push_back(info.stRootUIObjName + " " + info.stUIObjPath + " " + info.stFieldName + " " +
                          info.stUIObjType);
    }
    EXPECT_THAT(lookups, testing::UnorderedElementsAre(
                             "transform Body Body Transform", "Body _Icon _Icon Image", "Body _Buy _Buy Image",
                             "Body _Sell _Sell Image", "Body _Buy _Buy0 Button", "Body _Sell _Sell1 Button",
                             "Body _Auto _Auto Toggle", "transform _Title _Title Text",
                             "transform Box/_Note (old) _Note_old Text", "transform Box/Shelf/_Row _Row LayoutGroup"));
}

// The drafted script runs as it stands with the sample game's lookups, and binds the panel that it was drafted from.
TEST_F(PanelCodeTest, TheDraftedLuaScriptBindsItsPanel) {
    const std::string draft = home / "ShopPanel.lua";
    CreateUICodeAuto::CreateAutoClass(enCreateCodeType::LuaScript, draft, *panel, "ShopPanel");
    // The lookups that the draft calls have to be defined before it runs.
    ASSERT_TRUE(Runs(ReadFile(SourceFolder() + "/content/sample/lua/Common/PanelFind.lua")));
    ASSERT_TRUE(Runs(ReadFile(draft)));
    // Set after the draft has run, which would otherwise replace it with its own handler, and
    // before the panel is bound.
    ASSERT_TRUE(Runs("ShopPanel.On_Buy0 = function(go) bought = go.name end"));

    // The panel joins the canvas only now, since a tap needs a canvas and event system above it,
    // while drafting wants the panel on its own.
    panel->GetTransform().SetParent(canvas->GetTransform(), Keep::Local);
    panel->AddComponent<LuaBehaviour>();
    Step();
    Player::Tap("ShopPanel/Body/_Buy");
    StepSeconds(1);
    // is_Auto is true because the fixture switched the toggle on. On_Sell1 was not set by the
    // test, so it shows that the draft brings a handler for each button.
    EXPECT_TRUE(Runs(R"lua(
        assert(ShopPanel._Title.text == "Shop")
        assert(ShopPanel._Icon.name == "_Icon")
        assert(ShopPanel.is_Auto == true)
        assert(ShopPanel._Row.name == "_Row")
        assert(ShopPanel._Note_old.name == "_Note (old)")
        assert(bought == "_Buy")
        assert(type(ShopPanel.On_Sell1) == "function")
    )lua"));

    // An empty path must leave the earlier file usable: it still opens with its region line, at
    // position 0.
    CreateUICodeAuto::CreateAutoClass(enCreateCodeType::LuaScript, "", *panel, "ShopPanel");
    EXPECT_EQ(ReadFile(draft).find("--region ShopPanel.lua"), 0U);
}

class DraftedComponentTest : public WorldTest {};

// The build drafts the component class of the sample's lineup panel and compiles it into these tests.
TEST_F(DraftedComponentTest, CompilesAndFindsEveryMarkedControlOfItsPanel) {
    const std::string draft = ReadFile(BuildFolder() + "/content/LineupPanelDraft.cpp");
    // The fields drop the leading underscore of the control and gain m_, so _Tip becomes m_Tip,
    // and the button's number is kept, as in m_Close0. Safe is a node of its own, held in a local
    // reference.
    for (const char* line : {"class LineupPanel : public Component", "Ref<Text> m_Tip;", "Ref<Button> m_Close0;",
                             "const Transform& Safe = transform.Child<Transform>(\"Safe\");",
                             "m_Moved = transform.Child<Text>(\"_Moved\");", "REFLECT(LineupPanel, Component)"}) {
        EXPECT_NE(draft.find(line), std::string::npos) << line;
    }

    // The text styles of the panel come from an asset of four styles.
    const auto styles = std::make_shared<ZuFontConfig2>();
    styles->m_Configs.resize(4);
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    Settings::Install({});
    AppConst::Current().AuditMode = true;
    // The source ignores the name it is asked for and hands out the same four styles.
    BuiltInGame::Current().SetConfigSource(holder, [styles](const std::string&) { return styles; });
    const Ref<SceneObject> panel = LoadPanelTemplate(BuildFolder() + "/content", "ui/LineupPanel");
    // The class has no header to include, so it is found by name through its registration, and the
    // component is added by type.
    const Type* drafted = Registry::Find("LineupPanel");
    ASSERT_TRUE(drafted);
    EXPECT_TRUE(panel->Instantiate(holder->GetTransform())->AddComponent(*drafted));
    EXPECT_EQ(log.Take(LogType::Exception), 0);

    // A fresh copy of the template, since the first one already carries the component.
    const Ref<SceneObject> changed = panel->Instantiate(holder->GetTransform());
    // Without the underscore the lookup of _Tip finds nothing. That must show up as one logged
    // exception naming the control, not as an error thrown through AddComponent.
    changed->Child("Safe/_Tip").SetName("Tip");
    changed->AddComponent(*drafted);
    EXPECT_EQ(log.Take(LogType::Exception, "_Tip"), 1);
}

}  // namespace
}  // namespace helvon
