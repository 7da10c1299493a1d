/*
 * Supplies what StockBook needs to work on this game's record: where a kind is stored, how a
 * shortage is shown and how the record is saved.
 */
#include "games/nibbet/record/ResourceTool.h"

#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/record/PlayerInfo.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {
namespace {

constexpr int kNotEnough = 10312;

}  // namespace

// A new kind of resource needs a case here to be held in the record. The pointer leads into
// `player` itself, so a write through it changes that record and lasts no longer than it.
int* ResourceTool::FieldOf(PlayerInfo& player, PropTypeEnum propType) {
    switch (propType) {
        case PropTypeEnum::Gold: return &player.Coins;
        case PropTypeEnum::Diamond: return &player.Diamonds;
        case PropTypeEnum::Stick: return &player.Stick;
        case PropTypeEnum::Insecticide: return &player.Insecticide;
        case PropTypeEnum::Weeding: return &player.Weeding;
        case PropTypeEnum::Harvest: return &player.Harvest;
        default: return nullptr;
    }
}

void ResourceTool::Refuse(PropTypeEnum /*propType*/) {
    TopTip::ShowText(kNotEnough);
}

void ResourceTool::Save() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->SavePlayer();
}

void ResourceTool::AddResource(PlayerInfo& player, const Rewards& resList) {
    for (const ResourceInfo& reward : resList) AddResource(player, reward.ResourceIndex, reward.Count);
}

}  // namespace helvon::nibbet
