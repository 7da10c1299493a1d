#pragma once

// What the rules tell the screens. The screens fill in what they show; an empty one is skipped.

#include <functional>
#include <string>
#include <vector>

#include "games/audit/record/PlayerItems.h"

namespace helvon::DrovicGame {

struct AuditFeedback {
    std::function<void()> countersChanged;  // Gold, diamonds, level or experience.
    std::function<void()> levelUp;
    std::function<void()> notEnough;  // A payment was refused.
    std::function<void(int textId)> tip;
    std::function<void(const std::vector<RewardData>&)> itemsObtained;
    std::function<void()> cardsChanged;  // The monthly cards owned.
    std::function<void(bool succeeded, const std::string& answer)> rechargeResult;

    template <class Function, class... Args>
    static void Tell(const Function& function, const Args&... args) {
        if (function) function(args...);
    }
};

}  // namespace helvon::DrovicGame
