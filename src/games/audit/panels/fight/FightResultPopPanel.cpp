#include "games/audit/panels/fight/FightResultPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/sound/AuditSoundManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kVictory = 16510;
constexpr int kDefeat = 16511;

}  // namespace

void FightResultPopPanel::ShowResult(bool isPlayerWin, const std::string& dungeonName, int stars,
                                     std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::FightResultPopPanel);
    SetText("Box/Title/Text", Translate(isPlayerWin ? kVictory : kDefeat));
    SetText("Box/Name", dungeonName);
    std::string text;
    for (int k = 1; k <= 3; ++k) text += k <= stars ? "★" : "☆";
    SetText("Box/Stars", isPlayerWin ? text : "");
    SetShown("Box/Won", isPlayerWin);
    SetShown("Box/Lost", !isPlayerWin);
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        sounds->PlayOnce(isPlayerWin ? sounds->winAudio : sounds->loseAudio);
        sounds->PlayHubBGM();
    }
    Click("Box/Ok", [this] {
        Hide();
        if (onClose_) onClose_();
    });
}

REFLECT(FightResultPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
