/*
 * Steps world time to check that a tip on show is not replaced by a later one, and that the line
 * accepts a new tip once the first has gone.
 */
#include "games/brisko/tips/TipLine.h"

#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "support/WorldTest.h"

namespace helvon::brisko {
namespace {

class TipLineTest : public WorldTest {
protected:
    // Builds by hand the box and text that TipLine works on, hidden at first, so nothing counts as
    // shown.
    TipLineTest() {
        tips->box = SceneObject::Create("Box", &tips->GetTransform());
        tips->nameText = tips->box->AddComponent<Text>();
        tips->box->SetActive(false);
    }

    std::string Shown() const { return tips->box->IsActiveSelf() ? tips->nameText->GetText() : ""; }

    Ref<TipLine> tips = Make<TipLine>("Tips");
};

TEST_F(TipLineTest, ShowsOneTipForItsWholeTimeAndDropsTheOthers) {
    tips->ShowTips("Gift claimed!");
    StepSeconds(1);
    tips->ShowTips("Not within the time limit of activity.");
    EXPECT_EQ(Shown(), "Gift claimed!");
    // 1.6 seconds have now passed since the first tip; the dropped one must neither lengthen its
    // time nor appear afterwards.
    StepSeconds(0.6);
    EXPECT_EQ(Shown(), "");
    tips->ShowTips("Hammer,number reach the limit.");
    EXPECT_EQ(Shown(), "Hammer,number reach the limit.");
}

}  // namespace
}  // namespace helvon::brisko
