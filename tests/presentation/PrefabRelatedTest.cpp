/*
 * Checks that GetPrefab makes one copy for each template listed, skips null entries, and puts the
 * copies under the component's own object or under a given parent.
 */
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "presentation/templates/PrefabRelated.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class Templates : public WorldTest {};

TEST_F(Templates, CopiesOfTheListedTemplatesGoToTheOriginOnTheInterfaceLayer) {
    const Ref<SceneObject> star = SceneObject::Create("Star", Scenes::Current().Templates());
    // Position and scale differ from the defaults so that the reset shows in the copies.
    star->GetTransform().SetLocalPosition({5, 5, 5});
    star->GetTransform().SetLocalScale({3, 3, 3});
    SceneObject::Create("Point", star->GetTransform());
    const Ref<PrefabRelated> related = Make<PrefabRelated>("Row");
    related->GetTransform().SetPosition({100, 0, 0});
    // The same template twice must give two copies: duplicates count, the null does not.
    related->ArrPrefab = {star, nullptr, star};

    const std::vector<Ref<SceneObject>> copies = related->GetPrefab();
    ASSERT_EQ(copies.size(), 2U) << "a missing entry gives none";
    for (const Ref<SceneObject>& copy : copies) {
        EXPECT_EQ(copy->GetTransform().Parent().Get(), &related->GetTransform());
        EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3{});
        EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3::One());
        // Looks at the child, because the layer has to reach below the copy's root.
        EXPECT_EQ(copy->GetTransform().GetChild(0).GetObject().Layer(), Layers::kUI);
    }
    EXPECT_EQ(related->GetPrefabWithParent(copies[0]).at(0)->GetTransform().Parent().Get(), &copies[0]->GetTransform());
}

}  // namespace
}  // namespace helvon
