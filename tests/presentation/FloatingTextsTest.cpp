/*
 * Follows floating texts from their creation in the factory through pop, rise and fade until their
 * objects return to the spawn pool. The factory keeps the running texts in mTotalHUD, oldest
 * first, and frames age them there. Pool count and list are checked side by side, because a text
 * can lose its object before its entry leaves the list.
 */
#include "engine/ui/graphics/Text.h"
#include "presentation/hud/HUDTextFactory.h"
#include "support/WorldTest.h"
#include "uitoolkit/text/KeFontColor.h"

namespace helvon {
namespace {

class FloatingTexts : public WorldTest {
protected:
    // The factory member is already made when this body runs. Its prefab must be set before
    // InitFactory, and the template stays inactive so that it is not shown itself.
    FloatingTexts() {
        const Ref<Text> line = Make<Text>("Line");
        line->GetObject().AddComponent<KeFontColor>();
        line->GetObject().SetActive(false);
        factory->mPrefab = &line->GetTransform();
        factory->InitFactory();
    }
    // DEBUG is static and stops new texts; left on, it would make the tests that follow fail.
    ~FloatingTexts() override { HUDTextFactory::DEBUG = false; }

    HUDNewText& Newest() { return factory->mTotalHUD.back(); }
    static float ScaleOf(const HUDNewText& text) { return text.mTransform->LocalScale().x; }
    static float HeightOf(const HUDNewText& text) { return text.mTransform->AnchoredPosition().y; }

    Ref<HUDTextFactory> factory = Make<HUDTextFactory>("Hud");
};

TEST_F(FloatingTexts, ATextPopsRisesFadesAndGoesBackToThePool) {
    factory->Create("+5", KeFontColorType::None);
    const HUDNewText& text = Newest();
    EXPECT_EQ(text.mText->GetText(), "+5");
    EXPECT_EQ(text.mText->GetFontSize(), HUDNewText::mTextSize);
    EXPECT_FLOAT_EQ(ScaleOf(text), 0);
    // The pop lasts half a second: from 0 to twice the size at 0.25, then down to 1, where it
    // stands at 0.55.
    StepSeconds(0.25);
    EXPECT_NEAR(ScaleOf(text), 2, 0.15F) << "twice its size half way through the pop";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(text), 1);
    const float settled = HeightOf(text);
    StepSeconds(1);
    EXPECT_NEAR(HeightOf(text) - settled, 10, 0.5F) << "ten units a second";
    EXPECT_LT(text.mText->GetColor().a, 0.7F);
    EXPECT_GT(text.mText->GetColor().a, 0.4F);
    StepSeconds(1.6);
    EXPECT_EQ(factory->mSpawnPool->SpawnedCount(), 0);
    EXPECT_TRUE(factory->mTotalHUD.empty());
}

TEST_F(FloatingTexts, ANewerTextPushesTheOlderUpAndAgesIt) {
    factory->Create("one", KeFontColorType::None);
    StepSeconds(0.1);
    const float before = HeightOf(Newest());
    factory->Create("two", KeFontColorType::None);
    ASSERT_EQ(factory->mTotalHUD.size(), 2U);
    // The new text lifts the older one by 3 units at once, without a frame.
    EXPECT_NEAR(HeightOf(factory->mTotalHUD.front()) - before, 3, 1e-4);
    // The first text is now 2.75 seconds old. The 0.3 added by the second make it 3.05, past its
    // life of three seconds, while the second is at 2.65.
    StepSeconds(2.65);
    EXPECT_EQ(factory->mTotalHUD.size(), 1U) << "the first ends 0.3 seconds early";
    EXPECT_EQ(factory->mTotalHUD.front().mText->GetText(), "two");
}

TEST_F(FloatingTexts, GoldTextsSkipThePopAndAreGoneInASecond) {
    factory->CreateGoldHUD("+120", KeFontColorType::None);
    const HUDNewText& text = Newest();
    EXPECT_EQ(text.mText->GetFontSize(), 16);
    Step();
    EXPECT_FLOAT_EQ(ScaleOf(text), 1);
    const float start = HeightOf(text);
    StepSeconds(0.5);
    // Gold texts climb at 50 units a second, five times the usual pace.
    EXPECT_NEAR(HeightOf(text) - start, 25, 1.5F);
    StepSeconds(0.6);
    EXPECT_TRUE(factory->mTotalHUD.empty());
}

TEST_F(FloatingTexts, AtMostFiftyObjectsAndNoneWhileDebugging) {
    // All 51 are made in one frame. The pool stops at 50, so the last one takes over the object of
    // the first, whose entry stays in the list without a transform until the next Step. Ending
    // that entry must not give back the object, which now belongs to another text.
    for (int i = 0; i < 51; ++i) factory->Create(std::to_string(i), KeFontColorType::None, 0.5F, 10, 30, 2, 20);
    EXPECT_EQ(factory->mSpawnPool->SpawnedCount(), 50);
    EXPECT_FALSE(factory->mTotalHUD.front().GetTransform()) << "the oldest text gave its object to the newest";
    Step();
    EXPECT_EQ(factory->mTotalHUD.size(), 50U);
    EXPECT_EQ(factory->mSpawnPool->SpawnedCount(), 50) << "the object stays with the newest text";

    HUDTextFactory::DEBUG = true;
    factory->Release();
    Step();
    factory->Create("x", KeFontColorType::None);
    EXPECT_TRUE(factory->mTotalHUD.empty());
    EXPECT_EQ(factory->mSpawnPool->SpawnedCount(), 0);
}

}  // namespace
}  // namespace helvon
