/*
 * Draws a turn-based fight's overlay and keeps it in step with the AuditTBFight instance.
 * ShowWithInfo draws whatever info its caller built, as the tower does, while StartGameFight
 * builds the info for the endless chain and starts the fight itself. OnShow draws both sides and
 * restarts the clock; the hit-point event then refreshes one side's bar and pet rows, and the end
 * event stops the clock and, in the chain, draws the next enemy. `endless_` tells the two uses
 * apart: it decides on the Leave button and on what a fight's end does, and it is cleared when the
 * overlay is disabled.
 */
#include "games/audit/panels/fight/CommonFightPanel.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/fight/FightBooking.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/sound/AuditSoundManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

// Text id of the endless chain's fight name, which takes the stage number.
constexpr int kStage = 16654;
constexpr int kSecondsADay = 24 * 60 * 60;

}  // namespace

void CommonFightPanel::OnCreate() {
    Click("Top/Leave", [this] {
        if (const Ref<AuditTBFight> fight = AuditTBFight::Instance()) {
            // Cleared before StopFight, so that the stop already finds the chain's flag off.
            fight->isGOTOOnEndFight = false;
            fight->StopFight();
        }
        Hide();
        ShowHub(true);
        if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayHubBGM();
    });
}

// An enemy row is shown by its first pet. A leading pet of level 12 with `addLevel` 3 gives level
// 15. With no such row, or one without pets, the name is "?", the icon name is empty and the level
// is `addLevel` alone.
CommonFightInfo CommonFightPanel::InfoOf(int enemyId, int addLevel, std::string fightName) {
    CommonFightInfo info{.fightName = std::move(fightName)};
    info.playerInfo = {.playerName = Player().nickName, .Level = Player().level, .iconName = Player().headIcon};
    const SingleGameEnemyConf* enemy = Store().Tables().GetEnemyConf(enemyId);
    const GamePetConf* leader =
        enemy && !enemy->petList.empty() ? Store().Tables().GetPetConf(enemy->petList[0].cardid) : nullptr;
    info.enemyInfo = {.playerName = leader ? leader->ShownName() : "?",
                      .Level = enemy && !enemy->petList.empty() ? enemy->petList[0].level + addLevel : addLevel,
                      .iconName = leader ? leader->iconName : ""};
    return info;
}

void CommonFightPanel::ShowWithInfo(CommonFightInfo info) {
    // Stored before OnShow, which reads both sides and the fight's name from it.
    FightInfo = std::move(info);
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::CommonFightPopPanel);
    OnShow();
}

void CommonFightPanel::StartGameFight() {
    const Ref<AuditTBFight> fight = AuditTBFight::Instance();
    if (!fight) return;
    // Set before ShowWithInfo, because OnShow shows the Leave button by it.
    endless_ = true;
    ShowHub(false);
    const std::optional<EndlessEnemy> next = ChooseEndlessEnemy(Player(), Store().Tables());
    // The stage is one past the last enemy: `lastEnemyId` 4 names stage 5. Without a next enemy,
    // id 0 and no extra levels go to InfoOf, which falls back to "?" if the table has no such row.
    ShowWithInfo(
        InfoOf(next ? next->enemyId : 0, next ? next->addLevel : 0, Translate(kStage, Player().lastEnemyId + 1)));
    fight->isGOTOOnEndFight = true;
    // Drops the callback a tower fight may have left, so that a chain fight does not open the
    // tower's result.
    fight->mFightEndCallback = nullptr;
    fight->StartGameFight();
}

void CommonFightPanel::OnEnable() {
    hpChanged_ = AuditTBFight::onRoleHPChanged.Subscribe([this](const auto& args) { OnRoleHPChanged(args); });
    fightEnded_ = AuditTBFight::onEndFightHandle.Subscribe([this] { OnEndFight(); });
}

// Clearing `endless_` here keeps a tower fight shown later through ShowWithInfo from inheriting
// the Leave button and the chain's handling of the end.
void CommonFightPanel::OnDisable() {
    hpChanged_.Cancel();
    fightEnded_.Cancel();
    clockRuns_ = false;
    endless_ = false;
}

// Runs for the first fight and again for each next one of the chain, so it resets all that the
// last fight changed in the bars and the clock.
void CommonFightPanel::OnShow() {
    SetShown("Top/Leave", endless_);
    struct Side {
        const CommonFightRoleInfo& info;
        Ref<SceneObject> icon, name, level;
        Ref<Image> slider;
    };
    for (const Side& side : {Side{FightInfo.playerInfo, playerIcon, playerName, playerLevel, playerSlider},
                             Side{FightInfo.enemyInfo, enemyIcon, enemyName, enemyLevel, enemySlider}}) {
        SetImage(side.icon, TextureTag::Head, side.info.iconName);
        SetTextOf(side.name, side.info.playerName);
        SetTextOf(side.level, "Lv." + std::to_string(side.info.Level));
        // Both bars start full; the real share comes with the first hit-point event.
        if (side.slider) side.slider->SetFillAmount(1);
    }
    SetTextOf(fightName, fmt::format("- {} -", FightInfo.fightName));
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayBattleBGM();
    startTime = Time::RealtimeSinceStartup();
    clockRuns_ = true;
    // No second count equals -1, so the call below writes 00:00:00 at once, even if the last
    // fight's clock also stood at 0.
    shownSecond_ = -1;
    OnUpdateTime();
}

void CommonFightPanel::OnUpdate() {
    if (clockRuns_) OnUpdateTime();
}

// Shown as a time of day, so that it starts again after a day.
void CommonFightPanel::OnUpdateTime() {
    // The cast drops the fraction. After 3725.8 seconds the count is 3725, shown as 01:02:05; at
    // 86400 it is 0 again. Called on each update, the method writes the text only when the second
    // changes.
    const int seconds = static_cast<int>(Time::RealtimeSinceStartup() - startTime) % kSecondsADay;
    if (seconds == shownSecond_) return;
    shownSecond_ = seconds;
    SetTextOf(timeText, fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void CommonFightPanel::OnRoleHPChanged(const FightRoleHPChangedArgs& args) {
    const std::string side = args.isPlayer ? "Player" : "Enemy";
    if (const Ref<Image> fill = args.isPlayer ? playerSlider : enemySlider) {
        // The cast comes before the division, since whole numbers would give 0 for 30 of 120
        // instead of 0.25. A maximum of 0 gives an empty bar rather than a division by zero.
        fill->SetFillAmount(args.MaxHP > 0 ? static_cast<float>(args.HP) / static_cast<float>(args.MaxHP) : 0);
    }
    SetTextOf(args.isPlayer ? playerSliderValue : enemySliderValue, fmt::format("({}/{})", args.HP, args.MaxHP));
    const Ref<AuditTBFight> fight = AuditTBFight::Instance();
    if (!fight) return;
    const TurnFight& rules = fight->Rules();
    const std::vector<TurnFighter>& pets = args.isPlayer ? rules.playerPetRoles : rules.enemyPetRoles;
    // One row for each pet of the side, in the order of the rules' list. The loop indexes `pets`
    // by row, so it needs Rows to return no more rows than it was asked for.
    const std::vector<Ref<SceneObject>> rows = Rows(side + "/Pets/Pet", static_cast<int>(pets.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SetShownOf(rows[i], "Down", pets[i].IsDead());
        if (const GamePetConf* kind = Store().Tables().GetPetConf(pets[i].cardid)) {
            SetImageOf(rows[i], "Paw", TextureTag::Head, kind->iconName);
        }
        SetTextOf(rows[i]->FindChild("Hp"), std::to_string(pets[i].currentHp));
    }
}

// A tower fight's end is the result pop-up's to tell; the overlay hears only the ends of the endless chain, where it
// stays.
void CommonFightPanel::OnEndFight() {
    clockRuns_ = false;
    if (!endless_) return;
    const Ref<AuditTBFight> fight = AuditTBFight::Instance();
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        // A fight without a winner, or no fight instance, counts as lost for the sound.
        const bool won = fight && fight->Rules().Winner().value_or(false);
        sounds->PlayOnce(won ? sounds->winAudio : sounds->loseAudio);
    }
    // The chain goes on against the next enemy: the overlay names it and its clock starts again.
    if (!fight || !fight->IsFighting()) return;
    // Chosen afresh from the player's present state, in the same way as in StartGameFight, so the
    // overlay names the enemy that is next now.
    const std::optional<EndlessEnemy> next = ChooseEndlessEnemy(Player(), Store().Tables());
    FightInfo =
        InfoOf(next ? next->enemyId : 0, next ? next->addLevel : 0, Translate(kStage, Player().lastEnemyId + 1));
    OnShow();
}

// The Leave button and the pet rows are not registered here, as the code finds them by their
// paths.
REFLECT(CommonFightPanel, BasePanel) {
    type.field("playerIcon", &CommonFightPanel::playerIcon, Content)
        .field("enemyIcon", &CommonFightPanel::enemyIcon, Content)
        .field("playerName", &CommonFightPanel::playerName, Content)
        .field("enemyName", &CommonFightPanel::enemyName, Content)
        .field("playerLevel", &CommonFightPanel::playerLevel, Content)
        .field("enemyLevel", &CommonFightPanel::enemyLevel, Content)
        .field("playerSliderValue", &CommonFightPanel::playerSliderValue, Content)
        .field("enemySliderValue", &CommonFightPanel::enemySliderValue, Content)
        .field("timeText", &CommonFightPanel::timeText, Content)
        .field("fightName", &CommonFightPanel::fightName, Content)
        .field("playerSlider", &CommonFightPanel::playerSlider, Content)
        .field("enemySlider", &CommonFightPanel::enemySlider, Content)
        .method("StartGameFight", &CommonFightPanel::StartGameFight, Content);
}

}  // namespace helvon::DrovicGame
