/*
 * Runs the enabled layout controllers of a world in order, and offers them the means to measure
 * and resize objects. Controllers enter the list when enabled and leave it when disabled. The
 * layout phase, or a call to Rebuild, sorts them and lets each arrange its axis 0, then each its
 * axis 1.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace helvon {
namespace {

// Parents come before their children, and on one object what sizes itself comes before what
// arranges within that size. At depth 1 these turns are 2 and 3.
int TurnOf(const LayoutController& controller) {
    int depth = 0;
    for (Ref<Transform> above = controller.GetTransform().Parent(); above; above = above->Parent()) ++depth;
    return 2 * depth + (controller.SizesItself() ? 0 : 1);
}

struct Controllers : Service {
    struct Entry {
        // Not owned: OnDisable has to remove the entry before the controller goes away.
        LayoutController* controller;
        int turn = 0;
    };

    std::vector<Entry> entries;

    void OnPhase(Phase phase) override {
        if (phase == Phase::Layout) Arrange();
    }

    void Arrange() {
        // Worked out afresh each time, because objects may have moved to other parents since.
        for (Entry& entry : entries) entry.turn = TurnOf(*entry.controller);
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.turn < b.turn; });
        // Widths are settled throughout before any height, which may depend on them. No controller
        // may be enabled or disabled from within Arrange, as that would change the list during the
        // loop.
        for (const int axis : {0, 1}) {
            for (const Entry& entry : entries) entry.controller->Arrange(axis);
        }
    }
};

Controllers& TheControllers() {
    return World::Current().Get<Controllers>();
}

template <class T>
T* Enabled(const Transform& place) {
    T* component = place.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

void LayoutController::OnEnable() {
    TheControllers().entries.push_back({this});
}

void LayoutController::OnDisable() {
    std::erase_if(TheControllers().entries, [this](const auto& entry) { return entry.controller == this; });
}

void Layout::Rebuild() {
    TheControllers().Arrange();
}

// The first source found decides: element, group, graphic, then the present size. A negative
// preference on the element counts as none, and its minimum holds throughout: a minimum of 50
// beats a preference of 30.
float Layout::PreferredSize(const Transform& place, int axis) {
    const auto* element = Enabled<LayoutElement>(place);
    const float least = element ? element->Minimum(axis) : 0;
    if (element && element->Preferred(axis) >= 0) return std::max(least, element->Preferred(axis));
    if (const auto* group = Enabled<LayoutGroup>(place)) return std::max(least, group->PreferredSize(axis));
    if (auto* graphic = Enabled<Graphic>(place)) return std::max(least, graphic->PreferredSize()[axis]);
    // A flexible object's present size is the group's own doing, and must not feed back.
    return element && element->Flexible(axis) > 0 ? least : std::max(least, place.GetRect().Size()[axis]);
}

// Corrects the size delta by the difference, which works for any anchors: at 200 wide with a delta
// of -20, asking for 150 gives -70. Differences below a thousandth are ignored, so rounding alone
// does not touch the transform.
void Layout::SetSize(Transform& place, int axis, float size) {
    Vector2 delta = place.SizeDelta();
    const float change = size - place.GetRect().Size()[axis];
    if (std::abs(change) < 1e-3F) return;
    delta[axis] += change;
    place.SetSizeDelta(delta);
}

REFLECT(LayoutController, Component) {}

REFLECT(Layout) {
    type.method("Rebuild", &Layout::Rebuild, Lua);
}

}  // namespace helvon
