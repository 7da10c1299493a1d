/*
 * Adds up sideways drag movement in mRotation and writes the sum to the model in each update while
 * a drag is on. SetOffModel has to come before the drag for the spin to start from the model's
 * present angles, since it is what reads them.
 */
#include "resources/panels/SpanLuaBehaviour.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void SpanLuaBehaviour::SetOffModel(Ref<SceneObject> go) {
    Model = go;
    if (go) mRotation = go->GetTransform().LocalEulerAngles();
}

void SpanLuaBehaviour::OnDrag(const PointerEvent& event) {
    // With Speed 1, a delta.x of 10 lowers the y angle by 10 degrees.
    mRotation.y -= event.delta.x * Speed;
}

void SpanLuaBehaviour::OnUpdate() {
    // Writes all three angles, so x and z stay as mRotation holds them and any other turn given to
    // the model is overwritten during a drag.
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
            "OnBeginDrag", [](Self& self, const PointerEvent& event) { self.OnBeginDrag(event); }, Lua)
        .defaults(PointerEvent{})
        // A table passes for the event; a Vector2 is the movement alone.
        .extension(
            "OnDrag", [](Self& self, const PointerEvent& event) { self.OnDrag(event); }, Lua)
        .extension(
            "OnDrag", [](Self& self, Vector2 delta) { self.OnDrag({.delta = delta}); }, Lua)
        .extension(
            "OnEndDrag", [](Self& self, const PointerEvent& event) { self.OnEndDrag(event); }, Lua)
        .defaults(PointerEvent{});
}

}  // namespace helvon
