/*
 * Gives access to the table text that a scene sets on a component. StartRead parses the text anew
 * on each call and goes through Text, so both fail in the same way without an asset. The derived
 * readers add no fields and differ only in type.
 */
#include "games/brisko/tables/ReadTextAsset.h"

#include "engine/assets/TextAsset.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/tables/TextTable.h"

namespace helvon::brisko {

// The reference leads into the asset, so it must not be used after the asset is gone.
const std::string& ReadTextAsset::Text() const {
    if (!textAsset) throw TableError(fmt::format("The reader {} has no table", GetObject().Name()));
    return textAsset->text;
}

TextTable ReadTextAsset::StartRead() const {
    return TextTable(Text());
}

REFLECT(ReadTextAsset, Component) {
    type.field("textAsset", &ReadTextAsset::textAsset, Content);
}

REFLECT(ReadCreateRateTextAsset, ReadTextAsset) {}
REFLECT(ReadScoreTextAsset, ReadTextAsset) {}
REFLECT(ReadScoreGivePropertyTextAsset, ReadTextAsset) {}
REFLECT(ReadSeriesHitGivePropertyTextAsset, ReadTextAsset) {}
REFLECT(ReadShoppingTextAsset, ReadTextAsset) {}
REFLECT(ReadMonthlyCardTextAsset, ReadTextAsset) {}
REFLECT(ReadWelfareTextAsset, ReadTextAsset) {}
REFLECT(ReadPropertyMaxNumberTextAsset, ReadTextAsset) {}

}  // namespace helvon::brisko
