/*
 * Shows one fund reward and pays it out. `Init` binds the row to its table entry, `ShowClaimState`
 * picks which of three looks to show from the record, and `Claim` credits the diamonds, marks the
 * reward, opens the reward pop-up and redraws.
 */
#include "games/nibbet/offers/FundItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/panels/RewardPanel.h"
#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {
namespace {

// Says that the score is not reached and nothing can be claimed. It goes to the tip as it stands,
// not through `Translate`.
constexpr const char* kScoreTooLow = " 分数未达到,不可领取 ";

}  // namespace

void FundItem::Wire() {
    if (_claimBtn) _claimBtn->onClick.AddListener(this, [this] { Claim(); });
}

void FundItem::Init(const FundInfo& info, Ref<Transform> parent) {
    // Keeps the address for later clicks, so the entry must outlive the row.
    _fundInfo = &info;
    SetText(_diamondsText, std::to_string(info.Diamonds) + Translate(10362));
    SetText(_scoreText, Translate(10386, info.Score));
    ShowClaimState();
    GetTransform().SetParent(parent, Keep::Local);
    GetObject().SetActive(true);
}

void FundItem::ShowClaimState() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !_fundInfo) return;
    const bool claimed = players->IsFundStatus(_fundInfo->FundIndex);
    const bool reached = players->currentPlayer.HighScore >= _fundInfo->Score;
    // The three tests exclude each other. For a `Score` of 1000, a best score of 999 shows the
    // gray mark and 1000 shows the button; once claimed, only the claimed mark stays, whatever the
    // score.
    if (_claimBtn) _claimBtn->GetObject().SetActive(!claimed && reached);
    if (_claimGrayGo) _claimGrayGo->SetActive(!claimed && !reached);
    if (_claimedGo) _claimedGo->SetActive(claimed);
}

void FundItem::Claim() {
    Click();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !_fundInfo) return;
    if (players->currentPlayer.HighScore < _fundInfo->Score) return TopTip::Show(kScoreTooLow);
    {
        // The inner braces end this object's life before the pop-up and the redraw, so both come
        // after the whole change.
        const auto change = players->WholeChange();  // The diamonds and their claimed mark reach the disk together.
        ResourceTool::Instance().AddResource(players->currentPlayer, PropTypeEnum::Diamond, _fundInfo->Diamonds);
        // Takes one less than the index that `IsFundStatus` is given: for a `FundIndex` of 3, 2
        // here and 3 there.
        players->ChangeFundStatus(_fundInfo->FundIndex - 1, 1);
    }
    RewardPanel::ShowRewards({{PropTypeEnum::Diamond, nullptr, 0, _fundInfo->Diamonds}});
    ShowClaimState();
}

REFLECT(FundItem, NibbetPanel) {
    type.field("_diamondsText", &FundItem::_diamondsText, Content)
        .field("_scoreText", &FundItem::_scoreText, Content)
        .field("_claimBtn", &FundItem::_claimBtn, Content)
        .field("_claimGrayGo", &FundItem::_claimGrayGo, Content)
        .field("_claimedGo", &FundItem::_claimedGo, Content);
}

}  // namespace helvon::nibbet
