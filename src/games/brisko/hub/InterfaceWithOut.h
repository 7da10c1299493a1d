#pragma once

// The end of a purchase that the store has confirmed: the goods are credited and saved at once, whichever scene is
// open, and shown in the scene's window of goods got.

#include "games/brisko/tables/BriskoTables.h"

namespace helvon::brisko {

class InterfaceWithOut {
public:
    // Nothing before the hub has started.
    void OnRechargeComplete(const PropertyInfomation& row) const;
};

}  // namespace helvon::brisko
