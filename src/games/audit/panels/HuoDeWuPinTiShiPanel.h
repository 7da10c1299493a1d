#pragma once

// The tip of the items obtained, which closes itself.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class HuoDeWuPinTiShiPanel : public BasePanel {
public:
    void ShowItems(const std::vector<RewardData>& items);
    // "+5000 gold" and its like, in the current language.
    static std::string Describe(const RewardData& item);
};

}  // namespace helvon::DrovicGame
