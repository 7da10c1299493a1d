/*
 * Exercises the static GameObjectTool helpers, mostly by calling them from C++ and in places
 * through Lua, where scripts use the same functions. The tests build small scene trees and then
 * pin down the edge results a caller can depend on, such as zeros for an unsupported kind, exact
 * path matching and the reading of incomplete text. The movie test has a separate fixture, because
 * playing a file also needs a home folder and installed settings.
 */
#include "resources/script/GameObjectTool.h"

#include "engine/core/Files.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "support/HomeTest.h"
#include "support/LuaTest.h"

namespace helvon {
namespace {

class GameObjectToolTest : public LuaTest {};

TEST_F(GameObjectToolTest, ReadsAndWritesVectorsByKind) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    box->GetTransform().SetSizeDelta({120, 40});
    // The nines are sentinels: an output that GetVector left untouched would still be 9 and fail
    // against the expected zeros.
    float x = 9, y = 9, z = 9, w = 9;
    // Kind 8 reads the size delta, so (120, 40) fills x and y while z and w are cleared. Kinds 12
    // and -1 have nothing to read and must still overwrite all four outputs with 0.
    for (const auto [kind, expected] : {std::pair{8, Vector4{120, 40, 0, 0}}, {12, Vector4{}}, {-1, Vector4{}}}) {
        GameObjectTool::GetVector(box, kind, x, y, z, w);
        EXPECT_EQ((Vector4{x, y, z, w}), expected) << kind;
    }
    // A write with kind 12 has to pass without throwing. The write with kind 6 lands in the local
    // scale, which has three parts, so the fourth number is dropped.
    GameObjectTool::SetVector(box, 12, 5, 5, 5, 5);
    GameObjectTool::SetVector(box, 6, 2, 3, 4, 0);
    EXPECT_EQ(box->GetTransform().LocalScale(), (Vector3{2, 3, 4}));
    // In Lua the four outputs come back as four results instead of through reference parameters.
    EXPECT_TRUE(Passes(lua, R"lua(
        local box = SceneObject.Find("Box")
        GameObjectTool.SetVector(box, TransformOperateType.RTPivot, 0, 1, 0, 0)
        local x, y, z, w = GameObjectTool.GetVector(box, TransformOperateType.RTPivot)
        assert(x == 0 and y == 1 and z == 0 and w == 0)
    )lua"));
}

TEST_F(GameObjectToolTest, FindsChildrenByExactPathsOnly) {
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<SceneObject> top = SceneObject::Create("Top", &panel->GetTransform());
    const Ref<SceneObject> title = SceneObject::Create("Title", &top->GetTransform());
    // The middle object is switched off so that the lookup below also proves that a path leads
    // through inactive objects.
    top->SetActive(false);
    EXPECT_EQ(GameObjectTool::FindChild(panel, "Top/Title"), title);
    // Each path misses for its own reason: "Title" is a grandchild, "top" differs in case, "More"
    // lies below a leaf, and "Top/" ends in an empty step.
    for (const char* path : {"Title", "top/Title", "Top/Title/More", "Top/"})
        EXPECT_FALSE(GameObjectTool::FindChild(panel, path)) << path;
    // The panel has one child, so 1 is the first index past the end. That gives an empty
    // reference, while a negative index throws.
    EXPECT_EQ(GameObjectTool::GetChild(panel, 0), top);
    EXPECT_FALSE(GameObjectTool::GetChild(panel, 1));
    EXPECT_THROW(GameObjectTool::GetChild(panel, -1), Error);
    // Unlike FindChild, ExistChild accepts a part of the name: "op" is found inside "Top".
    EXPECT_EQ(GameObjectTool::ExistChild(panel, "op"), top);
}

TEST_F(GameObjectToolTest, MovesTurnsAndParsesAsTheGameExpects) {
    const Ref<SceneObject> obj = SceneObject::Create("Obj");
    // From height 2 a move of -5 would end at -3; the expected height is 0, so the move stops
    // there.
    obj->GetTransform().SetPosition({0, 2, 0});
    GameObjectTool::Translate(obj, 0, -5, 0);
    EXPECT_EQ(obj->GetTransform().Position(), (Vector3{0, 0, 0}));
    const Ref<SceneObject> target = SceneObject::Create("Target");
    // The target lies 10 along x and 10 along z, which is a turn of 45 degrees about y. Its height
    // of 50 must not add a pitch.
    target->GetTransform().SetPosition({10, 50, 10});
    GameObjectTool::LookAt(obj, target);
    EXPECT_NEAR(obj->GetTransform().EulerAngles().x, 0, 1e-3) << "no tilt";
    EXPECT_NEAR(obj->GetTransform().EulerAngles().y, 45, 1e-3);

    float rX = 0, rZ = 0;
    // The step covers 1 of the 10 units to the target, which fits 5 * 200 / 1000.
    GameObjectTool::CalMovePos(5, 200, 0, 0, 10, 0, rX, rZ);
    EXPECT_EQ((Vector2{rX, rZ}), (Vector2{1, 0}));
    // Start and target coincide, so there is no direction to normalise. The result must be the
    // point itself and not NaN.
    GameObjectTool::CalMovePos(5, 200, 3, 3, 3, 3, rX, rZ);
    EXPECT_EQ((Vector2{rX, rZ}), (Vector2{3, 3}));

    float x = 0, y = 0, z = 0;
    // Two parts are too few and give a zero vector, not (1, 2, 0). With three parts, the
    // unreadable "x" alone becomes 0.
    for (const auto [text, expected] : {std::pair{"1|2", Vector3{}}, {"1.5|x|3", Vector3{1.5F, 0, 3}}}) {
        GameObjectTool::SplitStringToVector(text, x, y, z);
        EXPECT_EQ((Vector3{x, y, z}), expected) << text;
    }
    std::vector<float> values;
    int length = 0;
    // Empty text still counts as one part with the value 0. By the same rule the "|" at the end of
    // "0.2|0.5|" opens a third part, also 0.
    GameObjectTool::SplitTime("", values, length);
    EXPECT_EQ(length, 1);
    EXPECT_THAT(values, testing::ElementsAre(0));
    GameObjectTool::SplitTime("0.2|0.5|", values, length);
    EXPECT_EQ(length, 3);
    EXPECT_THAT(values, testing::ElementsAre(0.2F, 0.5F, 0));

    // The times are 90 seconds apart and the answer is 30, the seconds beyond the whole minute.
    EXPECT_EQ(GameObjectTool::GetIntervel({.hour = 10}, {.hour = 10, .minute = 1, .second = 30}), 30);
    EXPECT_EQ(GameObjectTool::ReplaceString("a-b-c", "-", "+"), "a+b+c");
    EXPECT_FALSE(GameObjectTool::IsGPU("")) << "without a window there is no adapter";
}

TEST_F(GameObjectToolTest, FindsAnEffectInsideAFightModel) {
    const Ref<SceneObject> model = SceneObject::Create("Hero");
    // The nested calls run from the inside out and build the chain root, Bip01, Qua below the
    // model, with the effect as a child of Qua.
    const Ref<SceneObject> qua = SceneObject::Create(
        "Qua", &SceneObject::Create("Bip01", &SceneObject::Create("root", &model->GetTransform())->GetTransform())
                    ->GetTransform());
    SceneObject::Create("Spark", &qua->GetTransform());
    // The wrapper takes over the model's name, and the model itself is moved to (1000, 1000,
    // 1000). The effect search starts from the wrapper, not from the model.
    const Ref<SceneObject> wrapper = GameObjectTool::InstantiateFightModel(model);
    EXPECT_EQ(wrapper->Name(), "Hero");
    EXPECT_EQ(model->GetTransform().Position(), (Vector3{1000, 1000, 1000}));
    EXPECT_TRUE(GameObjectTool::CheckExistEffectInFightRole(wrapper, "Spark"));
    EXPECT_FALSE(GameObjectTool::CheckExistEffectInFightRole(wrapper, "Smoke"));
    EXPECT_FALSE(GameObjectTool::CheckExistEffectInFightRole(nullptr, "Spark"));
}

TEST_F(GameObjectToolTest, SwitchesMasksAndClipsBothWays) {
    const Ref<SceneObject> list = SceneObject::Create("List");
    const Ref<SceneObject> shaped = SceneObject::Create("Shaped", &list->GetTransform());
    shaped->AddComponent<Image>();
    shaped->AddComponent<Mask>();
    const Ref<SceneObject> clipped = SceneObject::Create("Clipped", &list->GetTransform());
    clipped->AddComponent<RectMask2D>();

    // The children start from opposite setups, one with Image and Mask, the other with RectMask2D
    // alone. The loop reads all three components on both, so the call on the parent must add
    // whatever a child lacks.
    GameObjectTool::SetMaskOrRectMask2D(list, false);
    for (const Ref<SceneObject>& holder : {shaped, clipped}) {
        EXPECT_FALSE(holder->GetComponent<Mask>()->IsEnabled()) << holder->Name();
        EXPECT_TRUE(holder->GetComponent<RectMask2D>()->IsEnabled()) << holder->Name();
        EXPECT_FALSE(holder->GetComponent<Image>()->IsEnabled()) << holder->Name();
        EXPECT_FALSE(holder->GetComponent<Image>()->GetRaycastTarget()) << holder->Name();
    }
    // This Mask was added by the call, and it must not draw its own graphic.
    EXPECT_FALSE(clipped->GetComponent<Mask>()->showMaskGraphic);

    GameObjectTool::SetMaskOrRectMask2D(list, true);
    for (const Ref<SceneObject>& holder : {shaped, clipped}) {
        EXPECT_TRUE(holder->GetComponent<Mask>()->IsEnabled()) << holder->Name();
        EXPECT_FALSE(holder->GetComponent<RectMask2D>()->IsEnabled()) << holder->Name();
        EXPECT_TRUE(holder->GetComponent<Image>()->IsEnabled()) << holder->Name();
    }
}

// HomeTest supplies the home folder and the settings; the Lua state is added here for the script
// calls.
class Movies : public HomeTest {
protected:
    LuaState lua;
};

TEST_F(Movies, GoToTheDesktopsPlayerOrNameTheMissingOne) {
    WriteFile(Home("helvon/movies/intro.mp4"), "a movie");
    // `true` is the standard command that exits at once with success, so the test can check the
    // assembled command line in the log without a real player. The words in braces are filled in
    // for each movie.
    settings.moviePlayer = {"true", "--on={background}", "{file}"};
    Settings::Install(settings);
    EXPECT_TRUE(Passes(lua, R"lua(
        GameObjcectTool.PlayMovie("movies/intro.mp4", 1)
        GameObjectTool.PlayMovie("movies/intro.mp4")
        GameObjectTool.PlayMovie("movies/none.mp4")
    )lua"));
    // The argument 1 selects a white background, and leaving it out selects black.
    EXPECT_EQ(log.Take(LogType::Log, "Playing a movie: true --on=white " + Home("helvon/movies/intro.mp4")), 1);
    EXPECT_EQ(log.Take(LogType::Log, "--on=black"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "There is no movie"), 1);

    // A program that cannot be started must end in a logged error. The C++ call below has no
    // guard, so an exception would fail the test.
    settings.moviePlayer = {"no-such-movie-player"};
    Settings::Install(settings);
    GameObjectTool::PlayMovie("movies/intro.mp4");
    EXPECT_EQ(log.Take(LogType::Error, "There is no movie player no-such-movie-player"), 1);
}

}  // namespace
}  // namespace helvon
