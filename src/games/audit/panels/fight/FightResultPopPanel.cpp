/*
 * Shows the outcome held in `mResult` and hands control back to whoever opened it. The opener sets
 * `mResult` and `mCloseCallback` before Show, since OnShow reads the result at once; a tap on the
 * background then runs OnReturnClick, which closes the pop-up and calls back.
 */
#include "games/audit/panels/fight/FightResultPopPanel.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/sound/AuditSoundManager.h"

namespace helvon::DrovicGame {

void FightResultPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::FightResultPopPanel);
    OnShow();
}

// A lost fight shows its own part only; the won one's texts keep what they held.
void FightResultPopPanel::OnShow() {
    // Without a result the method stops before it touches the parts, the sounds or the click.
    if (!mResult) {
        Log::Error("战斗结果为空");
        return;
    }
    const bool won = mResult->isPlayerWin;
    if (WinPanel) WinPanel->SetActive(won);
    if (LosePanel) LosePanel->SetActive(!won);
    if (won) {
        SetTextOf(WinPanel_DungeonName, mResult->DungeonName);
        SetTextOf(WinPanel_DungeonDiff, mResult->DungeonDiff);
        std::string stars;
        // Two stars give "★★☆"; a count above 3 still gives three full ones.
        for (int k = 1; k <= 3; ++k) stars += k <= mResult->stars ? "★" : "☆";
        SetTextOf(WinPanel ? WinPanel->FindChild("Stars") : nullptr, stars);
    }
    if (const Ref<AuditSoundManager> sounds = AuditSoundManager::Instance()) {
        sounds->PlayOnce(won ? sounds->winAudio : sounds->loseAudio);
        sounds->PlayHubBGM();
    }
    SingleGamePanelManager::AddClick(BgObj, [this] { OnClickAnyButton2Close(); });
}

void FightResultPopPanel::OnReturnClick() {
    // Hidden first, so that the callback can open the next panel, as the tower does with itself.
    Hide();
    if (mCloseCallback) mCloseCallback();
}

REFLECT(FightResultPopPanel, BasePanel) {
    type.field("WinPanel", &FightResultPopPanel::WinPanel, Content)
        .field("WinPanel_DungeonName", &FightResultPopPanel::WinPanel_DungeonName, Content)
        .field("WinPanel_DungeonDiff", &FightResultPopPanel::WinPanel_DungeonDiff, Content)
        .field("LosePanel", &FightResultPopPanel::LosePanel, Content)
        .field("BgObj", &FightResultPopPanel::BgObj, Content);
}

}  // namespace helvon::DrovicGame
