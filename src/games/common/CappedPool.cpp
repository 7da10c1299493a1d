/*
 * Lends out copies of a template, taking a hidden one before it makes another.
 */
#include "games/common/CappedPool.h"

namespace helvon {

Ref<SceneObject> CappedPool::GenerateObject() {
    // Copies destroyed elsewhere must go first: the search below dereferences each entry, and the
    // cap counts them all.
    std::erase(copies_, nullptr);
    const auto free =
        std::find_if(copies_.begin(), copies_.end(), [](Ref<SceneObject> copy) { return !copy->IsActiveSelf(); });
    Ref<SceneObject> copy = free == copies_.end() ? nullptr : *free;
    if (!copy) {
        // With a cap of 0 an empty pool still makes one copy.
        if (!copies_.empty() && ItemCount() >= maxCount_) {
            Destroy(copies_.front());
            copies_.erase(copies_.begin());
        }
        copy = copies_.emplace_back(original_->Instantiate());
    }
    copy->SetActive(true);
    return copy;
}

void CappedPool::RecycleObject(Ref<SceneObject> object) {
    if (object && std::find(copies_.begin(), copies_.end(), object) != copies_.end()) object->SetActive(false);
}

}  // namespace helvon
