#pragma once

// The shop: gold for diamonds, every pet card and every kind of equipment.

#include <memory>

#include "games/audit/panels/BasePanel.h"
#include "games/audit/rules/ShopRules.h"

namespace helvon::DrovicGame {

class AuditShopPopPanel : public BasePanel {
public:
    void Show() override;

    Ref<SceneObject> CloseButton, refreshButton;
    Ref<SceneObject> ItemPrefabParent, ItemPrefab;  // The rows' container and their hidden template.

private:
    void OnCreate() override;
    void Draw();

    std::unique_ptr<ShopRules> rules_;
    std::vector<bool> isBuy;
};

}  // namespace helvon::DrovicGame
