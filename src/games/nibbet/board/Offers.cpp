/*
 * Registers the prop kinds and the resource record with reflection, for use as content.
 */
#include "games/nibbet/board/Offers.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"

namespace helvon::nibbet {

// The names stand in the enum's order, starting at 1 for Gold; a new kind needs the same place in
// both.
REFLECT(PropTypeEnum) {
    type.values({"Gold", "Diamond", "Stick", "Insecticide", "Weeding", "Harvest", "Fukubukuro", "BigFukubukuro"}, 1);
}

REFLECT(ResourceInfo) {
    type.field("ResourceIndex", &ResourceInfo::ResourceIndex, Content)
        .field("ResourceSprite", &ResourceInfo::ResourceSprite, Content)
        .field("LanguageID", &ResourceInfo::LanguageID, Content)
        .field("Count", &ResourceInfo::Count, Content);
}

}  // namespace helvon::nibbet
