#include "games/nibbet/record/ResourceTool.h"

#include "games/common/Amounts.h"
#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/record/PlayerInfo.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {
namespace {

constexpr int kNotEnough = 10312;

void Save() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->SavePlayer();
}

}  // namespace

ResourceTool& ResourceTool::Instance() {
    static ResourceTool tool;
    return tool;
}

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

void ResourceTool::AddResource(PlayerInfo& player, PropTypeEnum propType, int count) {
    if (int* field = FieldOf(player, propType)) *field = BoundedSum(*field, count);
    ResourceChangeEvent.Raise(propType);
    Save();
}

void ResourceTool::AddResource(PlayerInfo& player, const Rewards& resList) {
    for (const ResourceInfo& reward : resList) AddResource(player, reward.ResourceIndex, reward.Count);
}

bool ResourceTool::SubResource(PlayerInfo& player, PropTypeEnum propType, int count) {
    int* field = FieldOf(player, propType);
    if (field && *field < count) {
        TopTip::ShowText(kNotEnough);
        return false;
    }
    if (field) *field = BoundedSum(*field, -count);
    ResourceChangeEvent.Raise(propType);
    Save();
    return true;
}

}  // namespace helvon::nibbet
