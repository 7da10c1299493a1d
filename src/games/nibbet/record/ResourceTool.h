#pragma once

#include "engine/scene/World.h"
#include "games/common/StockBook.h"
#include "games/nibbet/board/Offers.h"

namespace helvon::nibbet {

struct PlayerInfo;

// Adds and takes the player's resources (see StockBook); a refusal shows the toast of too little held. Each world has
// one of its own, with its own change event.
class ResourceTool : public Service, public StockBook<ResourceTool, PlayerInfo, PropTypeEnum> {
public:
    static ResourceTool& Instance() { return World::Current().Get<ResourceTool>(); }

    using StockBook::AddResource;
    // Each entry in order.
    void AddResource(PlayerInfo& player, const Rewards& resList);

    // The record's field of a kind, or null for a kind without one.
    static int* FieldOf(PlayerInfo& player, PropTypeEnum propType);
    static void Refuse(PropTypeEnum propType);
    static void Save();
};

}  // namespace helvon::nibbet
