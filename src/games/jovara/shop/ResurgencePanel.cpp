#include "games/jovara/shop/ResurgencePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/TopTip.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kPotionsOwned = 10263;
constexpr int kPotionLimit = 10316;
constexpr int kClaimedBefore = 10322;

}  // namespace

void ResurgencePanel::OnCreate() {
    OnClick(_rewardBtn, this, [this] { Claim(); });
    OnClick(_closeBtn, this, [this] { Close(*this); });
}

void ResurgencePanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    const MyPlayer& player = players->GetPlayer();
    SetLabel(_selfReviveText, Labelled(kPotionsOwned, player.rvitalizer));
    SetLabel(_limitReviveText, Translate(kPotionLimit, PlayerManager::propNumMax));
    if (_rewardBtn) _rewardBtn->GetObject().SetActive(player.IsGetReviveReward <= 0);
    if (_rewardDoneGo) _rewardDoneGo->SetActive(player.IsGetReviveReward > 0);
}

void ResurgencePanel::Claim() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    if (!Offers::ClaimFreePotion(players->GetPlayer())) return TopTip::Show(Translate(kClaimedBefore));
    CongratulationsPanel::Show({ResourceTypeEnum::Revitalizer}, {1});
    Refresh();
}

REFLECT(ResurgencePanel, Component) {
    type.field("_selfReviveText", &ResurgencePanel::_selfReviveText, Content)
        .field("_limitReviveText", &ResurgencePanel::_limitReviveText, Content)
        .field("_rewardBtn", &ResurgencePanel::_rewardBtn, Content)
        .field("_rewardDoneGo", &ResurgencePanel::_rewardDoneGo, Content)
        .field("_closeBtn", &ResurgencePanel::_closeBtn, Content);
}

}  // namespace helvon::jovara
