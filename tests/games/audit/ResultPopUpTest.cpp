/*
 * Builds the fight result pop-up by hand and checks which part it shows and what its background
 * does. The fixture makes the panels, texts and button that the pop-up expects, a test sets
 * mResult and calls OnShow, and Tap then clicks the background. The order matters, as OnShow reads
 * the result and binds the button.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/audit/panels/fight/FightResultPopPanel.h"
#include "support/WorldTest.h"

namespace helvon::DrovicGame {
namespace {

class ResultPopUpTest : public WorldTest {
protected:
    ResultPopUpTest() {
        pop->WinPanel = SceneObject::Create("Win", &pop->GetTransform());
        name = Make<Text>("DungeonName", &pop->WinPanel->GetTransform());
        diff = Make<Text>("DungeonDiff", &pop->WinPanel->GetTransform());
        pop->WinPanel_DungeonName = &name->GetObject();
        pop->WinPanel_DungeonDiff = &diff->GetObject();
        pop->LosePanel = SceneObject::Create("Lose", &pop->GetTransform());
        bg = Make<Button>("Bg", &pop->GetTransform());
        pop->BgObj = &bg->GetObject();
        pop->mCloseCallback = [this] { ++closed; };
        StepSeconds(0.2);  // Past the debounce that the game's clicks start with.
    }

    void ExpectShown(bool won, const std::string& title, const std::string& difficulty) const {
        EXPECT_EQ(pop->WinPanel->IsActiveSelf(), won);
        EXPECT_EQ(pop->LosePanel->IsActiveSelf(), !won);
        EXPECT_EQ(name->GetText(), title);
        EXPECT_EQ(diff->GetText(), difficulty);
    }

    void Tap() {
        bg->onClick.Invoke();
        // Moves past the debounce, so that a further tap is not swallowed.
        StepSeconds(0.2);
    }

    Ref<FightResultPopPanel> pop = Make<FightResultPopPanel>("FightResultPopPanel");
    Ref<Text> name, diff;
    Ref<Button> bg;
    int closed = 0;
};

TEST_F(ResultPopUpTest, ALostFightShowsOnlyItsPartAndLeavesTheTitlesAsTheyWere) {
    pop->mResult = FightResult{.isPlayerWin = true, .DungeonName = "1-1", .DungeonDiff = "easy"};
    // The win is shown first to fill both titles; the loss then brings other ones, so unchanged
    // texts show that it wrote none.
    pop->OnShow();
    ExpectShown(true, "1-1", "easy");

    pop->mResult = FightResult{.isPlayerWin = false, .DungeonName = "1-2", .DungeonDiff = "hard"};
    pop->OnShow();
    ExpectShown(false, "1-1", "easy");
}

TEST_F(ResultPopUpTest, ATapOnTheBackgroundClosesItAndCallsTheOpenerBack) {
    pop->mResult = FightResult{.isPlayerWin = false};
    pop->OnShow();
    Tap();
    EXPECT_FALSE(pop->GetObject().IsActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(ResultPopUpTest, WithoutAResultItSaysSoAndItsBackgroundStaysUnbound) {
    pop->OnShow();
    EXPECT_EQ(log.Take(LogType::Error, "战斗结果为空"), 1);
    // The debounce has run out by now, so if the tap does nothing, it is because no handler was
    // bound.
    Tap();
    EXPECT_TRUE(pop->GetObject().IsActiveSelf());
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace helvon::DrovicGame
