#pragma once

// A row of reward items, each a copy of a template with the children "name" and "count" (texts) and "Frame/Icon" (an
// image). The reward pop-up and the card and activity rows show their rewards this way. At most three show at once: a
// fourth takes the place of the oldest.

#include <vector>

#include "games/common/CappedPool.h"
#include "games/nibbet/board/Offers.h"

namespace helvon::nibbet {

class RewardList {
public:
    static constexpr int kShown = 3;

    // Forgets any items of an earlier template.
    void Renew(Ref<SceneObject> itemTemplate);
    // The name shows the kind's text when `named`, else nothing.
    void Add(const ResourceInfo& reward, Ref<Transform> parent, bool named);
    // Destroys the items shown; the pool forgets them.
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }

private:
    CappedPool pool_;
    std::vector<Ref<SceneObject>> items_;
};

}  // namespace helvon::nibbet
