#pragma once

#include "games/common/CappedPool.h"
#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon {
class Toggle;
}

namespace helvon::nibbet {

// The shop, with a tab of diamond packs and a tab of props. It opens on the props.
class ShopPanel : public NibbetPanel {
public:
    void ShowPropContent(bool on);
    void ShowShopContent(bool on);

    Ref<Button> _closeBtn;
    Ref<Toggle> _shopToggle, _propToggle;
    Ref<SceneObject> _shopContentAreaGo, _propContentAreaGo;
    Ref<Transform> _shopItemParentTrans, _propItemParentTrans;
    Ref<SceneObject> _itemPrefab;
    std::vector<std::shared_ptr<Sprite>> _dimondsSprites;

private:
    void Wire() override;
    void Refresh() override;

    CappedPool _shopItemObjectPool;
    CappedPool _propItemObjectPool;
};

}  // namespace helvon::nibbet
