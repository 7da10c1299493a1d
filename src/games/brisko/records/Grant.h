#pragma once

#include <map>

namespace helvon::brisko {

// The kinds of item; an item's id is its kind plus 1.
enum class PropertyType {
    backLife,
    hammer,
    refresh,
    bomb,
    goldMonthlyCard,
    silverMonthlyCard,
    copperMonthlyCard,
    diamonds,
    none
};

// Ids 1 to 8 give their kind; any other none.
inline PropertyType GetPropertyTypeById(int id) {
    return id >= 1 && id <= 8 ? static_cast<PropertyType>(id - 1) : PropertyType::none;
}

// The caps of the props by kind: revive, hammer, refresh and bomb.
using PropertyMaxNumber = std::map<PropertyType, int>;

// The cap of that kind; 0 for a kind without one.
inline int MaxNumberOf(const PropertyMaxNumber& caps, PropertyType kind) {
    const auto cap = caps.find(kind);
    return cap == caps.end() ? 0 : cap->second;
}

// Some of one item for the player.
struct Grant {
    int id = 0;  // 1 revive, 2 hammer, 3 refresh, 4 bomb, 8 diamonds.
    int number = 0;

    bool operator==(const Grant&) const = default;
};

}  // namespace helvon::brisko
