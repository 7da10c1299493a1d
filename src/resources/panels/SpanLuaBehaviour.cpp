#include "resources/panels/SpanLuaBehaviour.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void SpanLuaBehaviour::SetOffModel(Ref<SceneObject> go) {
    Model = go;
    if (go) mRotation = go->GetTransform().LocalEulerAngles();
}

void SpanLuaBehaviour::OnDrag(const PointerEvent& event) {
    mRotation.y -= event.delta.x * Speed;
}

void SpanLuaBehaviour::OnUpdate() {
    if (IsDrag && Model) Model->GetTransform().SetLocalEulerAngles(mRotation);
}

REFLECT(SpanLuaBehaviour, Component) {
    using Self = SpanLuaBehaviour;
    type.exported("Helvon")
        .field("Model", &Self::Model, Content | Lua)
        .field("Speed", &Self::Speed, Content | Lua)
        .field("IsDrag", &Self::IsDrag, Lua)
        .method("SetOffModel", &Self::SetOffModel, Lua)
        .method("SetSpanSpeed", &Self::SetSpanSpeed, Lua)
        .extension(
            "OnBeginDrag", [](Self& self) { self.OnBeginDrag({}); }, Lua)
        .extension(
            "OnDrag", [](Self& self, Vector2 delta) { self.OnDrag({.delta = delta}); }, Lua)
        .extension("OnEndDrag", [](Self& self) { self.OnEndDrag({}); }, Lua);
}

}  // namespace helvon
