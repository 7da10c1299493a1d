#include "games/audit/panels/fight/AuditRTFight.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/fight/FightBooking.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kWins = 16645;

}  // namespace

void AuditRTFight::OnCreate() {
    Click("Top/Leave", [this] { Hide(); });
}

void AuditRTFight::Show() {
    GetObject().SetActive(true);
    GetObject().GetTransform().SetAsLastSibling();
    wins_ = 0;
    StartGameFight();
}

void AuditRTFight::StartGameFight() {
    const std::optional<EndlessEnemy> next = ChooseEndlessEnemy(Player(), Store().Tables());
    if (!next) return Hide();
    curEnemyId = next->enemyId;
    fight_.CreateOneFight(Player(), Store().Tables(), *Store().Tables().GetEnemyConf(curEnemyId), next->addLevel,
                          Time::GameTime());
    SetText("Top/Stage", "Level: " + std::to_string(Player().lastEnemyId + 1));
    SetText("Top/Wins", Translate(kWins, wins_));
    const auto& mine = fight_.Side(RealTimeFight::kPlayerTeam);
    const auto& theirs = fight_.Side(RealTimeFight::kEnemyTeam);
    rows_ = Rows("Field/Fighter", static_cast<int>(mine.size() + theirs.size()));
    int row = 0;
    for (const auto* side : {&mine, &theirs}) {
        for (const RealTimeFighter& fighter : *side) {
            const Ref<SceneObject>& object = rows_[row++];
            SetShownOf(object, "Leader", fighter.boss);
            SetShownOf(object, "Mine", fighter.teamId == RealTimeFight::kPlayerTeam);
            if (const GamePetConf* kind = Store().Tables().GetPetConf(fighter.cardid)) {
                SetImageOf(object, "Face", TextureTag::Head, kind->iconName);
            } else if (fighter.teamId == RealTimeFight::kPlayerTeam) {
                SetImageOf(object, "Face", TextureTag::Head, Player().headIcon);
            } else {
                SetImageOf(object, "Face", TextureTag::Head, "enemy_boss");
            }
        }
    }
    Draw();
}

void AuditRTFight::BeTeamDefeated(int team) {
    const bool won = team == RealTimeFight::kEnemyTeam;
    BookRealTimeFight(Store(), won, curEnemyId);
    if (won) ++wins_;
    StartGameFight();
}

void AuditRTFight::OnUpdate() {
    if (rows_.empty()) return;
    if (const std::optional<bool> won = fight_.Step(Time::GameTime(), Time::DeltaTime())) {
        return BeTeamDefeated(*won ? RealTimeFight::kEnemyTeam : RealTimeFight::kPlayerTeam);
    }
    Draw();
}

void AuditRTFight::Draw() {
    int row = 0;
    for (int team : {RealTimeFight::kPlayerTeam, RealTimeFight::kEnemyTeam}) {
        for (const RealTimeFighter& fighter : fight_.Side(team)) {
            const Ref<SceneObject>& object = rows_.at(row++);
            object->SetActive(!fighter.IsDead());
            object->GetTransform().SetLocalPosition(
                {fighter.position.x * fieldSpread, fighter.position.z * fieldScale, 0});
            const Ref<SceneObject> fill = object->FindChild("Hp/Fill");
            if (const Ref<Image> bar = fill ? fill->GetComponent<Image>() : nullptr) {
                bar->SetFillAmount(fighter.maxHp > 0 ? static_cast<float>(fighter.currentHp) / fighter.maxHp : 0);
            }
        }
    }
}

REFLECT(AuditRTFight, BasePanel) {
    type.field("fieldScale", &AuditRTFight::fieldScale, Content)
        .field("fieldSpread", &AuditRTFight::fieldSpread, Content)
        .method("StartGameFight", &AuditRTFight::StartGameFight, Content)
        .method("BeTeamDefeated", &AuditRTFight::BeTeamDefeated, Content);
}

}  // namespace helvon::DrovicGame
