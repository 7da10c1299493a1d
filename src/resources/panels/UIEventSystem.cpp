/*
 * Makes its object a huge transparent Image when created and passes drag events on to the module
 * named in mModuleName.
 */
#include "resources/panels/UIEventSystem.h"

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "shell/util/Util.h"

namespace helvon {

void UIEventSystem::OnCreate() {
    const Ref<Image> surface = GetObject().GetOrAddComponent<Image>();
    Color clear = surface->GetColor();
    // Just the alpha changes, so an Image already on the object keeps its other colour values.
    clear.a = 0;
    surface->SetColor(clear);
    GetTransform().SetSizeDelta({10000, 10000});
}

void UIEventSystem::OnDrag(const PointerEvent& event) {
    // Without a module name the drag is dropped.
    if (!mModuleName.empty()) Util::CallMethod(mModuleName, "OnDrag", {Box(event)});
}

REFLECT(UIEventSystem, Component) {
    using Self = UIEventSystem;
    type.exported("Helvon")
        .field("mModuleName", &Self::mModuleName, Content | Lua)
        .method("SetModule", &Self::SetModule, Lua)
        .method("OnDrag", &Self::OnDrag, Lua);
}

}  // namespace helvon
