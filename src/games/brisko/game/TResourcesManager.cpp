#include "games/brisko/game/TResourcesManager.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {
namespace {

TResourcesManager* theResources = nullptr;

}  // namespace

TResourcesManager* TResourcesManager::Instance() {
    return theResources;
}

void TResourcesManager::OnCreate() {
    theResources = this;
}

void TResourcesManager::OnDestroy() {
    if (theResources == this) theResources = nullptr;
}

Color TResourcesManager::NumberMaterial(int number) const {
    const Color* const materials[] = {&numberMaterial1, &numberMaterial2, &numberMaterial3, &numberMaterial4,
                                      &numberMaterial5, &numberMaterial6, &numberMaterial7, &numberMaterial8};
    return number >= 1 && number <= 8 ? *materials[number - 1] : Color::White();
}

REFLECT(TResourcesManager, Component) {
    type.field("numberMaterial1", &TResourcesManager::numberMaterial1, Content)
        .field("numberMaterial2", &TResourcesManager::numberMaterial2, Content)
        .field("numberMaterial3", &TResourcesManager::numberMaterial3, Content)
        .field("numberMaterial4", &TResourcesManager::numberMaterial4, Content)
        .field("numberMaterial5", &TResourcesManager::numberMaterial5, Content)
        .field("numberMaterial6", &TResourcesManager::numberMaterial6, Content)
        .field("numberMaterial7", &TResourcesManager::numberMaterial7, Content)
        .field("numberMaterial8", &TResourcesManager::numberMaterial8, Content);
}

}  // namespace helvon::brisko
