#pragma once

#include "games/common/CappedPool.h"
#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

// The nine kinds, lit when the player has unlocked them.
class HandbookPanel : public NibbetPanel {
public:
    Ref<Button> _closeBtn, _confirmBtn;
    Ref<SceneObject> _itemPrefab;
    Ref<Transform> _itemParentTrans;
    std::vector<std::shared_ptr<Sprite>> _atlasLightSprite, _atlasDarkSprite;

private:
    void Wire() override;
    void Refresh() override;

    CappedPool _objectPool;
};

}  // namespace helvon::nibbet
