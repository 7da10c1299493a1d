/*
 * Publishes the scene's number colours through the hub and looks them up by piece number. OnCreate
 * stores a reference to the component in the hub and Instance reads it back from there, so the
 * lookup has no static pointer of its own. The reflection block registers the colours as content
 * and gives Lua named properties.
 */
#include "games/brisko/game/TResourcesManager.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {
TResourcesManager* TResourcesManager::Instance() {
    const GlobalManager* hub = GlobalManager::Instance();
    // Null without a hub, and also while the hub's reference is empty.
    return hub ? hub->tresourcesManager.Get() : nullptr;
}

void TResourcesManager::OnCreate() {
    if (GlobalManager* hub = GlobalManager::Instance()) hub->tresourcesManager = Ref<TResourcesManager>(this);
}

Color TResourcesManager::NumberMaterial(int number) const {
    const Color* const materials[] = {&numberMaterial1, &numberMaterial2, &numberMaterial3, &numberMaterial4,
                                      &numberMaterial5, &numberMaterial6, &numberMaterial7, &numberMaterial8};
    // Numbers count from 1 and the array from 0: 8 reads materials[7], while 0 or 9 fails the
    // range test before the array is indexed.
    return number >= 1 && number <= 8 ? *materials[number - 1] : Color::White();
}

REFLECT(TResourcesManager, Component) {
    // Colours 7 and 8 have no Lua property here; NumberMaterial(int) returns them in C++.
    type.field("numberMaterial1", &TResourcesManager::numberMaterial1, Content)
        .field("numberMaterial2", &TResourcesManager::numberMaterial2, Content)
        .field("numberMaterial3", &TResourcesManager::numberMaterial3, Content)
        .field("numberMaterial4", &TResourcesManager::numberMaterial4, Content)
        .field("numberMaterial5", &TResourcesManager::numberMaterial5, Content)
        .field("numberMaterial6", &TResourcesManager::numberMaterial6, Content)
        .field("numberMaterial7", &TResourcesManager::numberMaterial7, Content)
        .field("numberMaterial8", &TResourcesManager::numberMaterial8, Content)
        .property("NumberMaterial1", &TResourcesManager::NumberMaterial1, Lua)
        .property("NumberMaterial2", &TResourcesManager::NumberMaterial2, Lua)
        .property("NumberMaterial3", &TResourcesManager::NumberMaterial3, Lua)
        .property("NumberMaterial4", &TResourcesManager::NumberMaterial4, Lua)
        .property("NumberMaterial5", &TResourcesManager::NumberMaterial5, Lua)
        .property("NumberMaterial6", &TResourcesManager::NumberMaterial6, Lua);
}

}  // namespace helvon::brisko
