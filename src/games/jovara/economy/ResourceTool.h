#pragma once

// Every change of a stock: it raises the change event and saves the record. A payment that the stock cannot meet is
// refused with a toast and changes nothing.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/World.h"
#include "games/jovara/economy/ResourceTypeEnum.h"

namespace helvon::jovara {

struct MyPlayer;

class ResourceTool : public Service {
public:
    static ResourceTool& Instance() { return World::Current().Get<ResourceTool>(); }

    // The field of the record that holds the stock; none for the month cards.
    static int* StockOf(MyPlayer& player, ResourceTypeEnum type);
    static int Stock(const MyPlayer& player, ResourceTypeEnum type);

    void AddResource(MyPlayer& player, ResourceTypeEnum mType, int count);
    // One change, one event and one save for each entry.
    void AddResource(MyPlayer& player, const std::vector<ResourceTypeEnum>& mTypes, const std::vector<int>& counts);
    bool SubResource(MyPlayer& player, ResourceTypeEnum mType, int count);

    Event<ResourceTypeEnum> ResourceChangeEvent;
};

}  // namespace helvon::jovara
