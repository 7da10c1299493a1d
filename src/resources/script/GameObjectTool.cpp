/*
 * Offers Lua small helpers for scene objects, images, animations, movies, strings and vector sums.
 * Vectors travel as loose floats, and results with several parts come back through reference
 * parameters. Image loads run in two halves: the checks and the request happen at once, and
 * ShowSprite finishes the work when the sprite arrives. Many helpers quietly ignore a missing
 * object, but others, such as SetParent, Rotate, ChangeLayer and LookAt, use it straight away and
 * need a live one.
 */
#include "resources/script/GameObjectTool.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Layers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Text.h"
#include "engine/world/animation/Animation.h"
#include "platform/Desktop.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/ServiceField.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

// Keeps the fight role's interface object in the World's services. SetFightRoleUI writes it, and
// the ServiceField registration below exposes it to Lua as "mFightRoleUI".
struct FightRole : Service {
    Ref<SceneObject> mFightRoleUI;
};

// Relies on the order of the enum: RTPosition has to come before RTSizeDelta and RTPivot, with the
// plain transform kinds below it.
bool IsRectKind(int type) {
    return type >= static_cast<int>(TransformOperateType::RTPosition);
}

// Logs an object without an image. The message names the object twice, as the panels' errors do.
bool HasImage(const SceneObject& go) {
    if (go.GetComponent<Image>()) return true;
    Log::Error("{}的预设的{}对象并没有Image组件", go.Name(), go.Name());
    return false;
}

// Runs when a load has finished, so it checks the object and its Image again: either may have gone
// since the request was made.
void ShowSprite(Ref<SceneObject> go, const std::vector<std::shared_ptr<Sprite>>& sprites, bool nativeSize) {
    if (sprites.empty() || !sprites.front() || !go) return;
    const Ref<Image> image = go->GetComponent<Image>();
    if (!image) return;
    image->SetSprite(sprites.front());
    // Has to follow SetSprite, because the native size is that of the sprite now shown.
    if (nativeSize) image->SetNativeSize();
}

// Checks everything before asking for the sprite, so an object without an Image is logged and
// costs no load.
void LoadInto(Ref<SceneObject> go, const std::string& abName, const std::string& sTextureName, bool nativeSize) {
    if (!go || abName.empty() || sTextureName.empty() || !HasImage(*go)) return;
    const Ref<ResourceManager> resources = LuaHelper::GetResManager();
    if (!resources) return;
    resources->AddSpriteLoadQueue(abName, sTextureName,
                                  [go, nativeSize](const auto& sprites) { ShowSprite(go, sprites, nativeSize); });
}

// Text that does not parse as a number counts as 0.
float Number(std::string_view part) {
    return ParseFloat(part).value_or(0);
}

}  // namespace

// Writes one property of the transform, picked by the number of a TransformOperateType. The range
// check comes before the cast, so an unknown number changes nothing. `w` matters just for the two
// quaternion kinds, and `z` is ignored for size and pivot.
void GameObjectTool::SetVector(Ref<SceneObject> obj, int type, float x, float y, float z, float w) {
    if (!obj || type < 0 || type > static_cast<int>(TransformOperateType::RTPivot)) return;
    Transform& place = obj->GetTransform();
    const Vector3 v{x, y, z};
    const Quaternion q{x, y, z, w};
    switch (static_cast<TransformOperateType>(type)) {
        case TransformOperateType::Position: return place.SetPosition(v);
        case TransformOperateType::Rotation: return place.SetRotation(q);
        case TransformOperateType::EulerAngles: return place.SetEulerAngles(v);
        case TransformOperateType::LocalPosition: return place.SetLocalPosition(v);
        case TransformOperateType::LocalRotation: return place.SetLocalRotation(q);
        case TransformOperateType::LocalEulerAngles: return place.SetLocalEulerAngles(v);
        case TransformOperateType::LocalScale: return place.SetLocalScale(v);
        case TransformOperateType::RTPosition: return place.SetAnchoredPosition3D(v);
        case TransformOperateType::RTSizeDelta: return place.SetSizeDelta({x, y});
        case TransformOperateType::RTPivot: return place.SetPivot({x, y});
    }
}

void GameObjectTool::GetVector(Ref<SceneObject> obj, int type, float& x, float& y, float& z, float& w) {
    // Cleared first, so a missing object or an unknown type gives four zeros instead of leaving
    // the caller's values.
    x = y = z = w = 0;
    if (!obj || type < 0 || type > static_cast<int>(TransformOperateType::RTPivot)) return;
    const Transform& place = obj->GetTransform();
    Vector3 v;
    Quaternion q;
    bool isRotation = false;
    switch (static_cast<TransformOperateType>(type)) {
        case TransformOperateType::Position: v = place.Position(); break;
        case TransformOperateType::Rotation: q = place.Rotation(), isRotation = true; break;
        case TransformOperateType::EulerAngles: v = place.EulerAngles(); break;
        case TransformOperateType::LocalPosition: v = place.LocalPosition(); break;
        case TransformOperateType::LocalRotation: q = place.LocalRotation(), isRotation = true; break;
        case TransformOperateType::LocalEulerAngles: v = place.LocalEulerAngles(); break;
        case TransformOperateType::LocalScale: v = place.LocalScale(); break;
        case TransformOperateType::RTPosition: v = place.AnchoredPosition3D(); break;
        case TransformOperateType::RTSizeDelta: v = Vector3::From(place.SizeDelta()); break;
        case TransformOperateType::RTPivot: v = Vector3::From(place.Pivot()); break;
    }
    // `w` is filled for the quaternion kinds alone and stays 0 for the rest. Size and pivot have
    // two parts, so their `z` is reported as 0, while RTPosition keeps its real one.
    if (isRotation) {
        x = q.x, y = q.y, z = q.z, w = q.w;
    } else {
        x = v.x, y = v.y, z = IsRectKind(type) && type != static_cast<int>(TransformOperateType::RTPosition) ? 0 : v.z;
    }
}

// Walks the path one name at a time. For "root/Bip01" it takes the first direct child called
// exactly "root", then looks for "Bip01" among that one's children. It does not go back to try a
// second "root" if the first lacks the next name, and a name that is not found gives null.
Ref<SceneObject> GameObjectTool::FindChild(Ref<SceneObject> obj, const std::string& path) {
    if (!obj) return nullptr;
    Ref<SceneObject> current = obj;
    for (const std::string& name : Split(path, '/')) {
        Ref<SceneObject> next;
        for (const Ref<Transform> child : current->GetTransform().Children()) {
            if (child->Name() == name) {
                next = &child->GetObject();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

void GameObjectTool::SetImage(Ref<SceneObject> go, const std::string& abName, const std::string& sTextureName) {
    LoadInto(go, abName, sTextureName, false);
}

void GameObjectTool::SetImageNativeSize(Ref<SceneObject> go, const std::string& abName,
                                        const std::string& sTextureName) {
    LoadInto(go, abName, sTextureName, true);
}

void GameObjectTool::SetWWWImage(Ref<SceneObject> go, const std::string& imageURL) {
    if (!go || imageURL.empty() || !HasImage(*go)) return;
    const Ref<ResourceManager> resources = LuaHelper::GetResManager();
    if (!resources) return;
    // The single sprite is wrapped in a list so that ShowSprite serves both kinds of load. The
    // size of the object is left alone.
    resources->LoadWWWSprite(imageURL, [go](std::shared_ptr<Sprite> sprite) { ShowSprite(go, {sprite}, false); }, {});
}

// Makes no copy: the model itself is shown and put inside a new object of the same name, and that
// wrapper is returned. `model` must be present.
Ref<SceneObject> GameObjectTool::InstantiateFightModel(Ref<SceneObject> model) {
    constexpr Vector3 kAside{1000, 1000, 1000};
    model->SetActive(true);
    const Ref<SceneObject> wrapper = SceneObject::Create(model->Name());
    model->GetTransform().SetParent(&wrapper->GetTransform(), Keep::World);
    // Moved after the model has been attached, so the model travels along with the wrapper.
    wrapper->GetTransform().SetPosition(kAside);
    wrapper->KeepAlive();
    // Comes after SetParent because it walks the children; run earlier, it would miss the model.
    ChangeTotalLayer(wrapper, "Role");
    return wrapper;
}

// Looks for a direct child with exactly this name in three places: under the object, under its
// "root/Boold" and under its "root/Bip01/Qua". Both paths begin with a child that has the object's
// own name, which is the shape InstantiateFightModel builds: for "Hero" the second place is
// "Hero/root/Boold" below the wrapper.
bool GameObjectTool::CheckExistEffectInFightRole(Ref<SceneObject> obj, const std::string& effectName) {
    if (!obj) return false;
    const auto hasChild = [&](Ref<SceneObject> parent) {
        // FindChild gives null when the path is not there, and that counts as no effect.
        if (!parent) return false;
        for (const Ref<Transform> child : parent->GetTransform().Children()) {
            if (child->Name() == effectName) return true;
        }
        return false;
    };
    return hasChild(obj) || hasChild(FindChild(obj, obj->Name() + "/root/Boold")) ||
           hasChild(FindChild(obj, obj->Name() + "/root/Bip01/Qua"));
}

// Switches everything under the object between two ways of clipping. With `mask` true the Mask and
// its Image are on and the RectMask2D is off; with false it is the other way round. Missing
// components are added, so each holder ends up with all three and can be switched back later.
void GameObjectTool::SetMaskOrRectMask2D(Ref<SceneObject> obj, bool mask) {
    if (!obj) return;
    // Both lists are taken before anything is added, so the second loop does not also run over the
    // clips that the first one creates.
    const std::vector<Ref<Mask>> masks = obj->GetComponentsInChildren<Mask>();
    const std::vector<Ref<RectMask2D>> clips = obj->GetComponentsInChildren<RectMask2D>();
    const auto useImage = [mask](SceneObject& holder) {
        const Ref<Image> image = holder.GetOrAddComponent<Image>();
        image->SetEnabled(mask);
        // The Image is there for the Mask, so it is kept from catching the pointer in either mode.
        image->SetRaycastTarget(false);
    };
    for (const Ref<Mask>& shape : masks) {
        shape->SetEnabled(mask);
        useImage(shape->GetObject());
        shape->GetObject().GetOrAddComponent<RectMask2D>()->SetEnabled(!mask);
    }
    for (const Ref<RectMask2D>& clip : clips) {
        clip->SetEnabled(!mask);
        const Ref<Mask> shape = clip->GetObject().GetOrAddComponent<Mask>();
        shape->SetEnabled(mask);
        // Keeps the Image on a former RectMask2D holder from being drawn, as that holder had no
        // need of a visible graphic. Holders that began with a Mask keep their own setting.
        shape->showMaskGraphic = false;
        useImage(clip->GetObject());
    }
}

// Takes one straight step on the ground plane from m towards t. The division by 1000 means
// `elapse` is in milliseconds if `speed` is per second: speed 5 and elapse 200 give a step of 1,
// so going from (0, 0) towards (3, 4) yields (0.6, 0.8). The step keeps its full length however
// near the target is.
void GameObjectTool::CalMovePos(float speed, float elapse, float mX, float mZ, float tX, float tZ, float& rX,
                                float& rZ) {
    const float dx = tX - mX;
    const float dz = tZ - mZ;
    const float length = std::sqrt(dx * dx + dz * dz);
    const float step = speed * elapse / 1000;
    // With both points equal the length is 0; the test avoids dividing by it and returns the
    // starting point.
    rX = mX + (length > 0 ? dx / length * step : 0);
    rZ = mZ + (length > 0 ? dz / length * step : 0);
}

// Reads "1|2.5|3" as 1, 2.5 and 3. Any other number of parts gives three zeros, and a part that is
// not a number gives 0 in its own place.
void GameObjectTool::SplitStringToVector(const std::string& a, float& resultX, float& resultY, float& resultZ) {
    resultX = resultY = resultZ = 0;
    const std::vector<std::string> parts = Split(a, '|');
    if (parts.size() != 3) return;
    resultX = Number(parts[0]);
    resultY = Number(parts[1]);
    resultZ = Number(parts[2]);
}

// Reads a list of numbers parted by "|": "10|20" gives 10 and 20 with length 2. Empty text gives a
// single 0 with length 1, so the caller has an element to read in that case too.
void GameObjectTool::SplitTime(const std::string& a, std::vector<float>& value, int& length) {
    value.clear();
    if (a.empty()) {
        value = {0};
        length = 1;
        return;
    }
    for (const std::string& part : Split(a, '|')) value.push_back(Number(part));
    length = static_cast<int>(value.size());
}

// Stores the object and hides it at once. Passing null clears the stored one.
void GameObjectTool::SetFightRoleUI(Ref<SceneObject> obj) {
    World::Current().Get<FightRole>().mFightRoleUI = obj;
    if (obj) obj->SetActive(false);
}

// The object keeps its place in the world under the new parent. A null parent moves it to the top
// of the scene.
void GameObjectTool::SetParent(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    obj->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, Keep::World);
}

void GameObjectTool::Rotate(Ref<SceneObject> obj, float x, float y, float z) {
    obj->GetTransform().Rotate({x, y, z});
}

void GameObjectTool::Translate(Ref<SceneObject> obj, float x, float y, float z) {
    Transform& place = obj->GetTransform();
    place.Translate({x, y, z});
    // The ground is at world height 0: a move that ends at -1.5 is lifted back to 0, with x and z
    // kept.
    if (const Vector3 at = place.Position(); at.y < 0) place.SetPosition({at.x, 0, at.z});
}

void GameObjectTool::ChangeLayer(Ref<SceneObject> obj, const std::string& layerName) {
    obj->SetLayer(Layers::NameToLayer(layerName));
}

// Sets the layer on the object and, by calling itself for each child, on everything below it.
// ChangeLayer sets the one object alone.
void GameObjectTool::ChangeTotalLayer(Ref<SceneObject> obj, const std::string& layerName) {
    const int layer = Layers::NameToLayer(layerName);
    obj->SetLayer(layer);
    for (const Ref<Transform> child : obj->GetTransform().Children()) ChangeTotalLayer(&child->GetObject(), layerName);
}

// Turns the object towards the target about the vertical axis: the height difference is left out,
// so it does not tilt up or down.
void GameObjectTool::LookAt(Ref<SceneObject> obj, Ref<SceneObject> target) {
    Transform& place = obj->GetTransform();
    const Vector3 from = place.Position();
    const Vector3 to = target->GetTransform().Position();
    const Vector3 facing{to.x - from.x, 0, to.z - from.z};
    // With the target straight above, below or at the same spot there is no direction to face, and
    // the rotation stays as it was.
    if (facing.SqrMagnitude() > 0) place.SetRotation(Quaternion::LookRotation(facing));
}

// Finds the turn that takes one direction to the other and returns it as Euler angles in degrees.
// The lengths of the inputs do not matter, as both are normalized; the angle comes from the dot
// product and the axis from the cross product.
void GameObjectTool::FromToRotation(float fromX, float fromY, float fromZ, float toX, float toY, float toZ,
                                    float& resultX, float& resultY, float& resultZ) {
    const Vector3 from = Vector3{fromX, fromY, fromZ}.Normalized();
    const Vector3 to = Vector3{toX, toY, toZ}.Normalized();
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    const float cosine = std::clamp(Dot(from, to), -1.0F, 1.0F);
    Vector3 axis = Cross(from, to);
    // For equal or opposite directions the cross product is about zero and gives no axis, so one
    // at right angles to `from` is chosen. From (1, 0, 0) to (-1, 0, 0), x is not below 0.9, so Up
    // is used, as crossing with Right would give zero again; the angle is 180.
    if (axis.SqrMagnitude() < 1e-12F)
        axis = std::abs(from.x) < 0.9F ? Cross(from, Vector3::Right()) : Cross(from, Vector3::Up());
    const Vector3 angles =
        Quaternion::AngleAxis(std::acos(cosine) * 180 / static_cast<float>(M_PI), axis.Normalized()).EulerAngles();
    resultX = angles.x, resultY = angles.y, resultZ = angles.z;
}

// Takes a point given in the object's own space and returns it in world space.
void GameObjectTool::TransformPoint(Ref<SceneObject> obj, float x, float y, float z, float& resultX, float& resultY,
                                    float& resultZ) {
    const Vector3 point = obj->GetTransform().TransformPoint({x, y, z});
    resultX = point.x, resultY = point.y, resultZ = point.z;
}

// An index past the last child gives null, so Lua can count upwards until nothing comes back; a
// negative one is an error.
Ref<SceneObject> GameObjectTool::GetChild(Ref<SceneObject> obj, int index) {
    if (index < 0) throw Error("GameObjectTool.GetChild: the index {} below {} is negative", index, obj->Name());
    const Transform& place = obj->GetTransform();
    return index < place.ChildCount() ? &place.GetChild(index).GetObject() : nullptr;
}

// Matches part of a name, unlike FindChild: "Bip" finds a direct child called "Bip01". The first
// match wins, and an empty name matches the first child.
Ref<SceneObject> GameObjectTool::ExistChild(Ref<SceneObject> obj, const std::string& name) {
    for (const Ref<Transform> child : obj->GetTransform().Children()) {
        if (child->Name().find(name) != std::string::npos) return &child->GetObject();
    }
    return nullptr;
}

float GameObjectTool::Distance(float aX, float aY, float aZ, float bX, float bY, float bZ) {
    // The namespace is needed: a plain Distance would find this method, which takes six floats.
    return helvon::Distance(Vector3{aX, aY, aZ}, Vector3{bX, bY, bZ});
}

// Gives 0 by 0 when the object or its Text is missing.
void GameObjectTool::GetTextPreferre(Ref<SceneObject> obj, float& resultX, float& resultY) {
    resultX = resultY = 0;
    const Ref<Text> text = obj ? obj->GetComponent<Text>() : nullptr;
    if (!text) return;
    resultX = text->PreferredWidth();
    resultY = text->PreferredHeight();
}

void GameObjectTool::SetRectTransformLength(Ref<SceneObject> obj, float length) {
    if (!obj) return;
    Transform& place = obj->GetTransform();
    // Changes the width and keeps the height.
    place.SetSizeDelta({length, place.SizeDelta().y});
}

float GameObjectTool::GetRectTransformLength(Ref<SceneObject> obj) {
    return obj ? obj->GetTransform().SizeDelta().x : 0;
}

namespace {

// A movie lies in the data folder once downloaded, and otherwise with the packaged content.
void StartMovie(const std::string& movieName, bool whiteBackground) {
    const std::string downloaded = Util::DataPath() + movieName;
    Desktop::Current().PlayMovie(FileExists(downloaded) ? downloaded : Util::AppContentPath() + movieName,
                                 whiteBackground);
}

}  // namespace

void GameObjectTool::PlayMovie(const std::string& movieName) {
    StartMovie(movieName, false);
}

// Uses just the name and `color`, where 1 asks for a white background; the unnamed numbers are
// accepted and ignored.
void GameObjcectTool::PlayMovie(const std::string& movieName, int, int color, int) {
    StartMovie(movieName, color == 1);
}

// Takes the raw Lua value and looks its id up, so a handle whose entity has gone can still be
// asked about. Nil counts as destroyed, and a value of another kind, such as a number, throws.
bool GameObjectTool::IsDestroyedHandle(const Value& handle) {
    if (handle.IsNil()) return true;
    if (handle.GetTag() != Value::Tag::Entity) handle.ThrowExpected("a scene object or component");
    return Entity::Find(handle.AsEntityId()) == nullptr;
}

bool GameObjectTool::IsGPU(const std::string& name) {
    const std::string adapter = Window::AdapterName();
    // Looks for the name anywhere in the adapter's name, and upper and lower case must match. An
    // unknown adapter gives false.
    return !adapter.empty() && adapter.find(name) != std::string::npos;
}

void GameObjectTool::Quit() {
    World::RequestQuit();
}

std::string GameObjectTool::ReplaceString(const std::string& str, const std::string& old, const std::string& need) {
    // An empty `old` would be found at every position without moving `start` on, so the loop would
    // not end.
    if (old.empty()) return str;
    std::string result;
    size_t start = 0;
    for (size_t found = str.find(old); found != std::string::npos; found = str.find(old, start)) {
        result.append(str, start, found - start).append(need);
        // Goes on behind the match in the source text, so matches do not overlap and inserted text
        // is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
        start = found + old.size();
    }
    return result.append(str, start);
}

int GameObjectTool::GetIntervel(const DateTime& oldTime, const DateTime& newTime) {
    const int64_t seconds = (newTime.ToMilliseconds() - oldTime.ToMilliseconds()) / 1000;
    // Returns the seconds left over after whole minutes, not the full span: 125 seconds apart
    // gives 5. The result is negative or 0 when newTime is the earlier one.
    return static_cast<int>(seconds % 60);
}

namespace {

// Null when the object, its Animation or the clip is missing, so callers need just one test.
std::shared_ptr<AnimationState> ClipState(Ref<SceneObject> obj, const std::string& name) {
    const Ref<Animation> animation = obj ? obj->GetComponent<Animation>() : nullptr;
    return animation ? animation->GetState(name) : nullptr;
}

}  // namespace

void GameObjectTool::PlayAni(Ref<SceneObject> obj, const std::string& name, float speed, int mode) {
    const std::shared_ptr<AnimationState> state = ClipState(obj, name);
    if (!state) return;
    // Mode and speed are set on the clip's state before Play starts it, and they stay there for
    // later plays. `mode` is the number of a WrapMode and is not checked.
    state->wrapMode = static_cast<WrapMode>(mode);
    state->speed = speed;
    // The component needs no test here: a state was found, so the object and its Animation exist.
    obj->GetComponent<Animation>()->Play(name);
}

// Puts the clip at `time` first, then leaves mode, speed and the start to PlayAni.
void GameObjectTool::PlayerAniByTime(Ref<SceneObject> obj, const std::string& name, float time, float speed, int mode) {
    const std::shared_ptr<AnimationState> state = ClipState(obj, name);
    if (!state) return;
    state->time = time;
    PlayAni(obj, name, speed, mode);
}

void GameObjectTool::StopAni(Ref<SceneObject> obj) {
    if (const Ref<Animation> animation = obj ? obj->GetComponent<Animation>() : nullptr) animation->Stop();
}

bool GameObjectTool::IsPlayingAni(Ref<SceneObject> obj, const std::string& aniName) {
    const Ref<Animation> animation = obj ? obj->GetComponent<Animation>() : nullptr;
    return animation && animation->IsPlaying(aniName);
}

// Returns the length of the clip, not the point it has reached. A missing clip is logged and gives
// 0.
float GameObjectTool::GetAniTime(Ref<SceneObject> obj, const std::string& aniName) {
    const std::shared_ptr<AnimationState> state = ClipState(obj, aniName);
    if (state) return state->Length();
    Log::Error("{}GetAniTime不存在动画：{}", obj ? obj->Name() : "", aniName);
    return 0;
}

// Gives Lua the names for the numbers that SetVector and GetVector take as `type`.
REFLECT(TransformOperateType) {
    type.exported("Helvon")
        .value("Position", TransformOperateType::Position)
        .value("Rotation", TransformOperateType::Rotation)
        .value("EulerAngles", TransformOperateType::EulerAngles)
        .value("LocalPosition", TransformOperateType::LocalPosition)
        .value("LocalRotation", TransformOperateType::LocalRotation)
        .value("LocalEulerAngles", TransformOperateType::LocalEulerAngles)
        .value("LocalScale", TransformOperateType::LocalScale)
        .value("RTPosition", TransformOperateType::RTPosition)
        .value("RTSizeDelta", TransformOperateType::RTSizeDelta)
        .value("RTPivot", TransformOperateType::RTPivot);
}

// The Lua names are what scripts call, so they have to stay when a C++ method is renamed:
// "IsDestroy" here leads to IsDestroyedHandle.
REFLECT(GameObjectTool) {
    using Self = GameObjectTool;
    ServiceField<&FightRole::mFightRoleUI>(type, "mFightRoleUI");
    type.exported("Helvon")
        .method("SetVector", &Self::SetVector, Lua)
        .method("PlayAni", &Self::PlayAni, Lua)
        .method("PlayerAniByTime", &Self::PlayerAniByTime, Lua)
        .method("StopAni", &Self::StopAni, Lua)
        .method("IsPlayingAni", &Self::IsPlayingAni, Lua)
        .method("GetAniTime", &Self::GetAniTime, Lua)
        .method("GetVector", &Self::GetVector, Lua)
        .method("FindChild", &Self::FindChild, Lua)
        .method("SetImage", &Self::SetImage, Lua)
        .method("SetImageNativeSize", &Self::SetImageNativeSize, Lua)
        .method("SetWWWImage", &Self::SetWWWImage, Lua)
        .method("InstantiateFightModel", &Self::InstantiateFightModel, Lua)
        .method("CheckExistEffectInFightRole", &Self::CheckExistEffectInFightRole, Lua)
        .method("SetMaskOrRectMask2D", &Self::SetMaskOrRectMask2D, Lua)
        .method("CalMovePos", &Self::CalMovePos, Lua)
        .method("SplitStringToVector", &Self::SplitStringToVector, Lua)
        .method("SplitTime", &Self::SplitTime, Lua)
        .method("SetFightRoleUI", &Self::SetFightRoleUI, Lua)
        .method("IsDestroy", &Self::IsDestroyedHandle, Lua)
        .method("SetParent", &Self::SetParent, Lua)
        .method("Rotate", &Self::Rotate, Lua)
        .method("Translate", &Self::Translate, Lua)
        .method("ChangeLayer", &Self::ChangeLayer, Lua)
        .method("ChangeTotalLayer", &Self::ChangeTotalLayer, Lua)
        .method("LookAt", &Self::LookAt, Lua)
        .method("FromToRotation", &Self::FromToRotation, Lua)
        .method("TransformPoint", &Self::TransformPoint, Lua)
        .method("GetChild", &Self::GetChild, Lua)
        .method("ExistChild", &Self::ExistChild, Lua)
        .method("Distance", &Self::Distance, Lua)
        .method("GetTextPreferre", &Self::GetTextPreferre, Lua)
        .method("SetRectTransformLength", &Self::SetRectTransformLength, Lua)
        .method("GetRectTransformLength", &Self::GetRectTransformLength, Lua)
        .method("Quit", &Self::Quit, Lua)
        .method("ParticleScaler", &Self::ParticleScaler, Lua)
        .method("ReplaceString", &Self::ReplaceString, Lua)
        .method("PlayMovie", &Self::PlayMovie, Lua)
        .method("IsGPU", &Self::IsGPU, Lua)
        .method("GetIntervel", &Self::GetIntervel, Lua);
}

REFLECT(GameObjcectTool) {
    using Self = GameObjcectTool;
    // Shares the destroyed test with GameObjectTool but has its own PlayMovie with more
    // parameters. The defaults stand in for its last two, so a call that leaves out `color` gets 1
    // and with it the white background.
    type.exported("Helvon")
        .method("IsDestroy", &GameObjectTool::IsDestroyedHandle, Lua)
        .method("PlayMovie", &Self::PlayMovie, Lua)
        .defaults(1, 1);
}

}  // namespace helvon
