#pragma once

namespace helvon::nibbet {

// The kinds of piece. The names are those of the saved boards and of the content, whatever the pieces became since:
// kinds 2 to 6 are the crops and 7 to 9 the pests.
enum class AtlasType { None, Meat, Spider, Lizzard, Crow, Salamander, Sanke, Dagger, Boomerang, Bumerang };

// The groups of kinds: grass (`Meat`), crops (`Pest`) and pests (`Weapon`).
enum class ChessType { None, Meat, Pest, Weapon };

ChessType GroupOf(AtlasType kind);
inline bool IsCrop(AtlasType kind) {
    return GroupOf(kind) == ChessType::Pest;
}
inline bool IsPest(AtlasType kind) {
    return GroupOf(kind) == ChessType::Weapon;
}

}  // namespace helvon::nibbet
