#include "games/audit/panels/BuyCountPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {

void BuyCountPopPanel::OnCreate() {
    const auto change = [this](int by) {
        return [this, by] {
            if (by > 0) counter_.Add(by);
            if (by < 0) counter_.Sub(-by);
            Rewrite();
        };
    };
    Click("Box/JianShiBtn", change(-10));
    Click("Box/JianOnBtn", change(-1));
    Click("Box/JiaOneBtn", change(1));
    Click("Box/JiaTenBtn", change(10));
    Click("Box/QueXiaoBtn", [this] { Hide(); });
    Click("Box/Close", [this] { Hide(); });
    Click("Box/ConfirmBtn", [this] {
        Hide();
        if (OnConfirmCallback) OnConfirmCallback(counter_.curNumber, counter_.totalCount);
    });
}

void BuyCountPopPanel::ShowWithParams(const std::string& title, int remainCount, std::vector<int> price,
                                      std::function<void(int, int64_t)> onConfirm) {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::BuyCountPopPanel);
    counter_ = QuantityCounter(remainCount, std::move(price));
    OnConfirmCallback = std::move(onConfirm);
    SetText("Box/Title/Text", title);
    Rewrite();
}

void BuyCountPopPanel::Rewrite() {
    SetText("Box/Count/CurNumText", std::to_string(counter_.curNumber));
    SetText("Box/total/count", std::to_string(counter_.totalCount));
}

REFLECT(BuyCountPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
