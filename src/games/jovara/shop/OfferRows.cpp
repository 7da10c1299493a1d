/*
 * Gives the offer pop-ups their common behaviour: refreshing on show and on a credited purchase,
 * finding their rows and filling in reward icons. The derived panels call the helpers while wiring
 * and supply Refresh().
 */
#include "games/jovara/shop/OfferRows.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/record/PlayerManager.h"

namespace helvon::jovara {

void OfferRows::OnEnable() {
    // Held in a member so that OnDisable() can cancel it. A purchase credited while the pop-up is
    // hidden is not lost, as the refresh below runs at the next show.
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        purchases_ = players->OnPurchaseSuccessEvents.Subscribe([this] { Refresh(); });
    Refresh();
}

// Copies are added without clearing earlier ones, so a row should be filled once; a second call
// would double its icons.
void OfferRows::AddRewardIcons(SceneObject& row, const std::vector<JovaraProp>& props) {
    const Ref<SceneObject> original = PanelManager::GetDaoju();
    const Ref<SceneObject> container = row.FindChild("rewards");
    if (!original || !container) return;
    for (const JovaraProp& prop : props) {
        const Ref<SceneObject> icon = original->Instantiate(&container->GetTransform());
        // Scale and active state are set on the copy, so they do not depend on how the original
        // stands.
        icon->GetTransform().SetLocalScale({1, 1, 1});
        icon->SetActive(true);
        FillRewardIcon(*icon, prop.resType, prop.count);
    }
}

std::vector<Ref<SceneObject>> OfferRows::RowsAt(std::string_view path) const {
    std::vector<Ref<SceneObject>> rows;
    for (const Ref<Transform> child : Child<Transform>(path).Children()) rows.push_back(&child->GetObject());
    return rows;
}

REFLECT(OfferRows, JovaraPanel) {}

}  // namespace helvon::jovara
