/*
 * Chooses the content's pivot from the summed sizes of its active children, compared with the view
 * size that OnStart took.
 */
#include "uitoolkit/lists/ZuAutoFill.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"

namespace helvon {

void ZuAutoFill::OnStart() {
    if (scrollRect) viewSize_ = scrollRect->GetTransform().SizeDelta();
}

void ZuAutoFill::OnLateUpdate() {
    if (!content || !scrollRect) return;
    Vector2 total;
    int count = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const Transform& child = content->GetChild(i);
        if (!child.GetObject().IsActiveSelf()) continue;
        total += child.SizeDelta();
        ++count;
    }
    // Stores the new count while comparing, so the pivot is set only when the number of active
    // children changes.
    if (std::exchange(lastCount_, count) == count) return;

    Vector2 pivot = content->Pivot();
    // In a view 500 high, children totalling 300 give pivot 1, the top; 600 gives 0, the bottom.
    if (vertical) pivot.y = total.y <= viewSize_.y ? 1 : 0;
    if (horizontal) pivot.x = total.x <= viewSize_.x ? 0 : 1;
    content->SetPivot(pivot);
}

REFLECT(ZuAutoFill, Component) {
    type.field("vertical", &ZuAutoFill::vertical, Content | Lua)
        .field("horizontal", &ZuAutoFill::horizontal, Content | Lua)
        .field("content", &ZuAutoFill::content, Content | Lua)
        .field("scrollRect", &ZuAutoFill::scrollRect, Content | Lua);
}

}  // namespace helvon
