#pragma once

// The quantity pop-up: a count, its total price, and a confirmation that hands both on.

#include <functional>
#include <string>
#include <vector>

#include "games/audit/panels/BasePanel.h"
#include "games/audit/rules/QuantityCounter.h"

namespace helvon::DrovicGame {

class BuyCountPopPanel : public BasePanel {
public:
    void ShowWithParams(const std::string& title, int remainCount, std::vector<int> price,
                        std::function<void(int count, int64_t total)> onConfirm);

    Ref<SceneObject> systemTitleText, curNumText, totalCostCountText;
    Ref<SceneObject> confirmBtn, cancelBtn, closeBtn;
    Ref<SceneObject> subTenBtn, subOneBtn, addOneBtn, addTenBtn;

private:
    void OnCreate() override;
    void Rewrite();

    QuantityCounter counter_;
    std::function<void(int, int64_t)> OnConfirmCallback;
};

}  // namespace helvon::DrovicGame
