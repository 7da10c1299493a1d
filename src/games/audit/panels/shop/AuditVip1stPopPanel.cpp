#include "games/audit/panels/shop/AuditVip1stPopPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {
namespace {

constexpr double kLongestWait = 10;
constexpr int kFirstOffer = 4;  // Rows 1 to 3 are the monthly cards and the growth fund.

}  // namespace

void AuditVip1stPopPanel::OnCreate() {
    Click("Box/Close", [this] { Hide(); });
    SetShown("Waiting", false);
}

void AuditVip1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditVip1stPopPanel);
    const auto& offers = Store().Tables().rechargeConfList;
    const int count = std::max(0, static_cast<int>(offers.size()) - (kFirstOffer - 1));
    const std::vector<Ref<SceneObject>> rows = Rows("Box/List/Viewport/Content/Offer", count);
    for (int i = 0; i < count; ++i) {
        const SingleGameRechargeConf& offer = offers[kFirstOffer - 1 + i];
        SetTextOf(rows[i]->FindChild("Name"), offer.OrderName);
        SetTextOf(rows[i]->FindChild("Diamonds"), std::to_string(offer.Diamond));
        SetTextOf(rows[i]->FindChild("Buy/Text"), fmt::format("${}", offer.Dollar));
        ClickOf(rows[i], "Buy", [this, orderNo = offer.OrderNo] { Buy(orderNo); });
    }
}

void AuditVip1stPopPanel::Buy(int orderNo) {
    Session().SendPurchase(orderNo);
    hideWaiting_.Cancel();
    SetShown("Waiting", true);
    hideWaiting_ = Invoke(kLongestWait, [this] { SetShown("Waiting", false); });
}

void AuditVip1stPopPanel::OnChongZhiResult(bool isSuccess, const std::string& errorMsg) {
    hideWaiting_.Cancel();
    SetShown("Waiting", false);
    if (!isSuccess) Log::Error("OnChongZhiResult Fail:{}", errorMsg);
}

REFLECT(AuditVip1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
