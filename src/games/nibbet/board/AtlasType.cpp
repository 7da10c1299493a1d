/*
 * Sorts kinds into groups by numeric range, so a new kind must be numbered within the range of its
 * group; the name lists follow the order of the enum values.
 */
#include "games/nibbet/board/AtlasType.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

ChessType GroupOf(AtlasType kind) {
    const int value = static_cast<int>(kind);
    if (value == 1) return ChessType::Meat;
    if (value >= 2 && value <= 6) return ChessType::Pest;
    if (value >= 7 && value <= 9) return ChessType::Weapon;
    return ChessType::None;
}

REFLECT(AtlasType) {
    type.values(
        {"None", "Meat", "Spider", "Lizzard", "Crow", "Salamander", "Sanke", "Dagger", "Boomerang", "Bumerang"});
}

REFLECT(ChessType) {
    type.values({"None", "Meat", "Pest", "Weapon"});
}

}  // namespace helvon::nibbet
