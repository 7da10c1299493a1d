/*
 * Checks that culling switches objects off when their boxes leave the interface camera's view and
 * on again when they return. The culling finds its camera by itself while being made, so the
 * camera must exist first. Objects are then handed over, and a frame run by Step updates their
 * active state. Without a camera the objects stay as they are, and a null object raises an error.
 */
#include "presentation/culling/RenderObjVisible.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class Culling : public WorldTest {
protected:
    Ref<SceneObject> Put(const char* name, Vector3 at) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        return object;
    }
};

TEST_F(Culling, OnlyWhatTheInterfaceCameraSeesIsShown) {
    const Ref<Camera> camera = Make<Camera>("GuiCamera");
    camera->orthographic = true;
    camera->orthographicSize = 640;
    camera->GetTransform().SetPosition({0, 0, -100});
    const Ref<RenderObjVisible> culling = Make<RenderObjVisible>("Culling");
    ASSERT_EQ(culling->Camera.Get(), camera.Get());

    const Ref<SceneObject> first = Put("First", {2000, 0, 0});
    const Ref<SceneObject> inside = Put("Inside", {100, 100, 0});
    const Ref<SceneObject> edge = Put("Edge", {400, 0, 0});
    const Ref<SceneObject> given = Put("Given", {0, 0, 0});
    culling->AddGameObject(first);
    culling->AddGameObject(inside);
    // The object sits at x 400, but the offset of -50 moves its box to x 350. It is this box, not
    // the object's own position, that decides.
    culling->AddGameObject(edge, -50, 0, 20, 20);  // Its box reaches back into the view.
    // The collider is added before the object is handed over, so the 3000 by 3000 box asked for
    // below must not replace its size.
    given->AddComponent<BoxCollider2D>()->size = {5, 5};
    culling->AddGameObject(given, 0, 0, 3000, 3000);
    Step();

    EXPECT_FALSE(first->IsActiveSelf()) << "the first one is culled too";
    EXPECT_TRUE(inside->IsActiveSelf());
    EXPECT_TRUE(edge->IsActiveSelf());
    EXPECT_EQ(given->GetComponent<BoxCollider2D>()->size, (Vector2{5, 5})) << "an existing collider is kept";

    first->GetTransform().SetPosition({0, 0, 0});
    // With an orthographic size of 640, y 100 was in view and y 900 is out of it.
    inside->GetTransform().SetPosition({0, 900, 0});
    Step();
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(inside->IsActiveSelf());

    culling->RemoveGameObject(inside);
    // Back at the centre of the view it would be shown again if it were still tracked; removal
    // leaves the state of the last check.
    inside->GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_FALSE(inside->IsActiveSelf()) << "no longer looked after";
}

TEST_F(Culling, WithoutACameraNothingIsCulled) {
    const Ref<RenderObjVisible> culling = Make<RenderObjVisible>("Culling");
    const Ref<SceneObject> far = Put("Far", {5000, 0, 0});
    culling->AddGameObject(far);
    Step(3);
    EXPECT_TRUE(far->IsActiveSelf());
    EXPECT_THAT(ErrorOf([&] { culling->AddGameObject(nullptr); }), testing::HasSubstr("no object"));
}

}  // namespace
}  // namespace helvon
