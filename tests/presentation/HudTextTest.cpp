/*
 * Checks the fight values that pop up as rows of digit sprites, from building a word to pooling it
 * again. The manager turns a string such as "1|2" into an object with one image per part, and the
 * HUD moves and scales it along the curves of its type. Settings and curves are shared by all
 * HUDs, so the tests change them through Shared or from Lua.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "presentation/hud/HUDText.h"
#include "support/LuaTest.h"

namespace helvon {
namespace {

// The name is what a word's parts are matched against, and the different widths let a test tell
// which sprite sized an image.
std::shared_ptr<Sprite> Digit(const char* name, int width) {
    const std::shared_ptr<Sprite> sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(width, 30)));
    sprite->name = name;
    return sprite;
}

class FloatingText : public LuaTest {
protected:
    FloatingText() {
        const Ref<SceneObject> image = SceneObject::Create("Digit");
        image->AddComponent<Image>();
        // Kept among the templates, the image and the word can be copied without showing up in the
        // scene.
        image->MoveToScene(Scenes::Current().Templates());
        const Ref<SceneObject> word = SceneObject::Create("Word", Scenes::Current().Templates());
        // Set up asleep, so that the manager's creation finds its templates.
        const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
        anchor->SetActive(false);
        manager = anchor->AddComponent<FightImageManager>();
        manager->image = image;
        manager->fightWords = word;
        manager->fightSprites = {Digit("1", 20), Digit("2", 24), Digit("minus", 16)};
        hud = anchor->AddComponent<HUDText>();
        hud->mFightImageMgr = manager;
        anchor->SetActive(true);
    }

    Ref<FightImageManager> manager;
    Ref<HUDText> hud;
};

TEST_F(FloatingText, AWordShowsItsSpritesAndItsMissingPartsStayHidden) {
    // The string is split at "|". The unknown "7" keeps its place as a hidden child, so "2" is
    // still the third child, with its sprite's width of 24.
    const Ref<SceneObject> word = manager->GetFightImage("minus|7|2");
    ASSERT_TRUE(word);
    const Transform& row = word->GetTransform();
    ASSERT_GE(row.ChildCount(), 3);
    EXPECT_EQ(row.GetChild(0).GetObject().GetComponent<Image>()->GetSprite()->name, "minus");
    EXPECT_FALSE(row.GetChild(1).GetObject().IsActiveSelf()) << "no sprite named 7";
    EXPECT_EQ(row.GetChild(2).GetRect().width, 24);
    // An empty string gives no object at all.
    EXPECT_FALSE(manager->GetFightImage(""));
}

TEST_F(FloatingText, ValuesRiseInTurnAndGoBackToThePool) {
    // Counted before any value is shown; the same number at the end proves that each word came
    // back to the manager.
    const int words = manager->GetTransform().ChildCount();
    hud->HUDValueEdit("1", 0, 1);
    hud->HUDValueEdit("2", 0, 9);
    hud->HUDValueEdit("1|2", 0, 5);
    ASSERT_EQ(hud->mFontList.size(), 3U);
    // Values asked for in the same frame start 0.1 seconds apart so that they don't cover each
    // other; the third therefore starts 0.2 after the first.
    const float newest = hud->mFontList[2]->movementStart;
    EXPECT_NEAR(newest - hud->mFontList[0]->movementStart, 0.2F, 1e-5);
    EXPECT_NEAR(newest - hud->mFontList[1]->movementStart, 0.1F, 1e-5);
    EXPECT_EQ(hud->mFontList[1]->m_acPathCurve_y_Current.keys.back().value, 200) << "type 9 rises as the default";
    EXPECT_EQ(hud->mFontList[2]->m_acPathCurve_y_Current.keys.back().value, 0) << "type 5 stays";

    StepSeconds(0.1);
    EXPECT_NEAR(hud->mFontList[0]->objHud->GetTransform().LocalScale().x, 5, 0.5F) << "the pop";
    StepSeconds(1.5);
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_EQ(manager->GetTransform().ChildCount(), words) << "the words were pooled, not made anew";
}

TEST_F(FloatingText, WeakDevicesMergeRepeatsAndRunFaster) {
    HUDText::Shared().mIsLowerDevice = true;
    HUDText::Shared().mIsDelete = true;
    hud->HUDValueEdit("1", 0, 1);
    StepSeconds(0.5);
    // With merging on, the same text does not get a second entry; the running one starts over and
    // its time is 0 again.
    hud->HUDValueEdit("1", 0, 1);
    EXPECT_EQ(hud->mFontList.size(), 1U);
    EXPECT_NEAR(hud->mFontList[0]->GetCreateTime(), 0, 1e-5) << "restarted";

    hud->Clear();
    // Merging is turned off so that only the faster run is tested. At a rate of 2 the value is
    // still visible after 0.7 seconds and gone by 0.8.
    HUDText::Shared().mIsDelete = false;
    HUDText::Shared().mIsSpeedUp = true;
    HUDText::Shared().mLowerRate = 2;
    hud->HUDValueEdit("2", 0, 1);
    StepSeconds(0.7);
    EXPECT_TRUE(hud->IsVisible());
    StepSeconds(0.1);
    EXPECT_FALSE(hud->IsVisible());

    // Closing the display makes a request for a new value do nothing.
    HUDText::Shared().mIsClose = true;
    hud->HUDValueEdit("2", 0, 1);
    EXPECT_FALSE(hud->IsVisible());
}

TEST_F(FloatingText, LuaReplacesTheCurvesOfASet) {
    // The script replaces the default scale curve before it asks for the values. Type 9 has no set
    // of its own and takes the flat default, while type 1 keeps its own curve.
    lua.SetGlobal("hud", Box(hud));
    ASSERT_TRUE(Passes(lua, R"lua(
        local buff = HUDText.m_acScaleCurve_BuffValue
        assert(buff.keys.n == 3 and buff:Evaluate(0.2) == 3, "the sets start as the rising one")
        assert(HUDText.m_acPathCurve_y_Stay:Evaluate(1) == 0, "the staying one keeps its height")
        HUDText.m_acScaleCurve_Default = Curve.Linear(0, 1, 1, 1)
        hud:HUDValueEdit("1|2", 0, 9)
        hud:HUDValueEdit("2", 0, 1)
    )lua"));
    StepSeconds(0.3);
    ASSERT_EQ(hud->mFontList.size(), 2U);
    for (const auto& entry : hud->mFontList) {
        const float scale = entry->objHud->GetTransform().LocalScale().x;
        // Entries are told apart by their text: "1|2" was sent with type 9 and stays at 1, "2"
        // with type 1 and stands at 3.
        EXPECT_FLOAT_EQ(scale, entry->content == "1|2" ? 1 : 3) << entry->content;
    }
}

}  // namespace
}  // namespace helvon
