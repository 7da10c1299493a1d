/*
 * Fills one row of the reward window from a Grant: the id picks a picture and a name, and the
 * number becomes a count such as "×2". GameUIRewardWindowPanel calls it on a fresh copy of the
 * template, after setting Index.
 */
#include "games/brisko/game/windows/GameUIRewardItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

void GameUIRewardItem::InitItemByIndex(const Grant& property) {
    constexpr int kHammer = 2;
    constexpr int kRefresh = 3;
    constexpr int kBomb = 4;
    const std::shared_ptr<Sprite>* sprite = nullptr;
    const std::string* name = nullptr;
    // Past the switch both pointers are set, because an id outside 2 to 4 returns before a widget
    // is touched.
    switch (property.id) {
        case kHammer: sprite = &hammerSprite, name = &hammerName; break;
        case kRefresh: sprite = &refreshSprite, name = &refreshName; break;
        case kBomb: sprite = &bombSprite, name = &bombName; break;
        default: return;
    }
    // The pointer leads to the member, so *sprite tests whether a picture was set; without one the
    // template's picture stays while name and count still change.
    if (btnIcon && *sprite) btnIcon->SetSprite(*sprite);
    if (nameText) nameText->SetText(*name);
    if (numberText) numberText->SetText("×" + std::to_string(property.number));
}

REFLECT(GameUIRewardItem, Component) {
    type.field("hammerSprite", &GameUIRewardItem::hammerSprite, Content)
        .field("refreshSprite", &GameUIRewardItem::refreshSprite, Content)
        .field("bombSprite", &GameUIRewardItem::bombSprite, Content)
        .field("hammerName", &GameUIRewardItem::hammerName, Content)
        .field("refreshName", &GameUIRewardItem::refreshName, Content)
        .field("bombName", &GameUIRewardItem::bombName, Content)
        .field("Index", &GameUIRewardItem::Index)
        .field("btnIcon", &GameUIRewardItem::btnIcon, Content)
        .field("nameText", &GameUIRewardItem::nameText, Content)
        .field("numberText", &GameUIRewardItem::numberText, Content);
}

}  // namespace helvon::brisko
