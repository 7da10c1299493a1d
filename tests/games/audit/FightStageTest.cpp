#include "engine/scene/Transform.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/stage/AuditEffect.h"
#include "games/audit/stage/AuditFightRole.h"
#include "games/audit/stage/AuditFlyItem.h"
#include "support/WorldTest.h"

namespace helvon::DrovicGame {
namespace {

// A fight service with its four pools, two fighter models with hit-point boards, a hurt effect and a shot.
class FightStageTest : public WorldTest {
protected:
    FightStageTest() {
        service = Make<SingleGameFightManager>("AuditGameManager");
        Transform& root = service->GetTransform();
        service->rolePool = Make<SpawnPool>("RolePool", &root);
        service->effectPool = Make<SpawnPool>("EffectPool", &root);
        service->flyItemPool = Make<SpawnPool>("FlyItemPool", &root);
        service->uiPool = Make<SpawnPool>("UIPool", &root);

        const Ref<SceneObject> board = Hidden("HeadBoard/FightRoleUIPanel");
        SceneObject::Create("Progress", &SceneObject::Create("Blood", &board->GetTransform())->GetTransform());
        for (const char* name : {"Effect/Hit_WuLi", "Effect/Hit_Shui", "Effect/Ball"}) {
            Hidden(name)->AddComponent<AuditEffect>()->mDelTime = 0.5F;
        }
        service->GetTransform().Find("Effect/Hit_WuLi")->SetLocalPosition({0, 1.5F, 0});
        const Ref<SceneObject> shot = Hidden("FlyItem/WaterBall");
        shot->AddComponent<AuditFlyItem>()->effectPrefab = service->GetTransform().Find("Effect/Ball");
        for (const char* name : {"Roles/Cat", "Roles/Dog"}) {
            const Ref<SceneObject> model = Hidden(name);
            SceneObject::Create("Boold", &SceneObject::Create("root", &model->GetTransform())->GetTransform());
            model->AddComponent<AuditFightRole>();
            service->roleList.push_back(&model->GetTransform());
        }
    }

    // A hidden template below the service's object, with the groups on its path.
    Ref<SceneObject> Hidden(std::string_view path) {
        Ref<Transform> parent = &service->GetTransform();
        std::string_view rest = path;
        Ref<SceneObject> made;
        while (!rest.empty()) {
            const size_t cut = rest.find('/');
            const std::string name(rest.substr(0, cut));
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
            const Ref<Transform> found = parent->Find(name);
            made = found ? Ref<SceneObject>(&found->GetObject()) : SceneObject::Create(name, parent);
            parent = &made->GetTransform();
        }
        made->SetActive(false);
        return made;
    }

    Ref<SingleGameFightManager> service;
};

TEST_F(FightStageTest, RolesComeFromTheirPoolAndAnIdOutsideTheListGivesNothing) {
    const Ref<AuditFightRole> cat = service->CreateRole(0, {1, 0, 2}, {});
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(cat->GetTransform().Position(), (Vector3{1, 0, 2}));
    EXPECT_TRUE(cat->hpBoard);  // Taken from the board pool, below "root/Boold".
    EXPECT_TRUE(cat->hpBoard->GetTransform().IsChildOf(cat->GetObject().FindChild("root/Boold")->GetTransform()));

    for (const int id : {2, 7, -1}) {
        EXPECT_FALSE(service->CreateRole(id, {}, {}));
        EXPECT_EQ(log.Take(LogType::Error, fmt::format("Role Not Exist, Id: {}", id)), 1);
    }
    service->RemoveRole(*cat);
    EXPECT_FALSE(cat->GetObject().IsActiveSelf());
    EXPECT_EQ(service->CreateRole(0, {}, {}), cat);  // Given back instances serve again.
}

TEST_F(FightStageTest, EffectsStandAtTheirTemplatesHeightAndGoBackWhenTheirTimeIsUp) {
    const Ref<AuditEffect> effect =
        service->CreateEffect(*service->GetTransform().Find("Effect/Hit_WuLi"), {2, 0, 3}, {});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{2, 1.5F, 3}));
    StepSeconds(0.3);
    EXPECT_TRUE(effect->GetObject().IsActiveSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(effect->GetObject().IsActiveSelf());
    EXPECT_FALSE(service->effectPool->IsSpawned(&effect->GetTransform()));
}

TEST_F(FightStageTest, EachFightShowsOneBackdropAndOverManyFightsEveryOne) {
    EXPECT_FALSE(service->CreateFightScene());
    std::vector<Ref<SceneObject>> backdrops;
    for (const char* name : {"Meadow", "Snow", "Desert"}) backdrops.push_back(SceneObject::Create(name));
    service->sceneList = backdrops;
    std::set<std::string> seen;
    for (int fight = 0; fight < 40; ++fight) {
        const Ref<SceneObject> shown = service->CreateFightScene();
        ASSERT_TRUE(shown);
        seen.insert(shown->Name());
        EXPECT_EQ(std::ranges::count_if(backdrops, [](const auto& b) { return b->IsActiveSelf(); }), 1);
        EXPECT_TRUE(shown->IsActiveSelf());
    }
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(FightStageTest, AFighterHitBelowZeroEndsAtZeroHiddenWithAnEmptyBarAndIgnoresLaterHits) {
    const Ref<AuditFightRole> leader = service->CreateRole(0, {}, {});
    leader->BossBorn(service->playerTeam, 5);
    EXPECT_TRUE(leader->IsBoss());
    service->RemoveRole(*leader);
    const Ref<AuditFightRole> pet = service->CreateRole(0, {}, {});
    ASSERT_EQ(pet, leader);
    pet->Born(service->playerTeam, 10, false);
    EXPECT_FALSE(pet->IsBoss());  // A model that led once is a plain pet when born as one.
    ASSERT_TRUE(pet->playerHpBoard);
    EXPECT_EQ(pet->playerHpBoard->LocalScale().x, 1);

    pet->Damage(4, MyDamageType::physics);
    EXPECT_EQ(pet->currentHp, 6);
    EXPECT_FLOAT_EQ(pet->playerHpBoard->LocalScale().x, 0.6F);
    pet->Damage(15, MyDamageType::physics);
    EXPECT_EQ(pet->currentHp, 0);
    EXPECT_EQ(pet->playerHpBoard->LocalScale().x, 0);
    Step();
    EXPECT_FALSE(pet->GetObject().IsActiveSelf());
    pet->Damage(3, MyDamageType::magic);
    EXPECT_EQ(pet->currentHp, 0);
    EXPECT_EQ(service->effectPool->SpawnedCount(), 2);  // One hurt effect for each hit that counted.
}

TEST_F(FightStageTest, AShotHitsNearItsTargetUnlessItsShooterDiedAndEndsEitherWay) {
    const Ref<AuditFightRole> archer = service->CreateRole(0, {0, 0, 0}, {});
    const Ref<AuditFightRole> target = service->CreateRole(1, {0, 0, 40}, {});
    archer->Born(service->playerTeam, 10, true);
    target->Born(service->enemyTeam, 100, false);
    int ended = 0;
    archer->Attack(target, 30, [&] { ++ended; });
    EXPECT_TRUE(StepUntil([&] { return ended == 1; }, 3));
    EXPECT_EQ(target->currentHp, 70);

    archer->Attack(target, 30, [&] { ++ended; });
    StepSeconds(0.6);  // The shot is on its way.
    ASSERT_EQ(service->flyItemPool->SpawnedCount(), 1);
    archer->Damage(10, MyDamageType::physics);
    EXPECT_TRUE(StepUntil([&] { return ended == 2; }, 3));
    EXPECT_EQ(target->currentHp, 70);
    EXPECT_EQ(service->flyItemPool->SpawnedCount(), 0);
}

}  // namespace
}  // namespace helvon::DrovicGame
