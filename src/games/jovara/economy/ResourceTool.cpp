#include "games/jovara/economy/ResourceTool.h"

#include "games/common/Amounts.h"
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
    const int* stock = StockOf(const_cast<MyPlayer&>(player), type);
    return stock ? *stock : 0;
}

void ResourceTool::AddResource(MyPlayer& player, ResourceTypeEnum mType, int count) {
    if (int* stock = StockOf(player, mType)) *stock = BoundedSum(*stock, count);
    ResourceChangeEvent.Raise(mType);
    PlayerManager::SaveCurrent();
}

void ResourceTool::AddResource(MyPlayer& player, const std::vector<ResourceTypeEnum>& mTypes,
                               const std::vector<int>& counts) {
    for (size_t i = 0; i < mTypes.size() && i < counts.size(); ++i) AddResource(player, mTypes[i], counts[i]);
}

bool ResourceTool::SubResource(MyPlayer& player, ResourceTypeEnum mType, int count) {
    if (int* stock = StockOf(player, mType)) {
        if (*stock < count) {
            TopTip::Show(Translate(mType == ResourceTypeEnum::Diamond ? kNotEnoughDiamonds : kNotEnoughProps));
            return false;
        }
        *stock -= count;
    }
    ResourceChangeEvent.Raise(mType);
    PlayerManager::SaveCurrent();
    return true;
}

}  // namespace helvon::jovara
