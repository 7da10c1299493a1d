/*
 * Fills one line of the window of goods from a Grant, looking up the picture and the name by item
 * id through the hub.
 */
#include "games/brisko/shop/GetItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {
namespace {

// Cards are looked up first; the range check then keeps the id inside the name table, and any
// other id gives an empty name.
std::string ItemName(int id) {
    const BriskoTables& tables = GlobalManager::Instance()->Tables();
    if (const CardRow* card = tables.Card(id)) return card->name;
    return id >= 1 && id <= 8 ? tables.propertyIdToNameDic[static_cast<size_t>(id)] : "";
}

}  // namespace

// An item without a picture leaves the icon as it was, while the name and the count are still set.
void GetItem::InitItem(const Grant& property) {
    if (const std::shared_ptr<Sprite> sprite = GlobalManager::GetSpriteByPropertyId(property.id); icon && sprite)
        icon->SetSprite(sprite);
    if (nameText) nameText->SetText(ItemName(property.id));
    if (numberText) numberText->SetText("×" + std::to_string(property.number));
}

REFLECT(GetItem, Component) {
    type.field("icon", &GetItem::icon, Content)
        .field("nameText", &GetItem::nameText, Content)
        .field("numberText", &GetItem::numberText, Content);
}

REFLECT(GameUIGetItem, GetItem) {}
REFLECT(MainUIGetItem, GetItem) {}

}  // namespace helvon::brisko
