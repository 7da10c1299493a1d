/*
 * Hands out the free revive potion and shows how many the player owns. Claim() asks Offers, which
 * accepts or refuses; on success the congratulation appears and Refresh() swaps the button for the
 * done mark. IsGetReviveReward in the record carries the state, so it outlasts a restart and a new
 * game.
 */
#include "games/jovara/shop/ResurgencePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/panels/TopTip.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kPotionsOwned = 10263;
constexpr int kPotionLimit = 10316;
constexpr int kClaimedBefore = 10322;

}  // namespace

void ResurgencePanel::Wire() {
    OnClick(_rewardBtn, [this] { Claim(); });
    CloseWith(_closeBtn);
}

void ResurgencePanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    const MyPlayer& player = players->GetPlayer();
    SetText(_selfReviveText, Labelled(kPotionsOwned, player.rvitalizer));
    // The cap shown is the constant that checkPropNum() enforces, so the text follows when the
    // limit changes.
    SetText(_limitReviveText, Translate(kPotionLimit, PlayerManager::propNumMax));
    // The mark is an int: zero or less means unclaimed. The two tests are exact opposites, so
    // button and done mark do not show together, and each is skipped if the scene does not supply
    // it.
    if (_rewardBtn) _rewardBtn->GetObject().SetActive(player.IsGetReviveReward <= 0);
    if (_rewardDoneGo) _rewardDoneGo->SetActive(player.IsGetReviveReward > 0);
}

void ResurgencePanel::Claim() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    // A refusal ends here with a tip, before any congratulation.
    if (!Offers::ClaimFreePotion(players->GetPlayer())) return TopTip::Show(Translate(kClaimedBefore));
    // The 1 is only what the pop-up displays; the potion itself is credited by Offers, so the two
    // amounts have to be changed together.
    CongratulationsPanel::Show({ResourceTypeEnum::Revitalizer}, {1});
    Refresh();
}

REFLECT(ResurgencePanel, JovaraPanel) {
    type.field("_selfReviveText", &ResurgencePanel::_selfReviveText, Content)
        .field("_limitReviveText", &ResurgencePanel::_limitReviveText, Content)
        .field("_rewardBtn", &ResurgencePanel::_rewardBtn, Content)
        .field("_rewardDoneGo", &ResurgencePanel::_rewardDoneGo, Content)
        .field("_closeBtn", &ResurgencePanel::_closeBtn, Content);
}

}  // namespace helvon::jovara
