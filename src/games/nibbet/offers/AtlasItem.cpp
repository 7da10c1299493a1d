/*
 * Fills one handbook row from its table entry and a picture chosen by the caller. The entry is
 * read during `Init` and not kept, so a change of lock state or picture shows only after another
 * `Init`.
 */
#include "games/nibbet/offers/AtlasItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {

void AtlasItem::Init(const AtlasInfo& row, std::shared_ptr<Sprite> sprite, Ref<Transform> parent) {
    if (_atlasIconImg) _atlasIconImg->SetSprite(std::move(sprite));
    SetText(_atlasNameText, PlayerManager::GetAtlasName(static_cast<int>(row.AtlasType)));
    // Text id of the group's name. A type outside these three gives 0, which becomes an empty text
    // below instead of a lookup of id 0.
    const int group = row.ChessType == ChessType::Meat     ? 10351
                      : row.ChessType == ChessType::Pest   ? 10388
                      : row.ChessType == ChessType::Weapon ? 10389
                                                           : 0;
    SetText(_chessTypeText, group ? Translate(group) : "");
    if (_eliminateAreaGo) _eliminateAreaGo->SetActive(!row.IsLock);
    // Filled for locked rows too, though their area is hidden; the two areas are switched by
    // opposite tests, so one shows at a time.
    SetText(_minEliminateText, std::to_string(row.MinEliminate));
    SetText(_maxEliminateText, std::to_string(row.MaxEliminate));
    if (_lockAreaGo) _lockAreaGo->SetActive(row.IsLock);
    // An open row keeps whatever lock text it had, unseen because the lock area is off.
    if (row.IsLock)
        SetText(_lockText,
                Translate(10394, row.EliminateNum, PlayerManager::GetAtlasName(static_cast<int>(row.EliminateType))));
    GetTransform().SetParent(parent, Keep::Local);
    // Comes last, so the row is switched on with its texts and parent already set.
    GetObject().SetActive(true);
}

REFLECT(AtlasItem, NibbetPanel) {
    type.field("_atlasIconImg", &AtlasItem::_atlasIconImg, Content)
        .field("_atlasNameText", &AtlasItem::_atlasNameText, Content)
        .field("_chessTypeText", &AtlasItem::_chessTypeText, Content)
        .field("_minEliminateText", &AtlasItem::_minEliminateText, Content)
        .field("_maxEliminateText", &AtlasItem::_maxEliminateText, Content)
        .field("_lockText", &AtlasItem::_lockText, Content)
        .field("_lockAreaGo", &AtlasItem::_lockAreaGo, Content)
        .field("_eliminateAreaGo", &AtlasItem::_eliminateAreaGo, Content);
}

}  // namespace helvon::nibbet
