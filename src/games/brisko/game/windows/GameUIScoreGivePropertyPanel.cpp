#include "games/brisko/game/windows/GameUIScoreGivePropertyPanel.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {

void GameUIScoreGivePropertyPanel::ShowOrHideScoreGiveProperty(bool show, const std::vector<Grant>& propertys) {
    if (show) Fill(propertys);
    if (scoreGiveProperty) scoreGiveProperty->SetActive(show);
    GlobalManager::Instance()->IsStartOrPause = !show;
}

void GameUIScoreGivePropertyPanel::OnCloseButtonClick() {
    ShowOrHideScoreGiveProperty(false, {});
}

void GameUIScoreGivePropertyPanel::Fill(const std::vector<Grant>& propertys) const {
    const BriskoTables& tables = GlobalManager::Instance()->Tables();
    for (size_t slot = 0; slot < itemsList.size(); ++slot) {
        const Ref<SceneObject>& item = itemsList[slot];
        if (!item) continue;
        item->SetActive(slot < propertys.size());
        if (slot >= propertys.size()) continue;
        const Grant& grant = propertys[slot];
        // The slots shown stand side by side around the middle.
        constexpr float kSlotSpacing = 120;
        const float middle = static_cast<float>(std::min(propertys.size(), itemsList.size()) - 1) / 2;
        item->GetTransform().SetAnchoredPosition(
            {(static_cast<float>(slot) - middle) * 2 * kSlotSpacing, item->GetTransform().AnchoredPosition().y});
        if (const Ref<Transform> icon = item->GetTransform().Find("Icon"))
            if (const auto sprite = GlobalManager::GetSpriteByPropertyId(grant.id))
                icon->GetComponent<Image>()->SetSprite(sprite);
        if (const Ref<Transform> count = item->GetTransform().Find("Count"))
            count->GetComponent<Text>()->SetText(tables.names[static_cast<size_t>(grant.id)] + " ×" +
                                                 std::to_string(grant.number));
    }
}

REFLECT(GameUIScoreGivePropertyPanel, Component) {
    type.field("scoreGiveProperty", &GameUIScoreGivePropertyPanel::scoreGiveProperty, Content)
        .field("itemsList", &GameUIScoreGivePropertyPanel::itemsList, Content)
        .method("OnCloseButtonClick", &GameUIScoreGivePropertyPanel::OnCloseButtonClick, Content);
}

}  // namespace helvon::brisko
