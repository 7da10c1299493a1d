/*
 * Checks how taps reach their handlers on the panels. The first test clicks two buttons bound
 * through SingleGamePanelManager against the game clock, so the order and length of the steps
 * decide which taps count. The second follows one tap from a button below a figure, through
 * AddRoleClcik and OnRoleClickCallBack, to the hub's handler. Both also read the log to check an
 * error path.
 */
#include "engine/ui/controls/Button.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/stage/MainPanelSceneController.h"
#include "support/WorldTest.h"

namespace helvon::DrovicGame {
namespace {

using testing::ElementsAre;

class PanelRegistryTest : public WorldTest {};

TEST_F(PanelRegistryTest, ButtonsShareOneDebounceAndABindingReplacesTheLast) {
    const Ref<Button> first = Make<Button>("First");
    const Ref<Button> second = Make<Button>("Second");
    std::vector<std::string> clicks;
    SingleGamePanelManager::AddClick(&first->GetObject(), [&] { clicks.push_back("first"); });
    SingleGamePanelManager::AddClick(&second->GetObject(), [&] { clicks.push_back("old"); });
    SingleGamePanelManager::AddClick(&second->GetObject(), [&] { clicks.push_back("second"); });

    first->onClick.Invoke();  // Within the first tenth of a second of the game clock.
    StepSeconds(0.2);
    first->onClick.Invoke();
    // The shared window is still open: 0.05 seconds after the tap on the first button a tap on the
    // second is dropped, and 0.15 seconds after it one gets through.
    StepSeconds(0.05);
    second->onClick.Invoke();
    StepSeconds(0.1);
    second->onClick.Invoke();
    EXPECT_THAT(clicks, ElementsAre("first", "second"));

    SingleGamePanelManager::AddClick(&Make<Transform>("Plain")->GetObject(), [] {});
    EXPECT_EQ(log.Take(LogType::Error, "Plain对象并没有Button组件"), 1);
}

TEST_F(PanelRegistryTest, AFiguresOwnButtonRaisesTheHubsClickWithTheTypeItWasBoundWith) {
    const Ref<MainPanelSceneController> hub = Make<MainPanelSceneController>("MainScene");
    std::vector<RoleClickType> clicked;
    hub->onMainSceneRoleClickHandler = [&](Ref<SceneObject>, RoleClickType type) { clicked.push_back(type); };
    const Ref<SceneObject> figure = SceneObject::Create("Shop");
    const Ref<SceneObject> canvas =
        SceneObject::Create("Canvas", &SceneObject::Create("Point", &figure->GetTransform())->GetTransform());
    // The button lies three levels below the figure, under Point and Canvas, and the binding has
    // to find it there.
    const Ref<Button> button = Make<Button>("Button", &canvas->GetTransform());
    MainPanelSceneController::AddRoleClcik(
        figure, [&](Ref<SceneObject> go, const std::vector<Value>& param) { hub->OnRoleClickCallBack(go, param); },
        {Value(static_cast<int>(RoleClickType::Shop))});
    MainPanelSceneController::AddRoleClcik(SceneObject::Create("Bare"), [](auto, const auto&) {}, {});
    StepSeconds(1);  // Past the debounce of the taps before.
    button->onClick.Invoke();
    EXPECT_THAT(clicked, ElementsAre(RoleClickType::Shop));
    EXPECT_EQ(log.Take(LogType::Log, "OnRoleClickCallBack:Shop"), 1);
    // Without a parameter there is no type to pass on, so the hub's handler must not run.
    hub->OnRoleClickCallBack(SceneObject::Create("Stray"), {});
    EXPECT_EQ(clicked.size(), 1U);
    EXPECT_EQ(log.Take(LogType::Error, "OnRoleClickCallBack without a figure's type"), 1);
}

}  // namespace
}  // namespace helvon::DrovicGame
