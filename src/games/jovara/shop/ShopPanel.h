#pragma once

// The shop: props for diamonds on one tab, diamond packs for money on the other, and the quantity pop-up in which a
// prop row is bought.

#include <memory>
#include <vector>

#include "games/jovara/economy/Goods.h"
#include "games/jovara/panels/JovaraPanel.h"

namespace helvon {
class Sprite;
class Toggle;
}  // namespace helvon

namespace helvon::jovara {

class ShopPanel : public JovaraPanel {
public:
    static void Show();

    void showBuyNumPanel(const JovaraPropConf& row);
    int buyCount() const { return _buyCount; }
    void SetBuyCount(int count);

    std::vector<std::shared_ptr<Sprite>> dimondsSprites;

private:
    void Wire() override;
    void OnStart() override;
    void BuildPropRows();
    void BuildRechargeRows();
    Ref<SceneObject> NewRow(Ref<SceneObject> list) const;
    void onBuyDaoju();

    Ref<Toggle> propToggle;
    Ref<Toggle> rechargeToggle;
    Ref<SceneObject> propScrollView;
    Ref<SceneObject> rechargeScrollView;
    Ref<SceneObject> buyNumPanel;
    int _buyCount = 1;
    JovaraPropConf row_;
};

}  // namespace helvon::jovara
