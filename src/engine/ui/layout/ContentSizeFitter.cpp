/*
 * Resizes an object to its preferred size, on each axis only if that axis is not unconstrained.
 * Layout finishes axis 0 for all controllers before axis 1, so the height of wrapped text is asked
 * for at its new width.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void ContentSizeFitter::Arrange(int axis) {
    if ((axis == 0 ? horizontalFit : verticalFit) == FitMode::Unconstrained) return;
    Layout::SetSize(GetTransform(), axis, Layout::PreferredSize(GetTransform(), axis));
}

REFLECT(ContentSizeFitter::FitMode) {
    type.exported().values({"Unconstrained", "PreferredSize"});
}

REFLECT(ContentSizeFitter, LayoutController) {
    type.field("horizontalFit", &ContentSizeFitter::horizontalFit, Content | Lua)
        .field("verticalFit", &ContentSizeFitter::verticalFit, Content | Lua);
}

}  // namespace helvon
