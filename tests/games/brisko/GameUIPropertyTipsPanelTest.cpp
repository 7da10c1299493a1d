/*
 * Steps a world's time to check how long the property tip stays up: a number shown while it is
 * visible replaces the text without extending its time.
 */
#include "games/brisko/tips/GameUIPropertyTipsPanel.h"

#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "support/WorldTest.h"

namespace helvon::brisko {
namespace {

class GameUIPropertyTipsPanelTest : public WorldTest {
protected:
    GameUIPropertyTipsPanelTest() {
        tip->box = SceneObject::Create("Box", &tip->GetTransform());
        tip->propertyNumberText = tip->box->AddComponent<Text>();
        tip->box->SetActive(false);
    }

    // A hidden box reads as empty, which keeps it apart from a tip showing "0".
    std::string Shown() const { return tip->box->IsActiveSelf() ? tip->propertyNumberText->GetText() : ""; }

    Ref<GameUIPropertyTipsPanel> tip = Make<GameUIPropertyTipsPanel>("PropertyTips");
};

TEST_F(GameUIPropertyTipsPanelTest, ANewNumberTakesThePlaceOfTheShownOneAndTheTipGoesAtItsFirstTime) {
    tip->ShowPropertyNumber(10);
    StepSeconds(1);
    tip->ShowPropertyNumber(9);
    EXPECT_EQ(Shown(), "9");
    EXPECT_EQ(tip->currentNumber, 9);
    // 1.6 s after the first number but only 0.6 s after the second.
    StepSeconds(0.6);
    EXPECT_EQ(Shown(), "") << "no second timer was started";
    tip->ShowPropertyNumber(0);
    EXPECT_EQ(Shown(), "0");
    StepSeconds(1.6);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace helvon::brisko
