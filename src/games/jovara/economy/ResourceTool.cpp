/*
 * Ties the resource types to the fields of the player record and supplies the refusal message and
 * the save. StockOf is the single mapping that Stock and FieldOf go through, so a new stock is
 * added there.
 */
#include "games/jovara/economy/ResourceTool.h"

#include "games/jovara/panels/TopTip.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kNotEnoughDiamonds = 10312;
constexpr int kNotEnoughProps = 10313;

}  // namespace

int* ResourceTool::StockOf(MyPlayer& player, ResourceTypeEnum type) {
    switch (type) {
        case ResourceTypeEnum::Diamond: return &player.diamonds;
        case ResourceTypeEnum::Revitalizer: return &player.rvitalizer;
        case ResourceTypeEnum::Hammer: return &player.hammer;
        case ResourceTypeEnum::Life: return &player.life;
        case ResourceTypeEnum::ReduceOne: return &player.reduceOne;
        case ResourceTypeEnum::AddTwo: return &player.addTwo;
        default: return nullptr;
    }
}

int ResourceTool::Stock(const MyPlayer& player, ResourceTypeEnum type) {
    // The cast only lets StockOf be reused; the field is read through a const pointer and not
    // changed. A month card has no field and counts as 0.
    const int* stock = StockOf(const_cast<MyPlayer&>(player), type);
    return stock ? *stock : 0;
}

void ResourceTool::Refuse(ResourceTypeEnum type) {
    // Diamonds have a message of their own; the other types share one.
    TopTip::Show(Translate(type == ResourceTypeEnum::Diamond ? kNotEnoughDiamonds : kNotEnoughProps));
}

void ResourceTool::Save() {
    PlayerManager::SaveCurrent();
}

void ResourceTool::AddResource(MyPlayer& player, const std::vector<ResourceTypeEnum>& mTypes,
                               const std::vector<int>& counts) {
    // Pairs the lists by index and stops at the shorter one, so an entry without a partner is
    // ignored.
    for (size_t i = 0; i < mTypes.size() && i < counts.size(); ++i) AddResource(player, mTypes[i], counts[i]);
}

}  // namespace helvon::jovara
