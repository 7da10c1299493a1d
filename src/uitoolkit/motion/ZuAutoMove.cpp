/*
 * Moves a strip along one axis and wraps it round. SetModel lays out a row and records how far the
 * strip travels for it, Show picks the row, and OnUpdate keeps the strip within that distance and
 * reports to Lua. The orientation has to be set before SetModel, which takes the row's axis from
 * it.
 */
#include "uitoolkit/motion/ZuAutoMove.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr int kRows = 7;
constexpr float kPitch = 15;
constexpr Vector3 kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

}  // namespace

void ZuAutoMove::OnCreate() {
    for (int index = 1; index <= kRows; ++index) Row(index).SetActive(false);
    origin_ = GetTransform().LocalPosition();
    // Once Show has run, the object has to stay visible.
    if (!isShown_) GetObject().SetActive(false);
}

void ZuAutoMove::SetModel(std::vector<Ref<SceneObject>> objs, int index) {
    Transform& row = Row(index).GetTransform();
    // The first entry must exist. Three models and the copy lie at 0, -15, -30 and -45, which
    // gives a range of 45.
    objs.push_back(At(objs, 0)->Instantiate());
    std::erase(objs, nullptr);
    for (int i = 0; i < Count(objs); ++i) {
        Vector3 position;
        position[Axis()] = -kPitch * static_cast<float>(i);
        objs[i]->GetTransform().SetParent(row, Keep::Local);
        objs[i]->GetTransform().SetLocalPosition(position);
        mPos.x = position.x;
    }
    ranges_.Set(index, kPitch * static_cast<float>(Count(objs) - 1));
}

void ZuAutoMove::Show(int index) {
    SceneObject& row = Row(index);
    // Set before the activation, so that an OnCreate run by it does not hide the object again.
    isShown_ = true;
    GetObject().SetActive(true);
    GetTransform().SetLocalPosition(origin_);
    shownRow_ = index;
    row.SetActive(true);
}

void ZuAutoMove::Close() {
    isShown_ = false;
    GetObject().SetActive(false);
    Row(shownRow_).SetActive(false);
}

void ZuAutoMove::OnUpdate() {
    const float* range = ranges_.Find(shownRow_);
    // A row that SetModel has not filled has no range, and the strip stands still.
    if (!range || orientation < 1 || std::cmp_greater(orientation, std::size(kDirections))) return;

    Transform& strip = GetTransform();
    strip.Translate(kDirections[orientation - 1] * speed * Time::DeltaTime());
    Vector3 position = strip.LocalPosition();
    float& along = position[Axis()];
    // With a range of 45, a strip at 45.2 jumps to 0, where the first model takes the place of its
    // copy. One that moves back to -0.2 jumps to 45.
    along = along >= *range ? 0 : along <= 0 ? *range : along;
    strip.SetLocalPosition(position);
    Util::CallMethod(nameFuc, "ShowName", {position.x});
}

REFLECT(ZuAutoMove, Component) {
    type.field("speed", &ZuAutoMove::speed, Content | Lua)
        .field("orientation", &ZuAutoMove::orientation, Content | Lua)
        .field("nameFuc", &ZuAutoMove::nameFuc, Content | Lua)
        .field("mPos", &ZuAutoMove::mPos, Lua)
        .method("SetModel", &ZuAutoMove::SetModel, Lua)
        .method("Show", &ZuAutoMove::Show, Lua)
        .method("Close", &ZuAutoMove::Close, Lua)
        .extension(
            "SetSpeed", [](ZuAutoMove& strip, float newSpeed) { strip.speed = newSpeed; }, Lua)
        .extension("SetOrientation", [](ZuAutoMove& strip, int orien) { strip.orientation = orien; }, Lua);
}

}  // namespace helvon
