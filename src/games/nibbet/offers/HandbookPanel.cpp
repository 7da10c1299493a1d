/*
 * Shows every kind of the handbook table as a pooled row, with a light or dark picture according
 * to the player's unlocks. `Wire` must have built the pool before `Refresh` draws from it.
 */
#include "games/nibbet/offers/HandbookPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/offers/AtlasItem.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {

void HandbookPanel::Wire() {
    _objectPool = CappedPool(_itemPrefab, static_cast<int>(GameConfig::AtlasInfoList().size()));
    CloseWith(_closeBtn);
    CloseWith(_confirmBtn);
}

void HandbookPanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    for (const AtlasInfo& row : GameConfig::AtlasInfoList()) {
        // Without a PlayerManager every kind counts as not unlocked and takes its dark picture.
        const bool lit = players && players->IsAtlasStatus(row.AtlasType);
        const std::vector<std::shared_ptr<Sprite>>& sprites = lit ? _atlasLightSprite : _atlasDarkSprite;
        // Table indices start at 1, so index 3 takes `sprites[2]`. An index of 0 would wrap to a
        // huge unsigned value, fail the size test below and give a null sprite, as does a list
        // that is too short.
        const auto index = static_cast<size_t>(row.AltasIndex - 1);
        _objectPool.GenerateObject()->GetComponent<AtlasItem>()->Init(
            row, index < sprites.size() ? sprites[index] : nullptr, _itemParentTrans);
    }
}

REFLECT(HandbookPanel, NibbetPanel) {
    type.field("_closeBtn", &HandbookPanel::_closeBtn, Content)
        .field("_confirmBtn", &HandbookPanel::_confirmBtn, Content)
        .field("_itemPrefab", &HandbookPanel::_itemPrefab, Content)
        .field("_itemParentTrans", &HandbookPanel::_itemParentTrans, Content)
        .field("_atlasLightSprite", &HandbookPanel::_atlasLightSprite, Content)
        .field("_atlasDarkSprite", &HandbookPanel::_atlasDarkSprite, Content);
}

}  // namespace helvon::nibbet
