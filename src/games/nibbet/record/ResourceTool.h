#pragma once

#include "engine/core/Event.h"
#include "games/nibbet/board/Offers.h"

namespace helvon::nibbet {

struct PlayerInfo;

// Adds and takes the player's resources. Each change raises the event with its kind, then saves the record.
class ResourceTool {
public:
    static ResourceTool& Instance();

    // Stops at the largest count rather than wrapping round. Kinds without a field change nothing.
    void AddResource(PlayerInfo& player, PropTypeEnum propType, int count);
    // Each entry in order.
    void AddResource(PlayerInfo& player, const Rewards& resList);
    // Refuses, with a toast and no change, when the player holds less than `count`.
    bool SubResource(PlayerInfo& player, PropTypeEnum propType, int count);

    // The record's field of a kind, or null for a kind without one.
    static int* FieldOf(PlayerInfo& player, PropTypeEnum propType);

    Event<PropTypeEnum> ResourceChangeEvent;
};

}  // namespace helvon::nibbet
