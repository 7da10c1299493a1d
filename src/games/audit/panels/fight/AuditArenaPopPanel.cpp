/*
 * Puts an overlay on a fight that runs elsewhere: Show starts the chain and subscribes to its
 * results, OnFightEnded counts them, and OnDisable stops the chain and restores the hub. Every way
 * of closing goes through OnDisable, so what Show sets up is undone there.
 */
#include "games/audit/panels/fight/AuditArenaPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/sound/AuditSoundManager.h"
#include "games/audit/stage/AuditRTFight.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kWins = 16645;
constexpr int kStage = 16654;

}  // namespace

void AuditArenaPopPanel::OnCreate() {
    Click("Top/Leave", [this] { Hide(); });
}

void AuditArenaPopPanel::Show() {
    const Ref<AuditRTFight> fight = AuditRTFight::Instance();
    // While a fight runs, a second call changes nothing, so the wins are kept and no second
    // subscription is made.
    if (!fight || fight->IsFighting()) return;
    ShowHub(false);
    GetObject().SetActive(true);
    GetObject().GetTransform().SetAsLastSibling();
    wins_ = 0;
    // Subscribed before the start, so that no result is missed.
    ended_ = AuditRTFight::onEndFight.Subscribe([this](const FightEndArgs& args) { OnFightEnded(args); });
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayBattleBGM();
    fight->StartGameFight();
    // When no fight came about, hiding runs OnDisable, which brings back the hub and its music.
    if (!fight->IsFighting()) return Hide();
    ShowCounts();
}

void AuditArenaPopPanel::OnDisable() {
    // Cancelled before the fight is stopped, so an end reported by the stop can't count as a
    // result.
    ended_.Cancel();
    if (const Ref<AuditRTFight> fight = AuditRTFight::Instance()) fight->StopFight();
    // When the scene closes, there is no hub to go back to.
    if (!AuditGameManager::Instance()) return;
    ShowHub(true);
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) sounds->PlayHubBGM();
}

void AuditArenaPopPanel::OnFightEnded(const FightEndArgs& args) {
    if (args.isPlayerWin) ++wins_;
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        sounds->PlayOnce(args.isPlayerWin ? sounds->winAudio : sounds->loseAudio);
    }
    ShowCounts();
}

void AuditArenaPopPanel::ShowCounts() {
    // The stage shown is the one being fought: a lastEnemyId of 4 reads as 5.
    SetText("Top/Stage", Translate(kStage, Player().lastEnemyId + 1));
    SetText("Top/Wins", Translate(kWins, wins_));
}

REFLECT(AuditArenaPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
