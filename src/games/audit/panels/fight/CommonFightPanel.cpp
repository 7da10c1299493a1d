#include "games/audit/panels/fight/CommonFightPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/sound/AuditSoundManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr double kTurnSeconds = 0.45;
constexpr double kEndPause = 0.8;
constexpr int kFightName = 10224;

}  // namespace

void CommonFightPanel::Play(TurnFight fight, TowerFight place, std::function<void(bool)> end) {
    fight_ = std::move(fight);
    place_ = place;
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::CommonFightPopPanel);
    SetText("Top/Name", Translate(kFightName, place.chapter + 1, place.round + 1));
    SetText("Player/Name", Player().nickName + "  Lv." + std::to_string(Player().level));
    const SingleGameEnemyConf* enemy = Store().Tables().GetEnemyConf(place.enemyId);
    const GamePetConf* leader =
        enemy && !enemy->petList.empty() ? Store().Tables().GetPetConf(enemy->petList[0].cardid) : nullptr;
    const int level = enemy && !enemy->petList.empty() ? enemy->petList[0].level + place.level : place.level;
    SetText("Enemy/Name", (leader ? leader->name : "?") + "  Lv." + std::to_string(level));
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayBattleBGM();
    StartTask(PlayTurns(std::move(end)));
}

void CommonFightPanel::ShowSides() {
    const auto bar = [this](const std::string& side, const std::vector<TurnFighter>& pets, SideHp hp) {
        if (const Ref<SceneObject> fill = Part(side + "/Hp/Fill")) {
            fill->GetComponent<Image>()->SetFillAmount(hp.MaxHP > 0 ? static_cast<float>(hp.HP) / hp.MaxHP : 0);
        }
        SetText(side + "/Hp/Text", std::to_string(hp.HP) + "/" + std::to_string(hp.MaxHP));
        const std::vector<Ref<SceneObject>> rows = Rows(side + "/Pets/Pet", static_cast<int>(pets.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            SetShownOf(rows[i], "Down", pets[i].IsDead());
            if (const GamePetConf* kind = Store().Tables().GetPetConf(pets[i].cardid)) {
                SetImageOf(rows[i], "Paw", TextureTag::Head, kind->iconName);
            }
            SetTextOf(rows[i]->FindChild("Hp"), std::to_string(pets[i].currentHp));
        }
    };
    bar("Player", fight_.playerPetRoles, fight_.SendRoleHPChanged(true));
    bar("Enemy", fight_.enemyPetRoles, fight_.SendRoleHPChanged(false));
}

// The flat field stands in for the fight's models: each turn one pet strikes, and the bars follow.
Task CommonFightPanel::PlayTurns(std::function<void(bool)> end) {
    ShowSides();
    bool won = false;
    for (;;) {
        co_await Seconds(kTurnSeconds);
        if (const std::optional<bool> winner = fight_.Winner()) {
            won = *winner;
            break;
        }
        TurnFighter* pet = fight_.NextTurn();
        if (!pet) break;  // Nobody can act: a loss.
        TurnFight::Damage(*fight_.FindTarget(*pet), pet->attack);
        if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
            sounds->PlayHurtEffect(pet->archer ? MyDamageType::magic : MyDamageType::physics, 0.6F);
        }
        SetText("Top/Turn", Translate(pet->teamId == TurnFight::kPlayerTeam ? 16525 : 16526, pet->attack));
        ShowSides();
    }
    BookTurnFight(Store(), fight_, won, place_.chapter, place_.round, place_.enemyId);
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        sounds->PlayOnce(won ? sounds->winAudio : sounds->loseAudio);
        sounds->PlayHubBGM();
    }
    co_await Seconds(kEndPause);
    Hide();
    end(won);
}

REFLECT(CommonFightPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
