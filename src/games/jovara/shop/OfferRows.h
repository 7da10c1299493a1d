#pragma once

// What the month-card and recharge-bag pop-ups share: rows built once from the scene's lists, each with its reward
// icons, and a refresh whenever the pop-up shows or a purchase is credited while it shows.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "games/jovara/economy/Goods.h"
#include "games/jovara/panels/JovaraPanel.h"

namespace helvon::jovara {

class OfferRows : public JovaraPanel {
protected:
    void OnEnable() override;
    void OnDisable() override { purchases_.Cancel(); }

    // One copy of the reward icon for each prop, below the row's "rewards".
    static void AddRewardIcons(SceneObject& row, const std::vector<JovaraProp>& props);
    // The rows of the list at that path, in order.
    std::vector<Ref<SceneObject>> RowsAt(std::string_view path) const;

private:
    Subscription purchases_;
};

}  // namespace helvon::jovara
