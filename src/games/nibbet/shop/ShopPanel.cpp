/*
 * Builds the rows of both shop tabs and switches between the tabs. Wire sizes one pool for each
 * list in the game's configuration and connects the toggles; Refresh then takes a row from the
 * right pool for each entry and has ShopItem fill it. Both pools use the same prefab, since a row
 * becomes a pack or a prop through the Init it gets.
 */
#include "games/nibbet/shop/ShopPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/record/NibbetManager.h"
#include "games/nibbet/shop/ShopItem.h"

namespace helvon::nibbet {

void ShopPanel::Wire() {
    // The cap is the length of the list, which is also how many rows one Refresh asks for.
    _shopItemObjectPool = CappedPool(_itemPrefab, static_cast<int>(GameConfig::ShopInfoList().size()));
    _propItemObjectPool = CappedPool(_itemPrefab, static_cast<int>(GameConfig::PropInfoList().size()));
    CloseWith(_closeBtn);
    if (_propToggle) _propToggle->onValueChanged.AddListener(this, [this](bool on) { ShowPropContent(on); });
    if (_shopToggle) _shopToggle->onValueChanged.AddListener(this, [this](bool on) { ShowShopContent(on); });
}

// Sets both areas, so one call is enough to switch tabs. When one toggle goes off as the other
// goes on, ShowPropContent(false) and ShowShopContent(true) end in the same state, in either
// order.
void ShopPanel::ShowPropContent(bool on) {
    Click();
    if (_propContentAreaGo) _propContentAreaGo->SetActive(on);
    if (_shopContentAreaGo) _shopContentAreaGo->SetActive(!on);
}

void ShopPanel::ShowShopContent(bool on) {
    Click();
    if (_shopContentAreaGo) _shopContentAreaGo->SetActive(on);
    if (_propContentAreaGo) _propContentAreaGo->SetActive(!on);
}

void ShopPanel::Refresh() {
    for (const ShopInfo& pack : GameConfig::ShopInfoList()) {
        // The remainder keeps the index within the sprites: with 4 of them, a ShopIndex of 5 takes
        // sprite 1. An empty list is tested first, as a remainder by zero is undefined.
        const std::shared_ptr<Sprite> icon =
            _dimondsSprites.empty() ? nullptr
                                    : _dimondsSprites[static_cast<size_t>(pack.ShopIndex) % _dimondsSprites.size()];
        _shopItemObjectPool.GenerateObject()->GetComponent<ShopItem>()->Init(pack, _shopItemParentTrans, icon);
    }
    const Ref<NibbetManager> manager = NibbetManager::Instance();
    for (const PropInfo& prop : GameConfig::PropInfoList()) {
        const ResourceInfo* kind = manager ? manager->GetResourceInfo(prop.PropType) : nullptr;
        _propItemObjectPool.GenerateObject()->GetComponent<ShopItem>()->Init(prop, _propItemParentTrans,
                                                                             kind ? kind->ResourceSprite : nullptr);
    }
    // Set without notice, or the listeners from Wire would run too, each with its own Click. The
    // one call below then shows the props.
    if (_propToggle) _propToggle->SetIsOnWithoutNotify(true);
    if (_shopToggle) _shopToggle->SetIsOnWithoutNotify(false);
    ShowPropContent(true);
}

REFLECT(ShopPanel, NibbetPanel) {
    type.field("_closeBtn", &ShopPanel::_closeBtn, Content)
        .field("_shopToggle", &ShopPanel::_shopToggle, Content)
        .field("_propToggle", &ShopPanel::_propToggle, Content)
        .field("_shopContentAreaGo", &ShopPanel::_shopContentAreaGo, Content)
        .field("_propContentAreaGo", &ShopPanel::_propContentAreaGo, Content)
        .field("_shopItemParentTrans", &ShopPanel::_shopItemParentTrans, Content)
        .field("_propItemParentTrans", &ShopPanel::_propItemParentTrans, Content)
        .field("_itemPrefab", &ShopPanel::_itemPrefab, Content)
        .field("_dimondsSprites", &ShopPanel::_dimondsSprites, Content);
}

}  // namespace helvon::nibbet
