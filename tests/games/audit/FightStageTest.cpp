/*
 * Plays fights with models in a scene and steps the engine's time to watch them. The first fixture
 * builds a fight service whose templates are hidden objects below it; roles, boards, effects and
 * shots are taken from four pools and given back to them. Its tests drive single fighters by hand
 * through their public state. The second fixture adds a turn-based and a real-time fight to the
 * same object and lets them run whole fights. There the models must end where the plain rules do,
 * and the results must reach the player's record.
 */
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "games/audit/scene/SingleGameFightManager.h"
#include "games/audit/stage/AuditEffect.h"
#include "games/audit/stage/AuditFightRole.h"
#include "games/audit/stage/AuditFlyItem.h"
#include "games/audit/stage/AuditRTFight.h"
#include "games/audit/stage/AuditTBFight.h"
#include "support/AuditGameTest.h"

namespace helvon::DrovicGame {
namespace {

// A fight service with its four pools, fighter models with hit-point boards (the small tables' pets and enemy
// leader, and the player's character), hurt effects and a shot.
class FightStageTest : public AuditGameTest {
protected:
    FightStageTest() {
        service = Make<SingleGameFightManager>("AuditGameManager");
        // The pools and the templates hang below the service's own object, so paths such as
        // "Effect/Ball" are looked up from this root.
        Transform& root = service->GetTransform();
        service->rolePool = Make<SpawnPool>("RolePool", &root);
        service->effectPool = Make<SpawnPool>("EffectPool", &root);
        service->flyItemPool = Make<SpawnPool>("FlyItemPool", &root);
        service->uiPool = Make<SpawnPool>("UIPool", &root);

        const Ref<SceneObject> board = Hidden("HeadBoard/FightRoleUIPanel");
        // The inner call runs first, so the board gets a "Blood" child with "Progress" inside it.
        SceneObject::Create("Progress", &SceneObject::Create("Blood", &board->GetTransform())->GetTransform());
        for (const char* name : {"Effect/Hit_WuLi", "Effect/Hit_Shui", "Effect/Ball"}) {
            // Half a second of life. The effect test looks at 0.3 and 0.7 seconds, on both sides
            // of this value.
            Hidden(name)->AddComponent<AuditEffect>()->mDelTime = 0.5F;
        }
        // The height belongs to the template, not to the caller: an effect asked for at height 0
        // is expected at 1.5.
        service->GetTransform().Find("Effect/Hit_WuLi")->SetLocalPosition({0, 1.5F, 0});
        const Ref<SceneObject> shot = Hidden("FlyItem/WaterBall");
        shot->AddComponent<AuditFlyItem>()->effectPrefab = service->GetTransform().Find("Effect/Ball");
        // A model's id is its index in roleList, so they are added in order from 0. The loop
        // includes kHeroModel + 1, which makes kHeroModel + 2 the first id outside the list.
        for (int id = 0; id <= FightStage::kHeroModel + 1; ++id) {
            const Ref<SceneObject> model = Hidden("Roles/Model" + std::to_string(id));
            // The hit-point board of a role made from this model is expected below "root/Boold",
            // so both levels have to exist with these names.
            SceneObject::Create("Boold", &SceneObject::Create("root", &model->GetTransform())->GetTransform());
            model->AddComponent<AuditFightRole>();
            service->roleList.push_back(&model->GetTransform());
        }
    }

    // A hidden template below the service's object, with the groups on its path.
    Ref<SceneObject> Hidden(std::string_view path) {
        // Walks the path one name at a time and reuses what is there: "Effect/Hit_Shui" finds the
        // "Effect" group that "Effect/Hit_WuLi" made. The path must not be empty, or there would
        // be no object to hide at the end.
        Ref<Transform> parent = &service->GetTransform();
        std::string_view rest = path;
        Ref<SceneObject> made;
        while (!rest.empty()) {
            const size_t cut = rest.find('/');
            const std::string name(rest.substr(0, cut));
            // At the last name there is no slash left; the rest becomes empty and ends the loop.
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
            const Ref<Transform> found = parent->Find(name);
            made = found ? Ref<SceneObject>(&found->GetObject()) : SceneObject::Create(name, parent);
            parent = &made->GetTransform();
        }
        // Just the last object is switched off. The groups above it stay active.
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

    // The first id past the end, one far past it and a negative one. Each gives no role and logs
    // one error, which is taken out of the log here.
    for (const int id : {FightStage::kHeroModel + 2, 70, -1}) {
        EXPECT_FALSE(service->CreateRole(id, {}, {}));
        EXPECT_EQ(log.Take(LogType::Error, fmt::format("Role Not Exist, Id: {}", id)), 1);
    }
    service->RemoveRole(*cat);
    EXPECT_FALSE(cat->GetObject().IsActiveSelf());
    // The pool hands out the same object again, so a role carries over whatever its last user left
    // in it. Born has to reset that state, as a later test checks.
    EXPECT_EQ(service->CreateRole(0, {}, {}), cat);  // Given back instances serve again.
}

TEST_F(FightStageTest, EffectsStandAtTheirTemplatesHeightAndGoBackWhenTheirTimeIsUp) {
    const Ref<AuditEffect> effect =
        service->CreateEffect(*service->GetTransform().Find("Effect/Hit_WuLi"), {2, 0, 3}, {});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{2, 1.5F, 3}));
    // The effect lives 0.5 seconds: it still shows at 0.3 and is back in its pool at 0.7.
    StepSeconds(0.3);
    EXPECT_TRUE(effect->GetObject().IsActiveSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(effect->GetObject().IsActiveSelf());
    EXPECT_FALSE(service->effectPool->IsSpawned(&effect->GetTransform()));
}

TEST_F(FightStageTest, EachFightShowsOneBackdropAndOverManyFightsEveryOne) {
    // The service has no backdrops yet, and that must give nothing rather than fail.
    EXPECT_FALSE(service->CreateFightScene());
    std::vector<Ref<SceneObject>> backdrops;
    for (const char* name : {"Meadow", "Snow", "Desert"}) backdrops.push_back(SceneObject::Create(name));
    service->sceneList = backdrops;
    std::set<std::string> seen;
    // The choice varies from fight to fight. With even, independent picks, 40 fights miss one of
    // three backdrops with a chance of about 3 × (2/3)^40, less than one in three million.
    for (int fight = 0; fight < 40; ++fight) {
        const Ref<SceneObject> shown = service->CreateFightScene();
        ASSERT_TRUE(shown);
        seen.insert(shown->Name());
        // Exactly one active backdrop means that the one from the fight before was switched off.
        EXPECT_EQ(std::ranges::count_if(backdrops, [](const auto& b) { return b->IsActiveSelf(); }), 1);
        EXPECT_TRUE(shown->IsActiveSelf());
    }
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(FightStageTest, AFighterHitBelowZeroEndsAtZeroHiddenWithAnEmptyBarAndIgnoresLaterHits) {
    const Ref<AuditFightRole> leader = service->CreateRole(0, {}, {});
    // The role leads first and is then given back, so that the plain pet below gets an object with
    // a leader's past. The check that both are the same object makes sure of it.
    leader->BossBorn(service->playerTeam, 5);
    EXPECT_TRUE(leader->IsBoss());
    service->RemoveRole(*leader);
    const Ref<AuditFightRole> pet = service->CreateRole(0, {}, {});
    ASSERT_EQ(pet, leader);
    pet->hpBoard->SetActive(false);  // As the hub's figures stand.
    // After the team come the hit points and the attack; the last two values say whether it shoots
    // and how far it reaches. Born must also switch the hidden board back on.
    pet->Born(service->playerTeam, 10, 4, 0, 0, false, 2);
    EXPECT_FALSE(pet->IsBoss());  // A model that led once is a plain pet when born as one.
    EXPECT_TRUE(pet->hpBoard->IsActiveSelf());
    ASSERT_TRUE(pet->playerHpBoard);
    EXPECT_EQ(pet->playerHpBoard->LocalScale().x, 1);

    // 10 - 4 leaves 6, and the bar shrinks to 6 / 10 = 0.6 of its width.
    pet->Damage(4, MyDamageType::physics);
    EXPECT_EQ(pet->currentHp, 6);
    EXPECT_FLOAT_EQ(pet->playerHpBoard->LocalScale().x, 0.6F);
    // 6 - 15 would be -9. Both the hit points and the bar have to stop at 0, since a negative
    // scale would turn the bar over.
    pet->Damage(15, MyDamageType::physics);
    EXPECT_EQ(pet->currentHp, 0);
    EXPECT_EQ(pet->playerHpBoard->LocalScale().x, 0);
    // The model is hidden by the next step.
    Step();
    EXPECT_FALSE(pet->GetObject().IsActiveSelf());
    pet->Damage(3, MyDamageType::magic);
    EXPECT_EQ(pet->currentHp, 0);
    // One step is far less than the effects' half second, so both are still out and can be
    // counted. A third would mean that the blow to the dead fighter had counted.
    EXPECT_EQ(service->effectPool->SpawnedCount(), 2);  // One hurt effect for each hit that counted.
}

TEST_F(FightStageTest, AnArchersTurnEndsWhenItsShotStopsAndAShotWhoseShooterDiedHitsNothing) {
    const Ref<AuditFightRole> archer = service->CreateRole(0, {0, 0, 0}, {});
    const Ref<AuditFightRole> target = service->CreateRole(1, {0, 0, 40}, {});
    // The target stands 40 away and the archer's reach is 20, yet it attacks from where it is: its
    // turn starts in the Attack state, without an approach.
    archer->Born(service->playerTeam, 10, 30, 0, 0, true, 20);
    target->Born(service->enemyTeam, 100, 5, 0, 0, false, 2);
    int ended = 0;
    // Sets by hand what the archer needs for one turn. It is used twice, and ended counts the
    // turns over both.
    const auto give_turn = [&] {
        archer->attackCallback = [&] { ++ended; };
        archer->target = target;
        archer->inTurn = archer->tbCanAttack = true;
        archer->tbState = AuditFightRole::TBRoleState::Attack;
    };
    give_turn();
    EXPECT_TRUE(StepUntil([&] { return ended == 1; }, 3));
    // One shot of 30 takes the target from 100 to 70.
    EXPECT_EQ(target->currentHp, 70);
    EXPECT_EQ(archer->GetTransform().Position(), (Vector3{0, 0, 0}));  // It shoots from home.
    EXPECT_FALSE(archer->inTurn);

    give_turn();
    // Long enough for the shot to be fired and too short for it to land. The fatal check below
    // makes sure of that, as the rest of the test needs a shot in the air.
    StepSeconds(0.6);  // The shot is on its way.
    ASSERT_EQ(service->flyItemPool->SpawnedCount(), 1);
    // Ten points are all the archer has, so it dies with its shot under way. The fight waits for
    // the callback, so a turn that didn't end here would block it for good.
    archer->Damage(10, MyDamageType::physics);
    EXPECT_TRUE(StepUntil([&] { return ended == 2; }, 3));  // The turn still ends.
    // Still 70 from the first turn: the second shot did no harm, and it went back to its pool.
    EXPECT_EQ(target->currentHp, 70);
    EXPECT_EQ(service->flyItemPool->SpawnedCount(), 0);
}

TEST_F(FightStageTest, AMeleeTurnRunsToTheTargetStrikesHalfASecondInAndRunsHomeASecondIn) {
    // The two stand 40 apart along z. With a reach of 2 the pet should stop near 20 - 2 = 18; the
    // tolerance allows for movement in whole steps.
    const Ref<AuditFightRole> pet = service->CreateRole(0, {0, 0, -20}, {});
    const Ref<AuditFightRole> target = service->CreateRole(1, {0, 0, 20}, {});
    pet->Born(service->playerTeam, 10, 7, 0, 0, false, 2);
    target->Born(service->enemyTeam, 100, 5, 0, 0, false, 2);
    bool ended = false;
    pet->attackCallback = [&] { ended = true; };
    pet->target = target;
    pet->inTurn = pet->tbCanAttack = true;
    pet->tbState = AuditFightRole::TBRoleState::CloseTarget;
    ASSERT_TRUE(StepUntil([&] { return pet->tbState == AuditFightRole::TBRoleState::Attack; }, 2));
    EXPECT_NEAR(pet->GetTransform().Position().z, 18, 0.6);  // Its reach short of the target.
    // One step lets the attack begin before its start time is read.
    Step();
    const float started = Time::GameTime();
    ASSERT_TRUE(StepUntil([&] { return target->currentHp < 100; }, 2));
    EXPECT_NEAR(Time::GameTime() - started, pet->attackDelay, 0.05);
    EXPECT_EQ(target->currentHp, 93);
    // The pet may have stopped as low as 17.4, so a position below 17 means that it has left for
    // home.
    ASSERT_TRUE(StepUntil([&] { return pet->GetTransform().Position().z < 17; }, 2));
    EXPECT_NEAR(Time::GameTime() - started, pet->attackDuration, 0.05);
    EXPECT_TRUE(StepUntil([&] { return ended; }, 2));
    // The way back must end exactly at the starting place, or a pet would drift a little with
    // every turn.
    EXPECT_EQ(pet->GetTransform().Position(), (Vector3{0, 0, -20}));
    EXPECT_EQ(target->currentHp, 93);  // One blow a turn.
}

// The fights on the service's object, booking in a new role's record.
class FightsOnTheServiceTest : public FightStageTest {
protected:
    // Both fights get the fixture's own store, so what they book can be read through Player() and
    // SavedRecord().
    FightsOnTheServiceTest() {
        NewRole();
        turns = service->GetObject().AddComponent<AuditTBFight>();
        realTime = service->GetObject().AddComponent<AuditRTFight>();
        turns->UseStore(&Store());
        realTime->UseStore(&Store());
    }

    // Replaces the whole pet list with pets that are in the lineup. A card may be named more than
    // once and then gives separate pets, as {0, 0, 2} does.
    void Lineup(std::vector<int> cards, int level) {
        Player().petList.clear();
        for (const int card : cards) Player().petList.push_back({.cardid = card, .level = level, .isGoFight = true});
    }

    Ref<AuditTBFight> turns;
    Ref<AuditRTFight> realTime;
};

TEST_F(FightsOnTheServiceTest, ATowerFightPlayedByTheModelsEndsAsItsRulesSayAndIsBooked) {
    // The second pass replays the round the first one lost, so its record must change from not
    // cleared to cleared.
    for (const int level : {1, 12}) {  // Lost, then won.
        Lineup(level == 1 ? std::vector<int>{0} : std::vector<int>{0, 1, 2}, level);
        const int tries = Player().PlayerIntAttr_PlateauChallengeCount;
        // Declared before the subscription that writes to it, so it is destroyed after it.
        std::vector<FightRoleHPChangedArgs> sums;
        const Subscription listening =
            AuditTBFight::onRoleHPChanged.Subscribe([&](const FightRoleHPChangedArgs& args) { sums.push_back(args); });
        std::optional<bool> won;
        turns->StartOneFightTowerWar(1, 3, 0, 1, [&](const FightEndArgs& end) { won = end.isPlayerWin; });
        // A copy, taken before time moves. PlayOut fights it to its end at once, while the models
        // need many steps to play the same fight from the same start.
        TurnFight expected = turns->Rules();
        const bool expectedWin = expected.PlayOut();
        ASSERT_GE(sums.size(), 2U);
        // Both sides report full hit points at the start, the player's first.
        EXPECT_TRUE(sums[0].isPlayer && sums[0].HP == sums[0].MaxHP);
        EXPECT_TRUE(!sums[1].isPlayer && sums[1].HP == sums[1].MaxHP);

        ASSERT_TRUE(StepUntil([&] { return won.has_value(); }, 300)) << "level " << level;
        EXPECT_EQ(*won, expectedWin) << "level " << level;
        EXPECT_EQ(*won, level == 12);
        // The winner alone could agree by luck; equal hit points for each pet show that turns,
        // targets and damage were the same.
        for (size_t i = 0; i < expected.playerPetRoles.size(); ++i) {
            EXPECT_EQ(turns->Rules().playerPetRoles[i].currentHp, expected.playerPetRoles[i].currentHp);
        }
        for (size_t i = 0; i < expected.enemyPetRoles.size(); ++i) {
            EXPECT_EQ(turns->Rules().enemyPetRoles[i].currentHp, expected.enemyPetRoles[i].currentHp);
        }
        // The last sum sent has to match the final state, or the bars would stop at an old value.
        EXPECT_EQ(sums.back().HP, turns->Rules().SendRoleHPChanged(sums.back().isPlayer).HP);
        // A fight costs one try whether it is won or lost, and the count doesn't go below zero.
        EXPECT_EQ(Player().PlayerIntAttr_PlateauChallengeCount, std::max(0, tries - 1));
        EXPECT_EQ(Player().GetFightTowerData(0, 1)->Clear, *won);
        EXPECT_FALSE(turns->IsFighting());
        EXPECT_EQ(service->rolePool->SpawnedCount(), 0);
        EXPECT_EQ(SavedRecord().PlayerIntAttr_PlateauChallengeCount, Player().PlayerIntAttr_PlateauChallengeCount);
    }
}

// Each side stands as its fight's turn for it says; by default the two face each other.
TEST_F(FightsOnTheServiceTest, BothFightsStandEachSideAsItsTurnSays) {
    Lineup({0, 1}, 1);
    const Quaternion quarter = Quaternion::Euler({0, 90, 0});
    // The sides are told apart by place: the player's stand at negative z. Leaders are roles too
    // and are looked at with the pets.
    const auto standing = [](bool player) {
        std::vector<Quaternion> turns;
        for (const Ref<AuditFightRole>& role : SceneObject::FindAllOfType<AuditFightRole>()) {
            if ((role->GetTransform().Position().z < 0) == player) turns.push_back(role->GetTransform().Rotation());
        }
        return turns;
    };
    // Both kinds of fight go through their common base, so one set of checks covers both.
    for (AuditGameFight* fight : std::initializer_list<AuditGameFight*>{turns.Get(), realTime.Get()}) {
        fight->CreateOneFight(*Store().Tables().GetEnemyConf(1), 0);
        for (const bool player : {true, false}) {
            for (const Quaternion& turn : standing(player)) {
                EXPECT_LT(Quaternion::Angle(turn, Quaternion::Euler({0, player ? 180.0F : 0.0F, 0})), 0.1F);
            }
        }
        fight->StopFight();
        // The turn is set between two fights because the models take it when they are created.
        fight->enemyRot = quarter;
        fight->CreateOneFight(*Store().Tables().GetEnemyConf(1), 0);
        const std::vector<Quaternion> enemies = standing(false);
        // Without this check, a side with no models would pass the loop below untested.
        EXPECT_FALSE(enemies.empty());
        for (const Quaternion& turn : enemies) EXPECT_LT(Quaternion::Angle(turn, quarter), 0.1F);
        fight->StopFight();
    }
}

TEST_F(FightsOnTheServiceTest, AFightWithNoPetOnEitherSideIsLostAndStartingAnotherGivesTheFirstUp) {
    tables.enemyConfList.push_back({.roleId = 3, .hp = 100});  // The store reads the fixture's tables.
    Player().petList.clear();
    std::vector<bool> ends;
    // Neither side has a pet that could take a turn, so waiting for one would hang the fight. It
    // has to end as a loss within a second.
    turns->StartOneFightTowerWar(2, 0, 0, 0, [&](const FightEndArgs& end) { ends.push_back(end.isPlayerWin); });
    ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }, 1));
    EXPECT_EQ(ends, std::vector<bool>{false});
    // One more second shows that the end is reported once.
    StepSeconds(1);
    EXPECT_EQ(ends.size(), 1U);

    // The endless chain meets that enemy too, loses once and stops.
    int endless = 0;
    const Subscription counting = AuditTBFight::onEndFightHandle.Subscribe([&] { ++endless; });
    // Index 2 is the enemy without pets added above. Going on after a fight is switched on, so a
    // loss that didn't stop the chain would start it again and raise the count.
    Player().lastEnemyId = 2;
    turns->isGOTOOnEndFight = true;
    // Clears the callback of the tower fight, which would otherwise add another entry to ends.
    turns->mFightEndCallback = nullptr;
    turns->StartGameFight();
    StepSeconds(1);
    EXPECT_EQ(endless, 1);
    EXPECT_FALSE(turns->IsFighting());

    Lineup({0}, 1);
    turns->StartOneFightTowerWar(0, 0, 0, 0, [&](const FightEndArgs& end) { ends.push_back(end.isPlayerWin); });
    StepSeconds(0.3);
    // Both fights use the same lineup and enemy, so equal counts before and after mean that the
    // first one's models were given back; left standing, they would make the count larger.
    const int out = service->rolePool->SpawnedCount();
    turns->StartOneFightTowerWar(0, 0, 0, 0, [&](const FightEndArgs& end) { ends.push_back(end.isPlayerWin); });
    EXPECT_EQ(service->rolePool->SpawnedCount(), out);  // The first fight's models went back.
    // The tower loss at the beginning gave the first entry and the endless fight gave none, so one
    // more end makes two.
    ASSERT_TRUE(StepUntil([&] { return ends.size() == 2; }, 120));
}

TEST_F(FightsOnTheServiceTest, TheRealTimeChainBooksAWinAndGoesOnAndATurnBasedFallLeavesItAlone) {
    // Pets of level 15 are strong enough to win the first fight, which the rest of the test needs.
    Lineup({0, 0, 2}, 15);
    int wins = 0;
    const Subscription listening = AuditRTFight::onEndFight.Subscribe([&](const FightEndArgs& end) {
        if (end.isPlayerWin) ++wins;
    });
    const int gold = Player().gold;
    realTime->StartGameFight();
    ASSERT_TRUE(realTime->IsFighting());
    EXPECT_EQ(realTime->allTeam[service->playerTeam].size(), 4U);  // The leader and every lineup pet.
    ASSERT_TRUE(StepUntil([&] { return wins == 1; }, 300));
    // The win moves the player on to enemy 1 and pays the gold of enemy 0, the one beaten.
    EXPECT_EQ(Player().lastEnemyId, 1);
    EXPECT_EQ(Player().gold, gold + tables.enemyConfList[0].awardGold);
    EXPECT_TRUE(realTime->IsFighting());  // The next fight began at once.
    EXPECT_EQ(realTime->curEnemyId, 1);
    // A turn-based leader's fall names a team too, while this fight's leaders still stand: nothing is booked.
    service->BeDefeated(service->enemyTeam);
    EXPECT_EQ(Player().lastEnemyId, 1);
    EXPECT_EQ(Player().gold, gold + tables.enemyConfList[0].awardGold);

    // Stopping gives the models back, and a fall reported afterwards must neither book a win nor
    // start the chain again.
    realTime->StopFight();
    EXPECT_EQ(service->rolePool->SpawnedCount(), 0);
    service->BeDefeated(service->enemyTeam);
    EXPECT_FALSE(realTime->IsFighting());
    EXPECT_EQ(Player().lastEnemyId, 1);
}

}  // namespace
}  // namespace helvon::DrovicGame
