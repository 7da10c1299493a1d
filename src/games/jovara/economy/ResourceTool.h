#pragma once

// Every change of a stock (see StockBook): it raises the change event and saves the record. A payment that the stock
// cannot meet is refused with a toast and changes nothing.

#include <vector>

#include "engine/scene/World.h"
#include "games/common/StockBook.h"
#include "games/jovara/economy/ResourceTypeEnum.h"

namespace helvon::jovara {

struct MyPlayer;

class ResourceTool : public Service, public StockBook<ResourceTool, MyPlayer, ResourceTypeEnum> {
public:
    static ResourceTool& Instance() { return World::Current().Get<ResourceTool>(); }

    // The field of the record that holds the stock; none for the month cards.
    static int* StockOf(MyPlayer& player, ResourceTypeEnum type);
    static int Stock(const MyPlayer& player, ResourceTypeEnum type);

    using StockBook::AddResource;
    // One change, one event and one save for each entry.
    void AddResource(MyPlayer& player, const std::vector<ResourceTypeEnum>& mTypes, const std::vector<int>& counts);

    static int* FieldOf(MyPlayer& player, ResourceTypeEnum type) { return StockOf(player, type); }
    static void Refuse(ResourceTypeEnum type);
    static void Save();
};

}  // namespace helvon::jovara
