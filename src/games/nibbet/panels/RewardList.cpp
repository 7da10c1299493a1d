/*
 * Builds reward items from a capped pool and keeps its own list of them, oldest first, in step
 * with what the pool holds. Renew must supply a template before Add is called.
 */
#include "games/nibbet/panels/RewardList.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/record/NibbetManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {

// The old items go first, while the pool that made them is still in place.
void RewardList::Renew(Ref<SceneObject> itemTemplate) {
    Clear();
    pool_ = CappedPool(itemTemplate, kShown);
}

void RewardList::Add(const ResourceInfo& reward, Ref<Transform> parent, bool named) {
    const Ref<SceneObject> item = pool_.GenerateObject();
    // An item already listed is only refilled. With A, B and C shown, a new D drops A and leaves
    // B, C, D.
    const bool isNew = std::find(items_.begin(), items_.end(), item) == items_.end();
    // At the cap the pool has destroyed the oldest item to make this one.
    if (isNew && Count() >= kShown) items_.erase(items_.begin());
    if (isNew) items_.push_back(item);
    const Ref<NibbetManager> manager = NibbetManager::Instance();
    const ResourceInfo* kind = manager ? manager->GetResourceInfo(reward.ResourceIndex) : nullptr;
    // A LanguageID of 0 counts as no name.
    item->Child<Text>("name").SetText(named && kind && kind->LanguageID ? Translate(kind->LanguageID) : "");
    item->Child<Text>("count").SetText(std::to_string(reward.Count));
    if (kind) item->Child<Image>("Frame/Icon").SetSprite(kind->ResourceSprite);
    item->GetTransform().SetParent(parent, Keep::Local);
    item->SetActive(true);
}

void RewardList::Clear() {
    for (const Ref<SceneObject> item : items_)
        if (item) Destroy(item);
    items_.clear();
    pool_.DestroyObject();
}

}  // namespace helvon::nibbet
