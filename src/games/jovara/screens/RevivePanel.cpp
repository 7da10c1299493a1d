/*
 * Offers a potion to a player whose game has just run out of hit points. Refresh() shows the best
 * score, the potions owned and the revives left in this game. From here the game either goes on,
 * through Revive(), or ends on the result pop-up, through the close button.
 */
#include "games/jovara/screens/RevivePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/panels/TopTip.h"
#include "games/jovara/play/MainPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kRevivesLeftLabel = 10281;
constexpr int kNoRevivesLeft = 10323;

}  // namespace

void RevivePanel::Wire() {
    OnClick(_reviveBtn, [this] { Revive(); });
    // Closing means declining, so it hides this panel itself and opens the result; a plain close
    // would leave the ended game without its result screen.
    OnClick(_closeBtn, [this] {
        GetObject().SetActive(false);
        PanelManager::OpenPop(PanelEnum::ResultPanel);
    });
}

void RevivePanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    const MyPlayer& player = players->GetPlayer();
    SetText(_highScoreText, BestScoreLabel(player.HighScore));
    SetText(_reviviePropNumText, "x" + std::to_string(player.rvitalizer));
    SetText(_leftReviveCountText, Labelled(kRevivesLeftLabel, player.LeftReviveCount));
}

// Offers::Revive() decides. If it refuses, the tip appears and the panel stays open, so the player
// can still close it and reach the result.
void RevivePanel::Revive() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    if (!Offers::Revive(players->GetPlayer())) return TopTip::Show(Translate(kNoRevivesLeft));
    GetObject().SetActive(false);
    // Comes after the revive, so that the play screen sets itself up from the record as the revive
    // left it.
    if (const Ref<MainPanel> play = PanelManager::Play()) play->InitPlayerData();
}

REFLECT(RevivePanel, JovaraPanel) {
    type.field("_closeBtn", &RevivePanel::_closeBtn, Content)
        .field("_reviveBtn", &RevivePanel::_reviveBtn, Content)
        .field("_reviviePropNumText", &RevivePanel::_reviviePropNumText, Content)
        .field("_leftReviveCountText", &RevivePanel::_leftReviveCountText, Content)
        .field("_highScoreText", &RevivePanel::_highScoreText, Content);
}

}  // namespace helvon::jovara
