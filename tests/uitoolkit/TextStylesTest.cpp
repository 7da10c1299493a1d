/*
 * Draws a single letter under text effects and style components and checks what comes out: the
 * number of mesh copies, the vertex colours and the pixels of the shot. The fixture puts one label
 * on the screen, a test adds effects or a style to it, and the mesh or the picture is read
 * afterwards. The rest edits a style list without any scene, and drives the styles and their asset
 * from Lua. The style numbers and their looks belong to the components, so the expected colours
 * and counts here have to change along with them.
 */
#include "engine/render/Color32.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Settings.h"
#include "shell/config/AppConst.h"
#include "shell/sdk/BuiltInGame.h"
#include "support/DrawingTest.h"
#include "support/LuaTest.h"
#include "uitoolkit/effects/CustomStencil.h"
#include "uitoolkit/effects/Outlines.h"
#include "uitoolkit/text/KeFontColor.h"
#include "uitoolkit/text/KeFontColor2.h"
#include "uitoolkit/text/ZuFontConfig.h"

namespace helvon {
namespace {

class TextStylesTest : public DrawingTest {
protected:
    TextStylesTest() {
        // One letter makes one quad. Copies() relies on that: it divides the vertex count by the
        // vertices of one quad, so a longer text would count its letters as copies.
        text->SetText("H");
        text->SetFontSize(150);
    }

    int Copies() const { return Count(text->GetMesh()) / static_cast<int>(kVerticesPerQuad); }

    Ref<Text> text = Put<Text>({0, 0, 200, 200});
    // A reference into the object of text, so text has to stay declared above it.
    SceneObject& label = text->GetObject();
};

TEST_F(TextStylesTest, EachStyleReplacesTheOneBefore) {
    label.AddComponent<BetterOutline>();
    const auto style = label.AddComponent<KeFontColor>();
    // The expected counts never rise from one style to the next. An effect that an earlier style
    // left switched on would add its copies and break a later count.
    for (const auto& [number, copies] : {std::pair{33, 25}, {24, 10}, {8, 5}, {2, 1}, {46, 1}}) {
        style->SetType(static_cast<KeFontColorType>(number));
        EXPECT_EQ(Copies(), copies) << number;
    }
    EXPECT_EQ(text->GetMesh().back().color, (Color32{66, 190, 60, 255}));
    // The clone carries two outlines. A style that made its effects anew on a copied label would
    // show here as a higher count.
    EXPECT_EQ(label.Instantiate()->GetComponents<Outline>().size(), 2U);
}

TEST_F(TextStylesTest, AGradientCountsFromTheOriginKeepsAlphaAndSurvivesFlatBounds) {
    const auto gradient = label.AddComponent<GradientColor>();
    gradient->direction = Gradient::DIRECTION::Vertical;
    const Color32 half{255, 255, 255, 128};
    // The heights are 10 and 40, so the lower vertex stands at 10 / 40 = 0.25 of the way and gets
    // 255 * 0.25 = 64. Counted from the lowest vertex instead of from the origin, it would stand
    // at 0 and turn black. The alpha of 128 has to come through unchanged.
    Vertices vertices{{{0, 10}, half}, {{0, 40}, half}};
    gradient->ModifyMesh(vertices);
    EXPECT_EQ(vertices[0].color, (Color32{64, 64, 64, 128}));
    EXPECT_EQ(vertices[1].color, half);

    gradient->direction = Gradient::DIRECTION::Horizontal;
    // Both vertices have x = 0, so the bounds have no width to divide by. The gradient still has
    // to give a definite end colour. The second vertex is the one to check because the vertical
    // pass left it white.
    gradient->ModifyMesh(vertices);
    EXPECT_EQ(vertices[1].color, (Color32{255, 0, 0, 128}));
}

TEST_F(TextStylesTest, ACircleOutlineHasRingsOfFourAndSix) {
    label.AddComponent<CircleOutline>()->SetEffectDistance({10, 10});
    // Four copies on the inner ring, six on the outer one and the letter itself make 11. The
    // letter is the last quad, copy 10, and so the point from which offsets are measured.
    ASSERT_EQ(Copies(), 11);
    const Vertices& mesh = text->GetMesh();
    const auto offsetOf = [&](size_t copy) {
        return mesh[copy * kVerticesPerQuad].position - mesh[10 * kVerticesPerQuad].position;
    };
    // The inner ring has half the distance, 5, and starts at 45 degrees: 5 * 0.7071 = 3.5355 on
    // both axes. The outer ring starts with copy 4 at the full distance, straight to the right.
    EXPECT_LT(Distance(offsetOf(0), Vector3{3.5355F, 3.5355F}), 0.01);
    EXPECT_LT(Distance(offsetOf(4), Vector3{10, 0}), 0.01);
}

TEST_F(TextStylesTest, FancyTextShadesTheLetterAndLeavesItsOutlinePlain) {
    text->SetColor({1, 0, 0});
    text->SetMaterial(std::make_shared<Material>("Text Effects/Fancy Text"));
    const auto outline = label.AddComponent<BetterOutline2>();
    outline->SetEffectColor({0, 1, 0});
    outline->SetEffectDistance({5, 5});
    Shoot();
    // The outline must keep its exact green, while the material changes the letter's red so much
    // that hardly a pixel of the plain colour is left.
    EXPECT_GT(CountPixels(kGreen), 1000);
    EXPECT_LT(CountPixels(kRed), 10);
}

TEST_F(TextStylesTest, AStencilCutsADiscAndCoversTheSectorsThatAreOff) {
    PutImage({300, 300, 200, 200}, kRed)->GetObject().AddComponent<CustomStencil>()->SetStencilOnByCount(1);
    Shoot();
    // The image spans 300 to 500 on both axes, so its middle is (400, 400). The first two points
    // mirror each other across x = 400: one lies in the sector that is on, the other under the
    // dark cover. The corner point is about 134 from the middle, outside a disc of radius 100, and
    // shows the background.
    EXPECT_EQ(Pixel(430, 450), kRed);
    EXPECT_TRUE(IsNear(Pixel(370, 450), {89, 0, 0, 255}));
    EXPECT_EQ(Pixel(495, 495), kBlack);
}

TEST_F(TextStylesTest, StylesFromTheAssetApplyAllFourColoursAndRefuseAWrongIndex) {
    const auto config = std::make_shared<ZuFontConfig2>();
    const Color red{1, 0, 0};
    config->m_Configs = {
        {.m_FontColor = red},
        {.m_GradientColor = {red, red, red, red}, .m_HasGradient = true, .m_GradientDir = Gradient::DIRECTION::Both}};
    Settings::Install({});
    AppConst::Current().AuditMode = true;
    // The source ignores the name it is asked for and hands out the same two styles.
    BuiltInGame::Current().SetConfigSource(canvas, [config](const std::string&) { return config; });

    const auto style = label.AddComponent<KeFontColor2>();
    style->SetType(1);
    EXPECT_EQ(text->GetColor(), Color::White());
    EXPECT_EQ(label.RequireComponent<GradientColor2>().colorTop, red);
    EXPECT_EQ(label.RequireComponent<GradientColor2>().colorRight, red);
    style->SetTypeOnLua(2);
    EXPECT_EQ(text->GetColor(), red);
    EXPECT_THAT(ErrorOf([&] { style->SetType(-1); }), testing::HasSubstr("text style -1 of 2"));
}

TEST(FontStyleListTest, EditingKeepsEachIdAtItsPlaceAndRefusesAPlaceOutside) {
    ZuFontConfig2 config;
    config.AddFontStyle(ZuFontStyle2{.m_Name = "gold", .m_ID = 7});
    config.AddFontStyle();
    // The list is now unnamed, gold, unnamed. Removing place 0 leaves gold first with ID 0, so
    // neither the 7 it came with nor its place in between survives.
    config.InsertFontStyle(0);
    EXPECT_EQ(config[0].m_Name, "待使用");
    EXPECT_EQ(config[1].m_Name, "gold");
    config.RemoveFontStyle(0);
    EXPECT_EQ(config[0].m_Name, "gold");
    for (int id = 0; id < 2; ++id) EXPECT_EQ(config[id].m_ID, id);

    EXPECT_THAT(ErrorOf([&] { config[2]; }), testing::HasSubstr("no place 2 among 2"));
    EXPECT_THAT(ErrorOf([&] { config.RemoveFontStyle(-1); }), testing::HasSubstr("no place -1"));
    // Two entries offer three places to insert at, 0 to 2, where 2 is the end. Reading and
    // removing know only the places 0 and 1.
    EXPECT_THAT(ErrorOf([&] { config.InsertFontStyle(3); }), testing::HasSubstr("no place 3 among 3"));
    EXPECT_EQ(Count(config.m_Configs), 2);
}

class TextStylesLua : public LuaTest {};

TEST_F(TextStylesLua, LuaSetsEachLookByNumbersAndANumberThatIsNoStyleKeepsTheColour) {
    const Ref<SceneObject> label = SceneObject::Create("Label");
    const Ref<Text> text = label->AddComponent<Text>();
    label->AddComponent<KeFontColor>();
    // Each script is a chunk of its own, so the lookup of the style is put in front of it every
    // time.
    const auto run = [&](const char* script) {
        return Passes(lua,
                      fmt::format("local style = SceneObject.Find('Label'):GetComponent('KeFontColor') {}", script));
    };
    ASSERT_TRUE(run("style:SetTypeOnLua(2) style:SetTypeOnLua(50)"));
    EXPECT_EQ(Color32::From(text->GetColor()), (Color32{66, 190, 60, 255})) << "the plain text keeps its colour";
    EXPECT_FALSE(label->GetComponent<GradientColor>()->IsEnabled());

    // Lua gives colours as numbers from 0 to 255. The shadow's alpha of 40 and its distance of (1,
    // -1) are not passed in; the method supplies them.
    ASSERT_TRUE(run("style:SetShadowColor(28, 25, 25) style:SetLRGradientColor(255, 0, 0, 0, 0, 255)"));
    const Ref<Shadow> shadow = label->GetComponents<Shadow>().back();
    EXPECT_TRUE(shadow->IsEnabled());
    EXPECT_EQ(Color32::From(shadow->GetEffectColor()), (Color32{28, 25, 25, 40}));
    EXPECT_EQ(shadow->GetEffectDistance(), (Vector2{1, -1}));

    // A style with a gradient sets its top and bottom and leaves the sides that Lua gave.
    ASSERT_TRUE(run("style:SetTypeOnLua(21)"));
    const Ref<GradientColor> gradient = label->GetComponent<GradientColor>();
    EXPECT_TRUE(gradient->IsEnabled());
    EXPECT_EQ(Color32::From(gradient->colorTop), (Color32{254, 248, 71, 255}));
    EXPECT_EQ(gradient->colorLeft, (Color{1, 0, 0}));
    EXPECT_EQ(gradient->colorRight, (Color{0, 0, 1}));
    EXPECT_FALSE(shadow->IsEnabled());
}

TEST_F(TextStylesLua, LuaReadsAndReplacesTheStylesOfAnAssetByTheirShortNames) {
    const auto config = std::make_shared<ZuFontConfig2>();
    config->m_Configs = {{.m_Name = "gold", .m_HasOutline = true, .m_OutlineEffectDistance = {2, 3}}};
    lua.SetGlobal("config", Box(std::static_pointer_cast<Asset>(config)));
    // Reading Configs gives copies. After the first copy is renamed to ember, a second read of the
    // asset still finds gold, so the assignment at the end writes two entries, ember and gold.
    // Places count from 1 in Lua, while the ID of the first style is 0.
    EXPECT_TRUE(Passes(lua, R"lua(
        local styles = config.Configs
        local gold = styles[1]
        assert(styles.n == 1 and gold.Name == "gold" and gold.ID == 0 and gold.HasOutline and not gold.HasGradient)
        assert(gold.OutlineEffectDistance.x == 2 and gold.GradientColor2[1].r == 1)
        gold.Name, gold.GradientDir = "ember", Gradient.DIRECTION.Horizontal
        config.Configs = { gold, config.Configs[1] }
    )lua"));
    ASSERT_EQ(Count(config->m_Configs), 2);
    EXPECT_EQ(config->m_Configs[0].m_Name, "ember");
    EXPECT_EQ(config->m_Configs[0].m_GradientDir, Gradient::DIRECTION::Horizontal);
    EXPECT_EQ(config->m_Configs[1].m_Name, "gold");
}

}  // namespace
}  // namespace helvon
