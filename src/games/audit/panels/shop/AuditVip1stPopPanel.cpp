/*
 * Lists the recharge offers of the wanted type and sends a purchase when one is clicked. Buy puts
 * up the waiting mark and starts a timer; the mark goes when OnChongZhiResult brings the answer or
 * when the timer runs out, whichever is first.
 */
#include "games/audit/panels/shop/AuditVip1stPopPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {
namespace {

constexpr double kLongestWait = 10;

}  // namespace

void AuditVip1stPopPanel::OnCreate() {
    SingleGamePanelManager::AddClick(closeBtn, [this] { Hide(); });
    SetShown("Waiting", false);
}

void AuditVip1stPopPanel::Show(ShowVIPPanelType type) {
    mShowType = type;
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditVip1stPopPanel);
    const std::vector<const SingleGameRechargeConf*> offers = RechargeList::Listed(Store().Tables(), mShowType);
    const std::vector<Ref<SceneObject>> rows = RowsOf(czPrefabs, static_cast<int>(offers.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SingleGameRechargeConf& offer = *offers[i];
        SetTextOf(rows[i]->FindChild("Name"), RechargeList::Title(offer));
        SetTextOf(rows[i]->FindChild("Diamonds"), std::to_string(offer.Diamond));
        SetTextOf(rows[i]->FindChild("Buy/Text"), fmt::format("${}", offer.Dollar));
        SetImageOf(rows[i], "Icon", TextureTag::Vip, offer.iconName);
        // The order number is copied, since the list of offers is local and gone by the time of a
        // click.
        ClickOf(rows[i], "Buy", [this, orderNo = offer.OrderNo] { Buy(orderNo); });
    }
}

void AuditVip1stPopPanel::Buy(int orderNo) {
    Session().SendPurchase(orderNo);
    // Without this, a purchase 8 seconds after another would lose its mark after 2 seconds, when
    // the first timer ran out.
    hideWaiting_.Cancel();
    SetShown("Waiting", true);
    hideWaiting_ = Invoke(kLongestWait, [this] { SetShown("Waiting", false); });
}

void AuditVip1stPopPanel::OnChongZhiResult(bool isSuccess, const std::string& errorMsg) {
    hideWaiting_.Cancel();
    SetShown("Waiting", false);
    // By now the mark is down for success and failure alike; a failure is also written to the log.
    if (!isSuccess) Log::Error("OnChongZhiResult Fail:{}", errorMsg);
}

REFLECT(AuditVip1stPopPanel, BasePanel) {
    type.field("closeBtn", &AuditVip1stPopPanel::closeBtn, Content)
        .field("czPreFather", &AuditVip1stPopPanel::czPreFather, Content)
        .field("czPrefabs", &AuditVip1stPopPanel::czPrefabs, Content);
}

}  // namespace helvon::DrovicGame
