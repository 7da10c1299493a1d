#include "engine/ui/controls/Button.h"
#include "games/audit/scene/SingleGamePanelManager.h"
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
    StepSeconds(0.05);
    second->onClick.Invoke();
    StepSeconds(0.1);
    second->onClick.Invoke();
    EXPECT_THAT(clicks, ElementsAre("first", "second"));

    SingleGamePanelManager::AddClick(&Make<Transform>("Plain")->GetObject(), [] {});
    EXPECT_EQ(log.Take(LogType::Error, "Plain对象并没有Button组件"), 1);
}

}  // namespace
}  // namespace helvon::DrovicGame
