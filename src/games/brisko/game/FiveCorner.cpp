/*
 * Shows a piece's number by switching between three looks and colouring the body to match.
 * UpdateFiveCornerAppearance chooses the look from the number and stores it, while
 * ShowWhichFiveCorner changes the look alone and leaves `number` as it was.
 */
#include "games/brisko/game/FiveCorner.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/TResourcesManager.h"

namespace helvon::brisko {
namespace {

constexpr int kFragment = 7;
constexpr int kBomb = 8;

// SetActive is called only on a real change of state.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void FiveCorner::UpdateFiveCornerAppearance(int newNumber) {
    if (newNumber < 1 || newNumber > kBomb) return;
    // Numbers 1 to 6 take look 0, 7 the fragment look 1 and 8 the bomb look 2. A number outside 1
    // to 8 has already returned, leaving the piece unchanged.
    ShowWhichFiveCorner(newNumber < kFragment ? 0 : newNumber == kFragment ? 1 : 2);
    number = newNumber;
    if (numText) numText->SetText(std::to_string(number));
    if (const TResourcesManager* resources = TResourcesManager::Instance(); resources && body)
        body->SetColor(resources->NumberMaterial(number));
}

void FiveCorner::ShowWhichFiveCorner(int type) {
    if (type < 0 || type > 2) return;
    SetShown(showNumberFiveCorner, type == 0);
    SetShown(showBombFragmentFiveCorner, type == 1);
    SetShown(showBomb, type == 2);
    // The number stands beside the fragment look and goes with the bomb's.
    if (numText) SetShown(Ref<SceneObject>(&numText->GetObject()), type != 2);
    if (const TResourcesManager* resources = TResourcesManager::Instance(); resources && body && type == 2)
        body->SetColor(resources->NumberMaterial(kBomb));
}

// The look is read back from the active objects, not stored; with none active the answer is 0, the
// same as for the number look.
int FiveCorner::IsWhichWhichFiveCornerShowed() const {
    if (showNumberFiveCorner && showNumberFiveCorner->IsActiveSelf()) return 0;
    if (showBombFragmentFiveCorner && showBombFragmentFiveCorner->IsActiveSelf()) return 1;
    if (showBomb && showBomb->IsActiveSelf()) return 2;
    return 0;
}

REFLECT(FiveCorner, Component) {
    type.field("number", &FiveCorner::number, Content)
        .field("numText", &FiveCorner::numText, Content)
        .field("showNumberFiveCorner", &FiveCorner::showNumberFiveCorner, Content)
        .field("showBombFragmentFiveCorner", &FiveCorner::showBombFragmentFiveCorner, Content)
        .field("showBomb", &FiveCorner::showBomb, Content)
        .field("body", &FiveCorner::body, Content)
        .field("isShow", &FiveCorner::isShow);
}

}  // namespace helvon::brisko
