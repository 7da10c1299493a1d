#pragma once

namespace helvon::jovara {

// What a stock holds. The number indexes the pictures and names of the game's root.
enum class ResourceTypeEnum {
    Diamond,
    Revitalizer,
    Hammer,
    Life,
    ReduceOne,
    AddTwo,
    MonthlyCard_1,
    MonthlyCard_2,
    MonthlyCard_3,
};

// The member's name, as the log shows it.
const char* NameOf(ResourceTypeEnum type);

}  // namespace helvon::jovara
